/*
 * Binds names in the thread's table and, on close, puts back what each one read before.
 */
#include "shared/procedure/BoundNameScope.h"

#include <algorithm>

namespace shared {

BoundNameScope::~BoundNameScope()
{
    close();
}

void BoundNameScope::bind(const QString& name, rt::Bindings::Getter getter)
{
    rt::Bindings& names = rt::threadBindings();
    const bool seen = std::any_of(earlier_.begin(), earlier_.end(),
        [&](const Earlier& e) { return e.name.compare(name, Qt::CaseInsensitive) == 0; });
    // Only a name's first bind is saved: a later one would find this scope's own getter, and close
    // would restore that.
    if (!seen) {
        auto slot = names.find(name);
        earlier_.push_back({ name, slot ? slot->getter : rt::Bindings::Getter() });
    }
    names.bind(name, std::move(getter));
}

void BoundNameScope::close()
{
    rt::Bindings& names = rt::threadBindings();
    for (auto it = earlier_.rbegin(); it != earlier_.rend(); ++it) {
        if (it->getter)
            names.bind(it->name, std::move(it->getter));
        else
            names.unbind(it->name);
    }
    // Emptied so that the destructor's close does nothing after an explicit one.
    earlier_.clear();
}

} // namespace shared
