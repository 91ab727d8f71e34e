#pragma once
// The report frame's tests: address labels over the business-card file, three across and ten
// down on letter stock, that mark each printed card (CAR:BLANK "Y") and number the labels
// from a counter, printed on a recording printer "Office" through the scripted user.

#include "shared/LeastWorkPerTick.h"
#include "shared/TempDataFolder.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/report/Printers.h"
#include "runtime/report/testing/RecordingPrinter.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/reports/LabelDefinitionChooser.h"
#include "shared/reports/ReportProcedure.h"
#include "shared/procedure/RequestCodes.h"

#include <QDir>
#include <memory>

namespace testing_shared {

// A label definition as the chooser leaves it in the DYNALBLS buffer (inches).
struct LabelDefinition {
    QString paper = QStringLiteral("1    8.5x11");
    double paperWidth = 8.5, paperHeight = 11;
    double labelWidth = 2.625, labelHeight = 1;
    double top = 0.5, left = 0.25;
    QString printer;
    double x = 0, y = 0;

    void fillBuffer() const
    {
        auto inches
            = [](double v) { return rt::Decimal::fromScaled(std::int64_t(std::llround(v * 1000)), 3); };
        data::DYNALBLS.clear();
        data::DYN_LABELNAME.set(u"Test labels");
        data::DYN_PAPERNAME.set(paper);
        data::DYN_PAPERWIDTH.set(inches(paperWidth));
        data::DYN_PAPERHEIGHT.set(inches(paperHeight));
        data::DYN_LABELWIDTH.set(inches(labelWidth));
        data::DYN_LABELHEIGHT.set(inches(labelHeight));
        data::DYN_TOPMARGIN.set(inches(top));
        data::DYN_LEFTMARGIN.set(inches(left));
        data::DYN_PRINTERNAME.set(printer);
        data::DYN_XPRINTADJ.set(inches(x));
        data::DYN_YPRINTADJ.set(inches(y));
    }
};

inline LabelDefinition labelDefinition(QString paper, double paperWidth, double paperHeight,
    double labelWidth, double labelHeight, double top, double left, QString printer = {}, double x = 0,
    double y = 0)
{
    return { std::move(paper), paperWidth, paperHeight, labelWidth, labelHeight, top, left,
        std::move(printer), x, y };
}

class ReportFixture : public TempDataFolder {
protected:
    // Also between the cases of one test: each run gets a data folder of its own.
    void SetUp() override
    {
        TempDataFolder::SetUp();
        const QString run = QStringLiteral("run%1").arg(++runs);
        ASSERT_TRUE(QDir(folder.path()).mkpath(run));
        rt::setDataFolder(QDir(folder.path()).filePath(run));
        definition = LabelDefinition {};
        chooserCalls = printed = labelNumber = 0;
        onRecord = {};
        rt::Printers::instance().reset();
        office = std::make_shared<rt::testing::RecordingPrinter>(QStringLiteral("Office"));
        rt::Printers::instance().add(office);
        ASSERT_TRUE(rt::Printers::instance().select(QStringLiteral("Office")));
        previousChooser = shared::setLabelDefinitionChooser([this] {
            ++chooserCalls;
            EXPECT_EQ(data::globals().SharedRequest, shared::SelectRecord);
            if (!definition) {
                data::globals().SharedResponse = shared::Cancelled;
                return;
            }
            definition->fillBuffer();
            data::globals().SharedResponse = shared::Completed;
        });
    }
    void TearDown() override
    {
        shared::setLabelDefinitionChooser(std::move(previousChooser));
        rt::Printers::instance().reset();
        TempDataFolder::TearDown();
    }

    // Cards "Card 01" onwards, in name order.
    void addCards(int count)
    {
        ASSERT_TRUE(data::CARDS.create());
        ASSERT_TRUE(data::CARDS.open());
        for (int i = 1; i <= count; ++i) {
            data::CARDS.clear();
            data::CAR_NAME.set(QStringLiteral("Card %1").arg(i, 2, 10, QLatin1Char('0')));
            data::CAR_ADDRESS.set(QStringLiteral("%1 Main Street").arg(i));
            data::CAR_CITYSTATEZIP.set(u"Dallas, TX 75201");
            ASSERT_TRUE(data::CARDS.add());
        }
        ASSERT_TRUE(data::CARDS.close());
    }

