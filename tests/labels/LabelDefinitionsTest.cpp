// The label definitions: the chooser as a report opens it, the form with its paper rules,
// spin ranges and printer choice, and what lands in DYNALBLS.
#include "LabelsFixture.h"

#include "labels/LabelProcedures.h"
#include "shared/procedure/RequestCodes.h"

#include <QTest>

namespace {

using testing_labels::Definition;
using testing_labels::kChooser;
using testing_labels::kForm;
using testing_labels::LabelsFixture;
using testing_labels::ScriptedUser;
using testing_labels::WindowDriver;

// Control numbers of the form, as a user finds them.
enum Form : int {
    NameEntry = 2,
    PaperCombo = 8,
    PaperSizeGroup = 9,
    PaperWidthSpin = 11,
    PaperHeightSpin = 13,
    LabelWidthSpin = 15,
    LabelHeightSpin = 17,
    PrinterEntry = 22,
    XAdjustSpin = 24,
    PrinterButton = 28,
};

const QString kPrinterChoice = QStringLiteral("CHOOSEPRINTER$WINDOW");

class LabelDefinitions : public LabelsFixture {
protected:
    // The stored definitions: name, paper, paper width and height, printer.
    QStringList stored()
    {
        // Decimals are written without trailing zeros, so 8.5 by 11 paper reads "8.5|11". A
        // definition without a printer ends in a bare bar.
        QStringList rows;
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // be used in a method that returns one.
        EXPECT_TRUE(data::DYNALBLS.open());
        // Rows come back by label name, whatever order they were added in.
        data::DYNALBLS.setOrder(data::DYN_LABELNAMEKEY);
        while (data::DYNALBLS.next())
            rows << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(data::DYN_LABELNAME.clippedText(), data::DYN_PAPERNAME.clippedText(),
                            data::DYN_PAPERWIDTH.decimal().toText(), data::DYN_PAPERHEIGHT.decimal().toText(),
                            data::DYN_PRINTERNAME.clippedText());
        data::DYNALBLS.close();
        return rows;
    }

    // The chooser as a report calls it; its answer. The definition it leaves is in the
    // calling thread's buffer: `chosen` is its name, type and label width.
    std::int32_t choose(const ScriptedUser::Script& script)
    {
        std::int32_t response = -1;
        ScriptedUser::run(
            [&] {
                shared::chooseLabelDefinition();
                response = data::globals().SharedResponse;
                // Turned into text in the same callable that ran the chooser, because the fields
                // are that thread's buffer. A test then compares, for example, "Avery 5160|1|3.5".
                chosen = QStringLiteral("%1|%2|%3")
                             .arg(data::DYN_LABELNAME.clippedText())
                             .arg(data::DYN_LABELTYPE.integer())
                             .arg(data::DYN_LABELWIDTH.decimal().toText());
            },
            script);
        return response;
    }
    QString chosen;

