#include "runtime/ui/Scheduler.h"

#include "runtime/storage/LockWait.h"
#include "runtime/threads/RuntimeThread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <boost/context/fiber.hpp>
#include <boost/context/protected_fixedsize_stack.hpp>
#include <chrono>
#include <stdexcept>
#include <thread>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace ctx = boost::context;

namespace rt {

namespace {
// Qt, the storage layer and nested procedure calls all run on these stacks; a guard page
// turns an overflow into a clean crash instead of silent corruption.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kStackBytes = 4 * 1024 * 1024;
#else
constexpr std::size_t kStackBytes = 1024 * 1024;
#endif

const QEvent::Type kSettleCheck = static_cast<QEvent::Type>(QEvent::registerEventType());

// Thrown into a suspended fiber to unwind it when the program is over.
struct FiberUnwind { };

// AddressSanitizer must be told of every switch between stacks, or it mistakes the
// fibers' frames for overflows. Without it these do nothing.
struct StackBounds {
    const void* bottom = nullptr;
    std::size_t size = 0;
};

void enterStack(void** fakeStackSave, const StackBounds& to)
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_start_switch_fiber(fakeStackSave, to.bottom, to.size);
#else
    (void)fakeStackSave;
    (void)to;
#endif
}

void arrivedOnStack(void* fakeStack, StackBounds* from)
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_finish_switch_fiber(fakeStack, from ? &from->bottom : nullptr, from ? &from->size : nullptr);
#else
    (void)fakeStack;
    (void)from;
#endif
}

StackBounds& mainLoopStack()
{
    static StackBounds s;
    return s;
}

// The guarded stack allocator, remembering where the stack lies.
class RecordingStack {
public:
    explicit RecordingStack(StackBounds& bounds)
        : bounds_(bounds)
    {
    }
    ctx::stack_context allocate()
    {
        ctx::stack_context s = inner_.allocate();
        bounds_.bottom = static_cast<char*>(s.sp) - s.size;
        bounds_.size = s.size;
        return s;
    }
    void deallocate(ctx::stack_context& s) noexcept
    {
#if defined(__SANITIZE_ADDRESS__)
        // The frames that were live at the fiber's last switch leave their redzones marked;
        // whatever is mapped here next (another stack, the sanitizer's own buffers) must not
        // inherit them, or a sound access reads as an overflow.
        ASAN_UNPOISON_MEMORY_REGION(static_cast<char*>(s.sp) - s.size, s.size);
#endif
        inner_.deallocate(s);
    }

private:
    ctx::protected_fixedsize_stack inner_ { kStackBytes };
    StackBounds& bounds_;
};
} // namespace

// Receives the queued resumes and the low-priority settle checks on the main loop.
class SchedulerDispatcher : public QObject {
public:
    explicit SchedulerDispatcher(Scheduler& s)
        : scheduler_(s)
    {
    }
    bool event(QEvent* e) override
    {
        if (e->type() == kSettleCheck) {
            scheduler_.settleCheck();
            return true;
        }
        return QObject::event(e);
    }

private:
    Scheduler& scheduler_;
};

struct Scheduler::Fiber {
    int id = 0;
    RuntimeThread* thread = nullptr;
    std::unique_ptr<RuntimeThread> ownThread;
    Procedure procedure;
    ctx::fiber self; // the fiber while it is suspended
    ctx::fiber back; // the main loop's stack while the fiber runs
    StackBounds stack;
    void* fakeStack = nullptr;
    bool system = false;
    bool started = false;
    bool finished = false;
    bool unwinding = false;
    bool wakePosted = false;
    bool inForeignCall = false;
    std::exception_ptr failure;
};

Scheduler& Scheduler::instance()
{
    static Scheduler s;
    return s;
}

Scheduler::Scheduler()
{
    // A wait for a lock lets the other runtime threads (one of which may hold it) and the
    // windows go on.
    setLockWaitHook([](int ms) { return Scheduler::instance().pauseInForeignCall(ms); });
}

QObject* Scheduler::dispatcher()
{
    if (!dispatcher_) {
        if (!QCoreApplication::instance())
            throw std::logic_error("runtime threads need a running application object");
        dispatcher_ = new SchedulerDispatcher(*this);
        // The application object outlives every window; the dispatcher dies with it.
        dispatcher_->setParent(QCoreApplication::instance());
        QObject::connect(dispatcher_, &QObject::destroyed, [this] { dispatcher_ = nullptr; });
    }
    return dispatcher_;
}