    // The names of the cards marked printed, in name order.
    QStringList markedCards()
    {
        QStringList names;
        EXPECT_TRUE(data::CARDS.open());
        data::CARDS.setOrder(data::CAR_KEYNAME);
        while (data::CARDS.next())
            if (data::CAR_BLANK.text() == u"Y")
                names << data::CAR_NAME.text().trimmed();
        data::CARDS.close();
        return names;
    }

    shared::ReportProcedureDef labels()
    {
        shared::ReportProcedureDef def;
        def.procedure = QStringLiteral("PRINTCARDLABELS");
        def.report = [] {
            rt::ReportDef r;
            r.name = QStringLiteral("PRINTCARDLABELS$REPORT");
            r.area = rt::milsRect(250, 55, 8250, 11000);
            r.detail.at(0, 0, 2625, 1000);
            auto field = [](rt::FieldRef f) { return [f] { return f.value(); }; };
            r.detail.add(
                rt::ReportControl::string(field(data::CAR_NAME), "@s40").at(344, 115).sizedHeight(156));
            r.detail.add(rt::ReportControl::string(field(data::CAR_ADDRESS), "@s40").at(344, 302, 2200, 167));
            r.detail.add(rt::ReportControl::string(field(data::CAR_CITYSTATEZIP), "@s40").at(344, 500));
            return r;
        };
        def.file = &data::CARDS;
        def.order = data::CAR_KEYNAME;
        def.fileText = QStringLiteral("Cards");
        def.stock = shared::ReportStock::Labels;
        def.computeFields = [this] {
            ++printed;
            ++labelNumber;
            if (onRecord)
                onRecord(printed);
        };
        def.afterPrint = [] {
            return [] {
                if (data::CAR_BLANK.text() == u"Y")
                    return false;
                data::CAR_BLANK.set(u"Y");
                return true;
            };
        };
        def.outputDiscarded = [this] { labelNumber = 0; };
        return def;
    }

    // Runs the report with the user's script; the frame's answer.
    std::int32_t run(const shared::ReportProcedureDef& def, const rt::testing::ScriptedUser::Script& script)
    {
        std::int32_t response = -1;
        rt::testing::ScriptedUser::run(
            [&] {
                shared::ReportProcedure report(def);
                self = &report;
                report.run();
                self = nullptr;
                response = data::globals().SharedResponse;
            },
            script);
        return response;
    }

    // Answers the preview question.
    static void answerPreview(rt::testing::ScriptedUser& user, int button)
    {
        rt::testing::MessageDriver m = user.message();
        EXPECT_EQ(m.caption(), "Preview");
        EXPECT_EQ(m.text(), "Do you wish to PREVIEW this Report?");
        EXPECT_EQ(m.defaultButton(), rt::ButtonYes);
        m.answer(button);
    }

    // Waits for the report to end; any message box on the way fails the test.
    static void noFurtherMessage(rt::testing::ScriptedUser& user)
    {
        while (!user.openWindowNames().isEmpty()) {
            if (user.isOpen(QLatin1String(rt::kMessageBoxName))) {
                rt::testing::MessageDriver m = user.message();
                user.fail(QStringLiteral("unexpected message \"%1\": %2").arg(m.caption(), m.text()));
            }
            user.settle();
        }
    }

    // The user answers the message that is up, after checking its text.
    static void answer(rt::testing::ScriptedUser& user, const QString& text, int button)
    {
        rt::testing::MessageDriver m = user.message();
        EXPECT_EQ(m.text(), text);
        m.answer(button);
    }

    // Asks the progress window to stop pacing the scan, so the script can act between ticks.
    void holdTimer() { self->progressWindow().setTimer(0); }

    int runs = 0;
    std::shared_ptr<rt::testing::RecordingPrinter> office;
    std::optional<LabelDefinition> definition = LabelDefinition {};
    int chooserCalls = 0;
    int printed = 0;
    int labelNumber = 0;
    std::function<void(int)> onRecord;
    shared::ReportProcedure* self = nullptr;
    shared::LabelDefinitionChooser previousChooser;
    LeastWorkPerTick ticks; // the tests count the records of each tick
};

} // namespace testing_shared
