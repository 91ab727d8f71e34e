#pragma once
// A procedure's scope of bound names: names it binds for filter expressions vanish when
// it leaves, and a name it bound over one of its caller's reads the caller's value again.

#include "runtime/expr/Bindings.h"

#include <QString>
#include <vector>

namespace shared {

class BoundNameScope {
public:
    BoundNameScope() = default;
    ~BoundNameScope(); // closes the scope if still open
    BoundNameScope(const BoundNameScope&) = delete;
    BoundNameScope& operator=(const BoundNameScope&) = delete;

    void bind(const QString& name, rt::Bindings::Getter getter);
    void close();

private:
    struct Earlier {
        QString name;
        rt::Bindings::Getter getter; // empty: the name was not bound before
    };
    std::vector<Earlier> earlier_;
};

} // namespace shared