int Scheduler::currentFiber() const
{
    return running_ ? running_->id : 0;
}

int Scheduler::spawn(Procedure procedure, bool systemFiber)
{
    auto f = std::make_unique<Fiber>();
    f->id = nextId_++;
    f->system = systemFiber;
    f->procedure = std::move(procedure);
    f->ownThread = std::make_unique<RuntimeThread>(f->id);
    f->thread = f->ownThread.get();
    Fiber* raw = f.get();
    f->self = ctx::fiber(std::allocator_arg, RecordingStack(f->stack), [raw](ctx::fiber&& back) {
        arrivedOnStack(nullptr, &mainLoopStack());
        raw->back = std::move(back);
        raw->started = true;
        try {
            if (!raw->unwinding)
                raw->procedure();
        } catch (const FiberUnwind&) {
        } catch (const ProgramEnding&) {
            // The end is recorded; this thread simply stops here.
        } catch (const ctx::detail::forced_unwind&) {
            throw;
        } catch (...) {
            raw->failure = std::current_exception();
        }
        raw->finished = true;
        enterStack(nullptr, mainLoopStack());
        return std::move(raw->back);
    });
    int id = f->id;
    fibers_.emplace(id, std::move(f));
    wake(id);
    return id;
}

void Scheduler::setMainLine(int fiber, std::function<void()> onEnd)
{
    mainLine_ = fiber;
    exitCode_ = 0;
    onMainLineEnd_ = std::move(onEnd);
    auto it = fibers_.find(fiber);
    if (it != fibers_.end() && it->second->ownThread) {
        // The main line always runs as the main runtime thread.
        it->second->thread = &mainThread();
        it->second->ownThread.reset();
    }
}

void Scheduler::wake(int fiber)
{
    auto it = fibers_.find(fiber);
    if (it == fibers_.end() || it->second->wakePosted || it->second->finished)
        return;
    it->second->wakePosted = true;
    QMetaObject::invokeMethod(
        dispatcher(), [this, fiber] { dispatch(fiber); }, Qt::QueuedConnection);
}

void Scheduler::yieldToOthers()
{
    if (!inFiber())
        return;
    wake(currentFiber());
    suspend();
}

bool Scheduler::pauseInForeignCall(int ms)
{
    if (!inFiber()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return true;
    }
    Fiber* f = running_;
    // A wake that comes before the pause is over (an event for the fiber's windows) only
    // shortens it; the timer dies with the guard, so it never wakes the fiber later.
    QObject guard;
    QTimer::singleShot(ms, &guard, [this, id = f->id] { wake(id); });
    f->inForeignCall = true;
    const bool resumed = suspend();
    f->inForeignCall = false;
    return resumed;
}

void Scheduler::dispatch(int fiber)
{
    auto it = fibers_.find(fiber);
    if (it == fibers_.end())
        return;
    Fiber& f = *it->second;
    if (running_) {
        // A nested event loop inside a fiber reached us; resuming here would switch
        // stacks under it. Try again once that loop has returned.
        QMetaObject::invokeMethod(
            dispatcher(), [this, fiber] { dispatch(fiber); }, Qt::QueuedConnection);
        return;
    }
    f.wakePosted = false;
    // After the end no procedure gets control back; the scripted user still sees the end.
    if (ending_ && !f.system)
        return;
    if (!f.system)
        ++activity_;
    resume(f);
    if (f.finished)
        finish(fiber);
    if (!settleWaiters_.empty())
        scheduleSettleCheck();
}

void Scheduler::resume(Fiber& f)
{
    running_ = &f;
    setCurrentThread(f.thread);
    void* fake = nullptr;
    enterStack(&fake, f.stack);
    if (f.unwinding && f.started && !f.inForeignCall) {
        f.self = std::move(f.self).resume_with([&f](ctx::fiber&& back) -> ctx::fiber {
            arrivedOnStack(f.fakeStack, &mainLoopStack());
            f.back = std::move(back);
            throw FiberUnwind {};
        });
    } else {
        f.self = std::move(f.self).resume();
    }
    arrivedOnStack(fake, nullptr);
    running_ = nullptr;
    setCurrentThread(nullptr);
}

bool Scheduler::suspend()
{
    Fiber* f = running_;
    if (!f || f->unwinding)
        return false;
    enterStack(&f->fakeStack, mainLoopStack());
    f->back = std::move(f->back).resume();
    arrivedOnStack(f->fakeStack, &mainLoopStack());
    return !f->unwinding;
}

