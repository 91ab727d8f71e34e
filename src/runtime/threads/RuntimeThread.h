#pragma once
// A runtime thread: the program's main line, or a procedure started "on a new thread".
// Everything the platform keeps per thread (record buffers, open-file state, the error
// state) hangs off it as typed slots, created blank on first use. The fiber scheduler
// switches the current thread; code below it only ever asks for currentThread().

#include <cstddef>
#include <memory>
#include <vector>

namespace rt {

class RuntimeThread {
public:
    explicit RuntimeThread(int id)
        : id_(id)
    {
    }
    RuntimeThread(const RuntimeThread&) = delete;
    RuntimeThread& operator=(const RuntimeThread&) = delete;

    int id() const { return id_; }

    // This thread's own instance of T, default-constructed on first use.
    template <class T> T& local()
    {
        // Lookups sit on hot paths (every field read goes through one), so each type
        // gets a dense index once and a lookup is a vector access.
        static const std::size_t index = nextSlotIndex();
        if (index >= slots_.size())
            slots_.resize(index + 1);
        auto& slot = slots_[index];
        if (!slot)
            slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }

    // Drops every slot; called when the thread ends, so its files close with it.
    void clearLocals();

private:
    static std::size_t nextSlotIndex();

    int id_;
    std::vector<std::shared_ptr<void>> slots_;
};

RuntimeThread& mainThread();
RuntimeThread& currentThread();
// For the scheduler only: makes t current (nullptr: the main thread).
void setCurrentThread(RuntimeThread* t);

template <class T> T& threadLocal()
{
    return currentThread().local<T>();
}

} // namespace rt
