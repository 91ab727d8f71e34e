/*
 * Runs a modal dialog that shows a range's lower value and takes its upper limit. The entries work
 * on local copies, and the event loop stores the typed limit only on OK. Lower value and limit are
 * compared by one helper, both before the window opens and when the upper entry is completed.
 */
#include "shared/search/GetUpperLimit.h"

#include "runtime/ui/PictureBinding.h"
#include "runtime/ui/Window.h"
#include "runtime/values/FixedString.h"

#include <QApplication>

namespace shared {

namespace {

// As numbers when both are numbers, else as texts.
int compareLimits(const rt::Value& a, const rt::Value& b)
{
    const auto* x = std::get_if<rt::Decimal>(&a);
    const auto* y = std::get_if<rt::Decimal>(&b);
    if (x && y)
        return *x < *y ? -1 : *x > *y ? 1 : 0;
    auto text = [](const rt::Value& v) {
        const auto* d = std::get_if<rt::Decimal>(&v);
        return d ? d->toText() : std::get<QString>(v);
    };
    // A number against a text is compared by characters: 10 against the text "9" goes by "1" and
    // "9", not by size.
    return rt::compareStrings(text(a), text(b));
}

struct Controls {
    int upperEntry = 0;
    int ok = 0;
    int cancel = 0;
};

} // namespace

int GETUPPERLIMIT_(const rt::Value& lowerValue, rt::Value& upperLimit, const QString& picture)
{
    if (compareLimits(upperLimit, lowerValue) < 0)
        upperLimit = lowerValue;
    // What is typed into the lower entry is never kept: the bound is the field's value.
    rt::Value lowerShown = lowerValue;
    // The entry edits this copy, so Cancel has nothing to undo. It is declared before the window
    // that is bound to it and so outlives it.
    rt::Value upperTyped = upperLimit;

    rt::WindowDef def;
    def.name = QStringLiteral("GETUPPERLIMIT_$WINDOW");
    def.title = QStringLiteral("Enter Upper Limit");
    Controls c;
    def.add(rt::ControlDef::prompt(QStringLiteral("&Lower Limit:")));
    def.add(rt::ControlDef::entry(rt::bindPicture(lowerShown, QStringLiteral("LowerLimit"), picture)));
    def.add(rt::ControlDef::prompt(QStringLiteral("&Upper Limit:")));
    c.upperEntry
        = def.add(rt::ControlDef::entry(rt::bindPicture(upperTyped, QStringLiteral("UpperLimit"), picture)));
    c.ok = def.add(rt::ControlDef::button(QStringLiteral(" &OK")).isDefault());
    c.cancel = def.add(rt::ControlDef::button(QStringLiteral("&Cancel")));

    rt::Window w(def);
    int answer = 0;
    w.open();
    while (rt::Event e = w.nextEvent()) {
        if (e.is(rt::EventKind::Accepted, c.upperEntry)) {
            // Equality counts too: with a lower value of 10, typing 10 beeps and reselects the
            // entry, while 11 passes.
            if (compareLimits(upperTyped, lowerValue) <= 0) {
                QApplication::beep();
                w.select(c.upperEntry);
            }
        } else if (e.is(rt::EventKind::Accepted, c.ok)) {
            upperLimit = upperTyped;
            answer = 1;
            break;
        } else if (e.is(rt::EventKind::Accepted, c.cancel)) {
            break;
        }
    }
    // Cancel and an event loop that ends by itself both arrive here with answer still 0.
    w.close();
    return answer;
}

} // namespace shared