void Scheduler::finish(int fiber)
{
    auto it = fibers_.find(fiber);
    if (it == fibers_.end())
        return;
    std::unique_ptr<Fiber> f = std::move(it->second);
    fibers_.erase(it);
    f->thread->clearLocals();
    if (f->failure && !failure_)
        failure_ = f->failure;
    settleWaiters_.erase(
        std::remove(settleWaiters_.begin(), settleWaiters_.end(), fiber), settleWaiters_.end());
    if (fiber == mainLine_ || ending_) {
        mainLine_ = 0;
        if (auto onEnd = std::exchange(onMainLineEnd_, {}))
            onEnd();
    }
}

void Scheduler::shutdown()
{
    if (running_)
        throw std::logic_error("the scheduler can only be shut down from the main loop");
    while (!fibers_.empty()) {
        int id = fibers_.begin()->first;
        Fiber& f = *fibers_.begin()->second;
        if (f.self && !f.finished) {
            // Unwinding a suspended fiber runs its destructors: its windows close on the way.
            f.unwinding = true;
            resume(f);
        }
        auto it = fibers_.find(id);
        if (it != fibers_.end()) {
            it->second->thread->clearLocals();
            fibers_.erase(it);
        }
    }
    mainLine_ = 0;
    onMainLineEnd_ = {};
    settleWaiters_.clear();
    ending_ = false;
}

void Scheduler::endProgram(int exitCode)
{
    // Off every runtime thread (main() itself) there is nothing to stop: the caller catches.
    if (running_ && !ending_) {
        ending_ = true;
        exitCode_ = exitCode;
    }
    throw ProgramEnding { exitCode };
}

RuntimeThread* Scheduler::threadOf(int fiber) const
{
    auto it = fibers_.find(fiber);
    return it == fibers_.end() ? nullptr : it->second->thread;
}

OwnThreadScope::OwnThreadScope(int fiber)
    : previous_(&currentThread())
{
    if (RuntimeThread* own = Scheduler::instance().threadOf(fiber))
        setCurrentThread(own);
}

OwnThreadScope::~OwnThreadScope()
{
    // Outside every fiber the current thread is none, which reads as the main thread.
    setCurrentThread(previous_ == &mainThread() && !Scheduler::instance().inFiber() ? nullptr : previous_);
}

std::exception_ptr Scheduler::takeFailure()
{
    return std::exchange(failure_, nullptr);
}

bool Scheduler::awaitSettled()
{
    if (!running_)
        return false;
    settleWaiters_.push_back(running_->id);
    scheduleSettleCheck();
    while (std::find(settleWaiters_.begin(), settleWaiters_.end(), running_->id) != settleWaiters_.end())
        if (!suspend())
            return false;
    return true;
}

void Scheduler::scheduleSettleCheck()
{
    if (settleCheckPosted_)
        return;
    settleCheckPosted_ = true;
    QCoreApplication::postEvent(dispatcher(), new QEvent(kSettleCheck), Qt::LowEventPriority);
}

void Scheduler::settleCheck()
{
    settleCheckPosted_ = false;
    if (settleWaiters_.empty())
        return;
    bool due = std::any_of(fibers_.begin(), fibers_.end(),
        [](const auto& kv) { return kv.second->wakePosted && !kv.second->system; });
    if (due || activity_ != activitySeen_) {
        activitySeen_ = activity_;
        quietRounds_ = 0;
        if (!due)
            scheduleSettleCheck();
        return; // a dispatch that is due posts the next check when it is done
    }
    if (++quietRounds_ < 2) {
        scheduleSettleCheck();
        return;
    }
    quietRounds_ = 0;
    for (int id : std::exchange(settleWaiters_, {}))
        wake(id);
}

void startMainLine(Procedure mainLine, std::function<void()> onEnd)
{
    Scheduler& s = Scheduler::instance();
    if (!onEnd)
        onEnd = [] { QCoreApplication::exit(Scheduler::instance().exitCode()); };
    int id = s.spawn(std::move(mainLine));
    s.setMainLine(id, std::move(onEnd));
}

int runMainLine(Procedure mainLine)
{
    Scheduler& s = Scheduler::instance();
    QEventLoop loop;
    bool ended = false;
    startMainLine(std::move(mainLine), [&] {
        ended = true;
        loop.quit();
    });
    if (!ended)
        loop.exec();
    s.shutdown();
    if (auto failure = s.takeFailure())
        std::rethrow_exception(failure);
    return s.exitCode();
}

void startThread(Procedure procedure)
{
    Scheduler::instance().spawn(std::move(procedure));
}

} // namespace rt
