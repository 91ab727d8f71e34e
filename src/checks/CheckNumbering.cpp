// Check numbers: STARTINGCHECKNUMBER asks for the last number used and PROCESSCHECKNUMBERS
// numbers the blank stock on from it; ZERO puts every numbered stock record back to '0'
// before the stock list opens; ENTERCHECKNUMBER asks for the number the monthly drafts
// print from.
#include "checks/CheckNumbering.h"

#include "checks/Checks.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/ui/Binding.h"
#include "runtime/ui/MessageBox.h"
#include "shared/procedure/BatchProcess.h"
#include "shared/procedure/DialogProcedure.h"
#include "shared/records/RecordProcedures.h"

#include <algorithm>
#include <set>

namespace checks {

namespace {

// These values are the control numbers the window hands out in the order of its add calls, counted
// from 1. Moving or inserting an add in startingNumberWindow means changing this list too, or
// labelFor and the OK test would point at another control.
enum StartingNumberControl : int { NumberEntry = 1, NumberPrompt, OkButton };
// Panels take a number like any other control, which is why the entry is 2 and Continue is 5 here.
// The order must stay that of the add calls in draftNumberWindow.
enum DraftNumberControl : int {
    DraftNumberPanel = 1,
    DraftNumberEntry,
    DraftNumberPrompt,
    ButtonPanel,
    ContinueButton,
    CancelButton,
};

rt::WindowDef startingNumberWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("STARTINGCHECKNUMBER$WINDOW");
    w.title = QStringLiteral("Enter Last Check Number Used");
    w.font = rt::FontDef { QStringLiteral("Arial"), 8 };
    w.size = rt::DluSize { 180, 50 };
    // The entry is bound to the global itself; that is how the typed number reaches
    // PROCESSCHECKNUMBERS, which takes no argument.
    w.add(ControlDef::entry(rt::bindText(data::globals().LastCheckNumber, QStringLiteral("LastCheckNumber"),
                                data::LastCheckNumberWidth))
              .at(118, 9, 52, 12));
    w.add(ControlDef::prompt(QStringLiteral("Enter Last Check Number Used:"))
              .labelFor(NumberEntry)
              .at(8, 10, 108, 10));
    w.add(ControlDef::button(QStringLiteral("OK")).at(125, 30, 45, 14).isDefault());
    return w;
}

rt::WindowDef draftNumberWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("ENTERCHECKNUMBER$WINDOW");
    w.font = rt::FontDef { QStringLiteral("Arial"), 8 };
    w.size = rt::DluSize { 180, 62 };
    w.add(ControlDef::panel().at(4, 4, 172, 24));
    // Same global as in the other window, but read differently: numberDraft gives the first draft
    // this number as it stands and counts up afterwards. With 500 typed, the drafts get 500, 501,
    // 502, while the stock numbering would begin at 501.
    w.add(ControlDef::entry(rt::bindText(data::globals().LastCheckNumber, QStringLiteral("LastCheckNumber"),
                                data::LastCheckNumberWidth))
              .at(118, 10, 52, 12));
    w.add(ControlDef::prompt(QStringLiteral("Enter Starting Check Number:"))
              .labelFor(DraftNumberEntry)
              .at(10, 11, 106, 10));
    w.add(ControlDef::panel().at(4, 32, 172, 26));
    w.add(ControlDef::button(QStringLiteral("Continue")).at(38, 38, 50, 14).isDefault());
    w.add(ControlDef::button(QStringLiteral("Cancel")).at(92, 38, 50, 14));
    return w;
}

// A stock numbering walk over the stock's check-number key, which holds only numbered
// records.
shared::BatchProcessDef stockWalk(const QString& procedure)
{
    shared::BatchProcessDef def;
    def.procedure = procedure;
    def.file = &data::BLANK;
    def.order = data::CHE1_KEYCHECKNUMBER;
    def.fileText = QStringLiteral("Blank");
    return def;
}

} // namespace