    // The form over the first stored definition, from the chooser's "&Change".
    void changeFirst(const std::function<void(ScriptedUser&, WindowDriver&)>& script)
    {
        // Runs through choose(), so the chooser has to be closed for the run to end. The script
        // must close the form itself, with OK or Cancel, before Close is pressed in the chooser.
        choose([&](ScriptedUser& user) {
            WindowDriver list = user.window(kChooser);
            list.pickRow(1, 1);
            list.press(QStringLiteral("&Change"));
            WindowDriver form = user.window(kForm);
            script(user, form);
            user.window(kChooser).press(QStringLiteral("Close"));
        });
    }
};

TEST_F(LabelDefinitions, AnEmptyChooserOffersOnlyInsertUntilADefinitionIsDescribed)
{
    // No definition has been added and the data folder is new, so the chooser starts without any
    // stored record.
    const std::int32_t response = choose([](ScriptedUser& user) {
        WindowDriver list = user.window(kChooser);
        EXPECT_EQ(list.title(), "Available Label Definitions...");
        EXPECT_FALSE(list.isEnabled(list.control(QStringLiteral("&Print"))));
        EXPECT_FALSE(list.isEnabled(list.control(QStringLiteral("&Change"))));
        EXPECT_FALSE(list.isEnabled(list.control(QStringLiteral("&Delete"))));
        // The click puts the focus on the list, which is where the Insert key below has to arrive.
        list.clickOn(1);
        QTest::keyClick(list.focusWidget(), Qt::Key_Insert);
        user.settle();
        WindowDriver form = user.window(kForm);
        EXPECT_EQ(form.title(), "Adding a DynaLbls Record");
        EXPECT_EQ(form.contents(NameEntry), "New Label Definition");
        EXPECT_FALSE(form.isShown(PaperWidthSpin)); // letter paper: its size is not asked for
        form.clickOn(NameEntry);
        // The name comes filled in, so it is selected first and the typing replaces it instead of
        // adding to it.
        QTest::keySequence(form.focusWidget(), QKeySequence::SelectAll);
        QTest::keyClicks(form.focusWidget(), QStringLiteral("Avery 5160"));
        form.clickOn(form.control(QStringLiteral("OK")));
        EXPECT_TRUE(list.isEnabled(list.control(QStringLiteral("&Print"))));
        list.press(QStringLiteral("&Print"));
    });
    EXPECT_EQ(response, shared::Completed);
    // Only the name was typed. Type 1 and the width of 3.5 inches are what the form gives a new
    // definition.
    EXPECT_EQ(chosen, "Avery 5160|1|3.5");
    EXPECT_EQ(stored(), (QStringList { "Avery 5160|1    8.5x11|8.5|11|" }));
}

TEST_F(LabelDefinitions, TheListNamesTheTypesAndItsTabsFilterThem)
{
    // The laser sheet is added first, yet "Dot strip" is expected in row 1: the list goes by name.
    addDefinitions({ { QStringLiteral("Laser sheet"), 2 }, { QStringLiteral("Dot strip"), 1 } });
    const std::int32_t response = choose([](ScriptedUser& user) {
        WindowDriver list = user.window(kChooser);
        rt::Window& w = list.window();
        // A failed ASSERT inside the script leaves only this lambda; the checks after choose()
        // still run.
        ASSERT_EQ(w.rowCount(1), 2);
        EXPECT_EQ(w.row(1, 1).value(0), "Dot strip");
        EXPECT_EQ(w.row(1, 1).value(1), "DotMtx");
        EXPECT_EQ(w.row(1, 2).value(1), "Laser/Ink Jet");
        // The cell is padded on the left and shows three decimals, unlike the "8.5" that toText()
        // gives.
        EXPECT_EQ(w.row(1, 2).value(3).trimmed(), "8.500");
        // The tab leaves only type 2 in the list, so the laser sheet moves up from row 2 to row 1.
        list.choose(5, QStringLiteral("&Laser/Ink Jet"));
        ASSERT_EQ(w.rowCount(1), 1);
        EXPECT_EQ(w.row(1, 1).value(0), "Laser sheet");
        // Print from the row's popup menu completes the choice just as the button does, with the
        // row under the mouse as the definition.
        list.rightClickRow(1, 1);
        list.choosePopupItem(QStringLiteral("&Print"));
    });
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(chosen, "Laser sheet|2|2.625");
}

TEST_F(LabelDefinitions, EachPaperChoiceSetsOrKeepsThePaperSize)
{
    // Paper and label are both 4 by 6 inches, a size that differs from the 8.5 by 11 a fresh
    // custom paper gets, so keeping and resetting can be told apart.
    addDefinitions({ { QStringLiteral("Custom"), 2, QStringLiteral("256  Custom"), 4, 6, 4, 6, 0.5, 0.25 } });
    changeFirst([](ScriptedUser&, WindowDriver& form) {
        EXPECT_EQ(form.title(), "Changing a DynaLbls Record");
        // A custom paper keeps its size when opened.
        EXPECT_TRUE(form.isShown(PaperSizeGroup));
        EXPECT_EQ(form.contents(PaperWidthSpin), "4.000");
        EXPECT_EQ(form.contents(PaperHeightSpin), "6.000");
        form.choose(PaperCombo, QStringLiteral("256  Custom")); // chosen again: a fresh start
        EXPECT_EQ(form.contents(PaperWidthSpin), "8.500");
        EXPECT_EQ(form.contents(PaperHeightSpin), "11.000");
        // Letter paper hides the size again, and the group box goes with the spins.
        form.choose(PaperCombo, QStringLiteral("1    8.5x11"));
        EXPECT_FALSE(form.isShown(PaperWidthSpin));
        EXPECT_FALSE(form.isShown(PaperSizeGroup));
        form.choose(PaperCombo, QStringLiteral("256  Custom"));
        // Typed after the last paper choice, because choosing the custom paper puts both sizes
        // back to 8.5 by 11.
        form.type(PaperWidthSpin, QStringLiteral("4.25"));
        form.type(PaperHeightSpin, QStringLiteral("2"));
        form.press(QStringLiteral("OK"));
    });
    EXPECT_EQ(stored(), (QStringList { "Custom|256  Custom|4.25|2|" }));
}

TEST_F(LabelDefinitions, ASpinValueOutOfItsRangeIsRefusedAndTheStoredValueShownAgain)
{
    // One definition with every default, so the label height that comes back after the refusal is
    // 1 inch.
    addDefinitions({ {} });
    changeFirst([](ScriptedUser&, WindowDriver& form) {
        form.type(LabelHeightSpin, QStringLiteral("16.25"));
        EXPECT_EQ(form.contents(LabelHeightSpin), "1.000");
        // The focus stays on the refused control, so the user can type again at once.
        EXPECT_EQ(form.window().focus(), LabelHeightSpin);
        form.type(XAdjustSpin, QStringLiteral("-3.01"));
        EXPECT_EQ(form.contents(XAdjustSpin), "0.000");
        // The same control takes a negative value within its range: -3.01 was refused, -0.1 is
        // kept.
        form.type(XAdjustSpin, QStringLiteral("-0.1"));
        form.type(LabelWidthSpin, QStringLiteral("16"));
        form.press(QStringLiteral("OK"));
    });
    // Read from the file directly, since stored() leaves out the label sizes and the adjustment.
    ASSERT_TRUE(data::DYNALBLS.open());
    data::DYNALBLS.setOrder(data::DYN_LABELNAMEKEY);
    EXPECT_TRUE(data::DYNALBLS.next());
    // The refused 16.25 never reached the record, while the width of 16 typed later did.
    EXPECT_EQ(data::DYN_LABELHEIGHT.decimal().toText(), "1");
    EXPECT_EQ(data::DYN_LABELWIDTH.decimal().toText(), "16");
    EXPECT_EQ(data::DYN_XPRINTADJ.decimal().toText(), "-0.1");
    data::DYNALBLS.close();
}

TEST_F(LabelDefinitions, CancelAfterEditsSavesNothingAndAsksNothing)
{
    addDefinitions({ {} });
    changeFirst([](ScriptedUser& user, WindowDriver& form) {
        form.type(NameEntry, QStringLiteral("Changed"));
        form.choose(PaperCombo, QStringLiteral("256  Custom"));
        form.press(QStringLiteral("Cancel"));
        // Gives a question the time to appear; without it the two checks below could pass simply
        // by looking too early.
        user.settle();
        EXPECT_FALSE(user.isOpen(QLatin1String(rt::kMessageBoxName)));
        EXPECT_FALSE(user.isOpen(kForm));
    });
    EXPECT_EQ(stored(), (QStringList { "Avery 5160|1    8.5x11|8.5|11|" }));
}

TEST_F(LabelDefinitions, ThePrinterButtonChoosesAmongThePrinters)
{
    addDefinitions({ {} });
    const QString longName = QStringLiteral("Label Printer In The Back Office");
    rt::Printers::instance().add(std::make_shared<rt::testing::RecordingPrinter>(longName));
    changeFirst([&](ScriptedUser& user, WindowDriver& form) {
        // Tabbing onto the button opens nothing.
        form.window().select(PrinterButton);
        user.settle();
        EXPECT_FALSE(user.isOpen(kPrinterChoice));
        form.clickOn(PrinterButton);
        WindowDriver choice = user.window(kPrinterChoice);
        EXPECT_EQ(choice.title(), "Choose a Printer...");
        rt::Window& w = choice.window();
        QStringList names;
        for (int r = 1; r <= w.rowCount(2); ++r)
            names << w.row(2, r).value(0);
        // Checks that the names are present rather than the whole list, so further printers do not
        // matter here.
        EXPECT_TRUE(names.contains("Office"));
        EXPECT_TRUE(names.contains("PDF File"));
        EXPECT_EQ(w.row(2, w.choice(2)).value(0), "Office"); // the printer in effect
        // Cancel hands nothing back: the entry stays as empty as the stored definition has it.
        choice.press(QStringLiteral("Cancel"));
        EXPECT_EQ(form.contents(PrinterEntry), "");
        // A name longer than the definition holds is refused, never stored cut.
        form.clickOn(PrinterButton);
        // The button opened the window anew, so the driver is fetched again.
        choice = user.window(kPrinterChoice);
        // The names count from 0 and the rows from 1. The names were gathered at the first
        // opening, so this relies on the list keeping its order.
        choice.pickRow(2, int(names.indexOf(longName)) + 1);
        choice.press(QStringLiteral("OK"));
        rt::testing::MessageDriver m = user.message();
        EXPECT_TRUE(m.text().contains(longName));
        m.answer(rt::ButtonOk);
        // The refusal leaves the choice window open, so the same driver can pick another printer.
        choice.pickRow(2, int(names.indexOf(QStringLiteral("PDF File"))) + 1);
        choice.press(QStringLiteral("OK"));
        EXPECT_FALSE(user.isOpen(kPrinterChoice));
        EXPECT_EQ(form.contents(PrinterEntry), "PDF File");
        form.press(QStringLiteral("OK"));
    });
    EXPECT_EQ(stored(), (QStringList { "Avery 5160|1    8.5x11|8.5|11|PDF File" }));
}

} // namespace
