// Numbering the blank check stock: STARTINGCHECKNUMBER asks for the last number used and
// PROCESSCHECKNUMBERS numbers the stock on from it; ZERO puts every numbered stock record
// back to '0' before the stock list opens.
#include "checks/CheckNumbering.h"

#include "checks/Checks.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/ui/Binding.h"
#include "shared/procedure/BatchProcess.h"
#include "shared/procedure/DialogProcedure.h"
#include "shared/records/RecordProcedures.h"

namespace checks {

namespace {

enum StartingNumberControl : int { NumberEntry = 1, NumberPrompt, OkButton };

rt::WindowDef startingNumberWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("STARTINGCHECKNUMBER$WINDOW");
    w.title = QStringLiteral("Enter Last Check Number Used");
    w.font = rt::FontDef { QStringLiteral("Arial"), 8 };
    w.size = rt::DluSize { 180, 50 };
    w.add(ControlDef::entry(rt::bindText(data::globals().LastCheckNumber, QStringLiteral("LastCheckNumber"),
                                data::LastCheckNumberWidth))
              .at(118, 9, 52, 12));
    w.add(ControlDef::prompt(QStringLiteral("Enter Last Check Number Used:")).labelFor(NumberEntry).at(8, 10, 108, 10));
    w.add(ControlDef::button(QStringLiteral("OK")).at(125, 30, 45, 14).isDefault());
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
    return next.toText().leftJustified(data::LastCheckNumberWidth, u' ', true);
}

void PROCESSCHECKNUMBERS()
{
    data::Globals& g = data::globals();
    shared::BatchProcess process(stockWalk(QStringLiteral("PROCESSCHECKNUMBERS")), [&g] {
        data::CHE1_CHECKNUMBER.set(nextCheckNumber(g.LastCheckNumber));
        if (shared::UpdateBlankRecord(0) != shared::RecordWritten)
            return false;
        g.LastCheckNumber = nextCheckNumber(g.LastCheckNumber);
        return true;
    });
    process.run();
}

void ZERO()
{
    shared::BatchProcess process(stockWalk(QStringLiteral("ZERO")), [] {
        data::CHE1_CHECKNUMBER.set(u"0");
        return data::BLANK.rewrite();
    });
    process.run();
}

void STARTINGCHECKNUMBER()
{
    shared::DialogProcedure dialog(startingNumberWindow());
    dialog.run([](shared::DialogProcedure& d, const rt::Event& e) {
        if (e.is(rt::EventKind::Accepted, OkButton))
            d.runThenClose(PROCESSCHECKNUMBERS);
    });
}

} // namespace checks
