#pragma once
// The names that filter expressions may use: each bound name reads its current value
// through a getter (a field of a record buffer, a procedure's local). Names match
// without regard to case. Every runtime thread has its own table.

#include "runtime/values/Value.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>

namespace rt {

class Bindings {
public:
    using Getter = std::function<Value()>;

    // One name's place in the table. An expression holds on to the slots it resolved, so
    // binding the name again redirects it and unbinding leaves it reading a blank text.
    struct Slot {
        Getter getter;
    };

    // Binds (or rebinds) a name; a later bind of the same name replaces the getter.
    void bind(const QString& name, Getter getter);
    void unbind(const QString& name);
    // Unbinds every name that starts with prefix (case ignored), e.g. "MAI:" when a
    // file's last user closes it.
    void unbindPrefix(const QString& prefix);

    bool contains(QStringView name) const { return find(name) != nullptr; }
    // The slot of a bound name; nullptr when the name is not bound.
    std::shared_ptr<const Slot> find(QStringView name) const;

private:
    static QString keyOf(QStringView name);
    QHash<QString, std::shared_ptr<Slot>> slots_;
};

// This runtime thread's table.
Bindings& threadBindings();

} // namespace rt
