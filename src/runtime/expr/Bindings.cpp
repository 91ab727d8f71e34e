#include "runtime/expr/Bindings.h"

#include "runtime/threads/RuntimeThread.h"

#include <utility>

namespace rt {

QString Bindings::keyOf(QStringView name)
{
    return name.toString().toCaseFolded();
}

void Bindings::bind(const QString& name, Getter getter)
{
    auto& slot = slots_[keyOf(name)];
    if (!slot)
        slot = std::make_shared<Slot>();
    slot->getter = std::move(getter);
}

void Bindings::unbind(const QString& name)
{
    // The slot stays: expressions compiled over it read a blank text until the name is
    // bound again.
    if (auto it = slots_.find(keyOf(name)); it != slots_.end())
        (*it)->getter = nullptr;
}

void Bindings::unbindPrefix(const QString& prefix)
{
    const QString key = keyOf(prefix);
    for (auto it = slots_.begin(); it != slots_.end(); ++it)
        if (it.key().startsWith(key))
            (*it)->getter = nullptr;
}

std::shared_ptr<const Bindings::Slot> Bindings::find(QStringView name) const
{
    auto it = slots_.constFind(keyOf(name));
    if (it == slots_.constEnd() || !(*it)->getter)
        return nullptr;
    return *it;
}

Bindings& threadBindings()
{
    return threadLocal<Bindings>();
}

} // namespace rt