QString nextCheckNumber(const QString& number)
{
    const rt::Decimal next = rt::Decimal::fromText(number) + rt::Decimal::fromInt(1);
    // Padded on the right to the field's width, so "1041" comes back as "1042" and trailing
    // blanks; a longer result is cut at the right to fit.
    return next.toText().leftJustified(data::LastCheckNumberWidth, u' ', true);
}

bool startingCheckNumberAccepted()
{
    // The number may carry the padding nextCheckNumber adds, which would fail the digit test below
    // if it were not trimmed.
    const QString number = data::globals().LastCheckNumber.trimmed();
    // The empty test has to stand beside all_of, which is true for an empty range. The comparison
    // admits just the characters 0 to 9, not the digits of other scripts.
    const bool digits = !number.isEmpty()
        && std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // "0" and "000" pass the digit test and are refused here.
    if (digits && rt::Decimal::fromText(number) > rt::Decimal())
        return true;
    rt::MessageRequest r;
    r.caption = QStringLiteral("Enter Starting Check Number");
    r.text = QStringLiteral("The starting check number must be a whole number above 0.");
    r.icon = rt::MessageIcon::Exclamation;
    r.buttons = rt::ButtonOk;
    r.defaultButton = rt::ButtonOk;
    rt::showMessage(r);
    return false;
}

void PROCESSCHECKNUMBERS()
{
    data::Globals& g = data::globals();
    // The walk goes by the very number it gives: a sheet whose new number sorts further on
    // is met again, and is numbered once only.
    std::set<rt::RecordNumber> numbered;
    shared::BatchProcess process(stockWalk(QStringLiteral("PROCESSCHECKNUMBERS")), [&g, &numbered] {
        // insert reports false in its second member for a sheet already in the set; that sheet is
        // passed over without a write and without using up a number.
        if (!numbered.insert(data::BLANK.recordNumber()).second)
            return true;
        data::CHE1_CHECKNUMBER.set(nextCheckNumber(g.LastCheckNumber));
        if (shared::UpdateBlankRecord(0) != shared::RecordWritten)
            return false;
        // Moved on only after the write succeeded, so the global names the last number really
        // stored. From 1041 the first sheet gets 1042 and the global becomes 1042, the next gets
        // 1043; a failed write leaves it as it was.
        g.LastCheckNumber = nextCheckNumber(g.LastCheckNumber);
        return true;
    });
    process.run();
}

void ZERO()
{
    // Unlike PROCESSCHECKNUMBERS this walk keeps no set of sheets seen: one met twice would just
    // get the same "0" again.
    shared::BatchProcess process(stockWalk(QStringLiteral("ZERO")), [] {
        data::CHE1_CHECKNUMBER.set(u"0");
        return data::BLANK.rewrite();
    });
    process.run();
}

void STARTINGCHECKNUMBER()
{
    // The number is not put through startingCheckNumberAccepted here. It is the last one used, so
    // 0 or an empty entry counts as 0 and the first sheet gets 1.
    shared::DialogProcedure dialog(startingNumberWindow());
    dialog.run([](shared::DialogProcedure& d, const rt::Event& e) {
        if (e.is(rt::EventKind::Accepted, OkButton))
            d.runThenClose(PROCESSCHECKNUMBERS);
    });
}

void ENTERCHECKNUMBER()
{
    shared::DialogProcedure dialog(draftNumberWindow());
    dialog.run([](shared::DialogProcedure& d, const rt::Event& e) {
        if (e.is(rt::EventKind::Accepted, ContinueButton)) {
            // A number the drafts cannot start from keeps the window open to mend it.
            if (startingCheckNumberAccepted())
                d.closeThenRun(PRINTDRAFTCHECKS);
        } else if (e.is(rt::EventKind::Accepted, CancelButton)) {
            d.cancel();
        }
    });
}

} // namespace checks
