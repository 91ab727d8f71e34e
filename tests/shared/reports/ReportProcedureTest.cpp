// The report frame over the business-card file, driven by the scripted user and printed on a
// recording printer: the preview question, the scan, cancelling, the label stock's page
// set-up, the end of the report, and which records end up marked printed.
#include "shared/reports/ReportProcedure.h"

#include "shared/reports/ReportFixture.h"
#include "runtime/report/PreviewWindow.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/ui/Scheduler.h"
#include "shared/reports/ReportProgressWindow.h"
#include "shared/tags/Tagging.h"

#include <QFile>

namespace {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;
using testing_shared::ReportFixture;

// Runs the whole report procedure against a scripted user and checks what was printed, what was
// marked and what response came back. run() drives the report while the script answers its
// windows; for each record printed the report calls computeFields, which counts it and passes the
// count to onRecord, the hook used to stop the timer, press Cancel or close the file at a chosen
// record. Cards are marked after the pages have printed, so recorded jobs are compared with
// markedCards. Tests that loop over cases call SetUp and TearDown for each one, and set onRecord
// and definition after SetUp because it resets both.
const QString kProgress = QStringLiteral("PRINTCARDLABELS$PROGRESSWINDOW");

// Zero-padded as addCards writes them, so the order by name is also the order by number: 1 to 3
// gives Card 01, Card 02, Card 03. An end below the start gives an empty list.
QStringList cardNames(int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << QStringLiteral("Card %1").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

// Each label prints three controls, name, address and city line, so a page's items divide by
// three: 90 items are 30 labels. Adding a control to labels() means changing the divisor.
int labelsIn(const rt::testing::PrintJob& job)
{
    int n = 0;
    for (const rt::Page& p : job.pages)
        n += int(p.items.size() / 3);
    return n;
}

class SharedReport : public ReportFixture { };

TEST_F(SharedReport, PrintsEveryRecordWhenTheScanEndsAndOnlyThenMarksThem)
{
    // Thirty labels fill the first page, so forty leave ten for a second.
    addCards(40);
    QString title;
    // Read from inside the scan, because self is set only while the report runs.
    onRecord = [&](int) { title = self->progressWindow().title(); };
    const std::int32_t response = run(labels(), [&](ScriptedUser& user) {
        answerPreview(user, rt::ButtonNo);
        noFurtherMessage(user);
    });
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(title, "Printing Report");
    EXPECT_EQ(chooserCalls, 1);
    ASSERT_EQ(office->jobs().size(), 1u);
    const rt::testing::PrintJob& job = office->jobs()[0];
    EXPECT_EQ(job.printer, "Office");
    EXPECT_EQ(job.copies, 1);
    EXPECT_EQ(job.paper, rt::Paper { rt::Paper::Letter });
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(labelsIn(job), 40);
    // The definition's area (250, 500), labels 2625 x 1000: card 2 is beside card 1, card 4 under it.
    const std::vector<rt::PageItem>& items = job.pages[0].items;
    EXPECT_EQ(items[0].text, "Card 01");
    EXPECT_EQ(items[0].rect.topLeft(), (rt::MilsPoint { rt::Mils(594), rt::Mils(615) }));
    // Item 4 is the address on the second label: items 0 to 2 belong to card 1, and the address is
    // the second control. Its top is 500 + 302 = 802.
    EXPECT_EQ(items[4].rect.topLeft(), (rt::MilsPoint { rt::Mils(250 + 2625 + 344), rt::Mils(802) }));
    // Item 9 is the name on the fourth label, the first of the second row: 500 + 1000 + 115 =
    // 1615.
    EXPECT_EQ(items[9].rect.topLeft(), (rt::MilsPoint { rt::Mils(594), rt::Mils(1615) }));
    EXPECT_EQ(markedCards(), cardNames(1, 40));
    EXPECT_EQ(labelNumber, 40);
}

TEST_F(SharedReport, TheThreeAnswersToThePreviewQuestion)
{
    struct Case {
        const char* name;
        int answer;
        const char* inPreview; // the previewer's button, for Yes
        bool printed;
        std::int32_t response;
    };
    // Close in the previewer comes after the scan, so the label counter has to be set back, while
    // Cancel at the question ends the report before the first record is processed.
    for (const Case& c : { Case { "No prints", rt::ButtonNo, nullptr, true, shared::Completed },
             Case { "Yes, then Print", rt::ButtonYes, "&Print", true, shared::Completed },
             Case { "Yes, then Close", rt::ButtonYes, "&Close", false, shared::Cancelled },
             Case { "Cancel ends the report", rt::ButtonCancel, nullptr, false, shared::Cancelled } }) {
        // A fresh data folder, printer and counters for each case; without them the marks and jobs
        // of one case would show up in the next.
        SetUp();
        addCards(3);
        bool progressShown = false;
        onRecord = [&](int) { progressShown = true; };
        const std::int32_t response = run(labels(), [&](ScriptedUser& user) {
            answerPreview(user, c.answer);
            if (c.inPreview) {
                WindowDriver preview = user.window(rt::kPreviewWindowName);
                EXPECT_EQ(preview.contents(rt::PreviewPageText), "Page 1 of 1");
                preview.press(QLatin1String(c.inPreview));
            }
            noFurtherMessage(user);
        });
        EXPECT_EQ(response, c.response) << c.name;
        EXPECT_EQ(office->jobs().size(), c.printed ? 1u : 0u) << c.name;
        EXPECT_EQ(markedCards(), c.printed ? cardNames(1, 3) : QStringList()) << c.name;
        EXPECT_EQ(labelNumber, c.printed ? 3 : 0)
            << c.name << ": a run that printed nothing sets its counter back";
        EXPECT_EQ(progressShown, c.answer != rt::ButtonCancel) << c.name;
        TearDown();
    }
}

TEST_F(SharedReport, ThePreviewsCopiesAndTextCopyGoWithThePrint)
{
    // One more than a page holds, which puts Card 31 alone on page 2.
    addCards(31);
    const std::int32_t response = run(labels(), [&](ScriptedUser& user) {
        answerPreview(user, rt::ButtonYes);
        WindowDriver preview = user.window(rt::kPreviewWindowName);
        EXPECT_EQ(preview.contents(rt::PreviewPageText), "Page 1 of 2");
        preview.type("Copies:", "2");
        preview.press("Save &Text");
        preview.press("&Print");
        noFurtherMessage(user);
    });
    EXPECT_EQ(response, shared::Completed);
    ASSERT_EQ(office->jobs().size(), 1u);
    EXPECT_EQ(office->jobs()[0].copies, 2);
    // The text copy lands in the data folder, which SetUp made for this run, with a form feed
    // between pages.
    QFile text(rt::dataFilePath(QStringLiteral("REPORT.TXT")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QStringList pages = QString::fromUtf8(text.readAll()).split(QLatin1Char('\f'));
    ASSERT_EQ(pages.size(), 2);
    // Three labels share this line, their names about 26 characters apart: the label width of 2625
    // mils at ten characters to the inch.
    EXPECT_EQ(pages[0].split(QLatin1Char('\n'))[4],
        QStringLiteral("      Card 01                   Card 02                   Card 03"));
    EXPECT_EQ(pages[1].trimmed().split(QLatin1Char('\n'))[0].trimmed(), "Card 31");
}

TEST_F(SharedReport, NoAcceptedRecordMeansNoOutputNoMessageAndNoPageSetUp)
{
    for (const char* filter : { "", "CAR:NAME = 'Nobody'" }) {
        SetUp();
        // The first case adds no cards at all; the second adds five that the filter turns down.
        if (*filter)
            addCards(5);
        definition->printer = QStringLiteral("Labels");
        auto labelPrinter = std::make_shared<rt::testing::RecordingPrinter>(QStringLiteral("Labels"));
        rt::Printers::instance().add(labelPrinter);
        shared::ReportProcedureDef def = labels();
        def.filter = QLatin1String(filter);
        const std::int32_t response = run(def, [&](ScriptedUser& user) {
            // After Yes, a preview window that opened would stay open, with nothing in the script
            // to close it, and noFurtherMessage would keep waiting.
            answerPreview(user, rt::ButtonYes);
            noFurtherMessage(user);
        });
        EXPECT_EQ(response, shared::Cancelled) << filter;
        EXPECT_TRUE(office->jobs().empty());
        EXPECT_TRUE(labelPrinter->jobs().empty());
        EXPECT_EQ(rt::Printers::instance().currentName(), "Office") << "the page was never set up";
        TearDown();
    }
}

TEST_F(SharedReport, OnlyTaggedRecordsPrintInATaggedReport)
{
    addCards(6);
    // Tags are kept by table number and record: 2 and 5 are tagged under table 7, while 3 is
    // tagged under table 8 and must stay out of the report.
    shared::SetTag_(7, 2, QString());
    shared::SetTag_(7, 5, QString());
    shared::SetTag_(8, 3, QString());
    shared::ReportProcedureDef def = labels();
    def.tagTable = 7;
    run(def, [&](ScriptedUser& user) {
        answerPreview(user, rt::ButtonNo);
        noFurtherMessage(user);
    });
    ASSERT_EQ(office->jobs().size(), 1u);
    EXPECT_EQ(labelsIn(office->jobs()[0]), 2);
    EXPECT_EQ(markedCards(), (QStringList { "Card 02", "Card 05" }));
}

// Twenty-five records a timer tick: held after the first tick, the scan stands still.
TEST_F(SharedReport, EachTimerTickPrintsTwentyFiveRecordsAndShowsThePercentage)
{
    addCards(100);
    // Stopping the timer at record 1 does not cut the tick short: it still runs through record 25,
    // and no further tick follows until the script posts one.
    onRecord = [&](int n) {
        if (n == 1)
            holdTimer();
    };
    run(labels(), [&](ScriptedUser& user) {
        answerPreview(user, rt::ButtonNo);
        WindowDriver w = user.window(kProgress);
        EXPECT_EQ(w.title(), "Printing Report");
        while (printed < 25)
            user.settle();
        EXPECT_EQ(printed, 25);
        EXPECT_EQ(w.contents(shared::ReportPercentText), " 26% Completed")
            << "the first record is read ahead";
        EXPECT_FALSE(w.isShown(shared::ReportProgressSign));
        // One posted timer event is one tick, records 26 to 50; with the next one read ahead the
        // window shows 51%.
        w.window().post(rt::EventKind::Timer);
        user.settle();
        EXPECT_EQ(printed, 50);
        EXPECT_EQ(w.contents(shared::ReportPercentText), " 51% Completed");
        // Restarts the timer so the other fifty records print and the report can end.
        w.window().setTimer(1);
        noFurtherMessage(user);
    });
    EXPECT_EQ(printed, 100);
    ASSERT_EQ(office->jobs().size(), 1u);
}

TEST_F(SharedReport, CancellingAtEachPoint)
{
    struct Case {
        const char* name;
        bool preview;
        // The press is posted, so it is handled after the tick in which it falls: at record 31 the
        // tick runs on to 50, at record 1 to 25.
        int cancelAt; // the record during whose tick Cancel is pressed
        std::vector<std::pair<const char*, int>> answers; // each question's text and the answer
        // Fifty is a full page of 30 and a second page of 20; sixty is the whole file, after the
        // user let the report go on.
        int labelsPrinted; // 0: no job
    };
    const char* sure = "Are you sure you want to CANCEL this Report?";
    const char* soFar = "Report Cancellation Requested!\n \nPreview Report generated so far?";
    // The second question comes only in preview mode and only when there are pages to show. After
    // the first tick 25 labels stand on a page that holds 30, so that case asks one question;
    // after 50 labels the first page is complete.
    const std::vector<Case> cases {
        { "print mode, Yes: nothing prints", false, 31, { { sure, rt::ButtonYes } }, 0 },
        { "print mode, No: the report goes on", false, 31, { { sure, rt::ButtonNo } }, 60 },
        { "preview without pages, Yes", true, 1, { { sure, rt::ButtonYes } }, 0 },
        { "preview with pages, Yes: the pages so far", true, 31,
            { { sure, rt::ButtonYes }, { soFar, rt::ButtonYes } }, 50 },
        { "preview with pages, No", true, 31, { { sure, rt::ButtonYes }, { soFar, rt::ButtonNo } }, 0 },
        { "preview with pages, Ignore: the report goes on", true, 31,
            { { sure, rt::ButtonYes }, { soFar, rt::ButtonIgnore } }, 60 },
    };
    for (const Case& c : cases) {
        SetUp();
        addCards(60);
        onRecord = [&](int n) {
            if (n == c.cancelAt)
                self->progressWindow().post(rt::EventKind::Accepted, shared::ReportCancelButton);
        };
        const std::int32_t response = run(labels(), [&](ScriptedUser& user) {
            answerPreview(user, c.preview ? rt::ButtonYes : rt::ButtonNo);
            // The questions must come in this order and in this number: noFurtherMessage fails the
            // test on one too many.
            for (const auto& [text, button] : c.answers) {
                rt::testing::MessageDriver m = user.message();
                EXPECT_EQ(m.caption(), "Question") << c.name;
                EXPECT_EQ(m.text(), QLatin1String(text)) << c.name;
                m.answer(button);
            }
            // Only these cases reach the previewer, and printing from there needs a press of its
            // own.
            if (c.preview && c.labelsPrinted > 0)
                user.window(rt::kPreviewWindowName).press("&Print");
            noFurtherMessage(user);
        });
        if (c.labelsPrinted == 0) {
            EXPECT_TRUE(office->jobs().empty()) << c.name;
            EXPECT_TRUE(markedCards().isEmpty()) << c.name;
            EXPECT_EQ(labelNumber, 0) << c.name;
            EXPECT_EQ(response, shared::Cancelled) << c.name;
        } else {
            ASSERT_EQ(office->jobs().size(), 1u) << c.name;
            EXPECT_EQ(labelsIn(office->jobs()[0]), c.labelsPrinted) << c.name;
            // Marks follow the printed pages: when 50 labels print after a cancel, cards 51 to 60
            // stay unmarked.
            EXPECT_EQ(markedCards(), cardNames(1, c.labelsPrinted)) << c.name;
            EXPECT_EQ(response, shared::Completed) << c.name;
        }
        TearDown();
    }
}

TEST_F(SharedReport, EscAndTheCloseBoxOnTheProgressWindowAskBeforeCancelling)
{
    for (bool esc : { true, false }) {
        SetUp();
        addCards(40);
        // Forty cards take two ticks; with the timer stopped during the first, the progress window
        // is still open when the script acts.
        onRecord = [&](int n) {
            if (n == 1)
                holdTimer();
        };
        const std::int32_t response = run(labels(), [&](ScriptedUser& user) {
            answerPreview(user, rt::ButtonNo);
            WindowDriver w = user.window(kProgress);
            if (esc)
                w.escape();
            else
                w.close();
            answer(user, QStringLiteral("Are you sure you want to CANCEL this Report?"), rt::ButtonYes);
            noFurtherMessage(user);
        });
        EXPECT_EQ(response, shared::Cancelled) << esc;
        EXPECT_TRUE(office->jobs().empty()) << esc;
        EXPECT_TRUE(markedCards().isEmpty()) << esc;
        TearDown();
    }
}

TEST_F(SharedReport, ACancelledOrEmptyLabelChoiceEndsTheReportSilently)
{
    addCards(3);
    // Without a definition the chooser from SetUp answers Cancelled. That has to come before the
    // preview question, since the script fails on any message box.
    definition.reset();
    const std::int32_t response = run(labels(), [&](ScriptedUser& user) { noFurtherMessage(user); });
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_TRUE(office->jobs().empty());
}

TEST_F(SharedReport, TheLabelDefinitionsPrinterIsUsedAndPutBackOnEveryWayOut)
{
    struct Case {
        const char* name;
        const char* printer; // in the definition
        const char* paper;
        const char* printedOn; // nullptr: the "Sorry!" message, nothing printed
    };
    // A blank or unknown printer name falls back to Office without a message. A paper that cannot
    // be used stops the report instead: "Letter" has no leading digits and gives code 0.
    for (const Case& c : { Case { "named printer", "Labels", "1    8.5x11", "Labels" },
             Case { "blank name: the printer in effect", "", "1    8.5x11", "Office" },
             Case { "no such printer: the printer in effect", "Nowhere", "1    8.5x11", "Office" },
             Case { "paper the named printer lacks", "Labels", "256  Custom", nullptr },
             Case { "paper name without a code", "", "Letter", nullptr } }) {
        SetUp();
        addCards(2);
        // This printer takes only paper code 1, so the custom paper, 256, is refused on it.
        auto labelPrinter
            = std::make_shared<rt::testing::RecordingPrinter>(QStringLiteral("Labels"), std::set<int> { 1 });
        rt::Printers::instance().add(labelPrinter);
        definition->printer = QLatin1String(c.printer);
        definition->paper = QLatin1String(c.paper);
        const std::int32_t response = run(labels(), [&](ScriptedUser& user) {
            answerPreview(user, rt::ButtonNo);
            if (!c.printedOn) {
                rt::testing::MessageDriver m = user.message();
                EXPECT_EQ(m.caption(), "Problem!") << c.name;
                EXPECT_EQ(m.icon(), rt::MessageIcon::Exclamation) << c.name;
                // With no printer in the definition, the message names the one in effect.
                const QString device = *c.printer ? QLatin1String(c.printer) : QStringLiteral("Office");
                // The paper name is padded to 20 characters in the message, so the expected text
                // has to carry the trailing blanks.
                EXPECT_EQ(m.text(),
                    QStringLiteral("Sorry!\n\n%1\n\nDoes not support paper type: %2")
                        .arg(device, QString(QLatin1String(c.paper)).leftJustified(20)))
                    << c.name;
                m.answer(rt::ButtonOk);
            }
            noFurtherMessage(user);
        });
        // The definition's printer serves this report alone; the selection is Office again whether
        // the job printed or was refused.
        EXPECT_EQ(rt::Printers::instance().currentName(), "Office") << c.name;
        const std::size_t onLabels = labelPrinter->jobs().size(), onOffice = office->jobs().size();
        if (c.printedOn) {
            EXPECT_EQ(response, shared::Completed) << c.name;
            EXPECT_EQ(QLatin1String(c.printedOn) == u"Labels" ? onLabels : onOffice, 1u) << c.name;
            EXPECT_EQ(onLabels + onOffice, 1u) << c.name;
        } else {
            EXPECT_EQ(response, shared::Cancelled) << c.name;
            EXPECT_EQ(onLabels + onOffice, 0u) << c.name;
            EXPECT_TRUE(markedCards().isEmpty()) << c.name;
        }
        TearDown();
    }
}

// Labels that do not fit on the paper would print off it, or not at all: the report ends as
// for a paper the printer lacks.
TEST_F(SharedReport, LabelsThatDoNotFitOnThePaperEndTheReportWithAProblem)
{
    addCards(2);
    // A label 4 inches wide against the 3.75 inches that the left margin leaves.
    definition = testing_shared::labelDefinition("256  Custom", 4, 6, 4, 1, 0.5, 0.25);
    const std::int32_t response = run(labels(), [&](ScriptedUser& user) {
        // The fit is judged after the preview question is answered, so Yes leads to the message
        // and not to a preview.
        answerPreview(user, rt::ButtonYes);
        rt::testing::MessageDriver m = user.message();
        EXPECT_EQ(m.caption(), "Problem!");
        EXPECT_EQ(m.text(), "Sorry!\n\nLabel definition: Test labels\n\nThe labels do not fit on the paper.");
        m.answer(rt::ButtonOk);
        noFurtherMessage(user);
    });
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_TRUE(office->jobs().empty());
    EXPECT_TRUE(markedCards().isEmpty());
}

// A label definition's printer is the job's, not the program's: a report on another thread
// that names another printer, set up while the first one is still printing, prints there
// without moving the first report's pages.
TEST_F(SharedReport, TwoReportsOnTwoThreadsEachPrintOnTheirOwnDefinitionsPrinter)
{
    addCards(60);
    auto left = std::make_shared<rt::testing::RecordingPrinter>(QStringLiteral("Left"));
    auto right = std::make_shared<rt::testing::RecordingPrinter>(QStringLiteral("Right"));
    rt::Printers::instance().add(left);
    rt::Printers::instance().add(right);
    // Replaces the chooser from SetUp: the first report to ask gets Left, the second Right.
    // TearDown still puts back the one that was there before SetUp.
    shared::setLabelDefinitionChooser([this] {
        definition->printer = ++chooserCalls == 1 ? QStringLiteral("Left") : QStringLiteral("Right");
        definition->fillBuffer();
        data::globals().SharedResponse = shared::Completed;
    });
    shared::ReportProcedureDef other = labels();
    // The second report must not touch the first one's bookkeeping: computeFields would add to the
    // same counters and call onRecord, and afterPrint would mark the same cards.
    other.computeFields = {};
    other.afterPrint = {};
    bool started = false;
    onRecord = [&](int n) {
        // Started from the first record, so the second report picks its printer while the first
        // still has records to print.
        if (n == 1 && !started) {
            started = true;
            rt::startThread([other] {
                shared::ReportProcedure report(other);
                report.run();
            });
        }
    };
    run(labels(), [&](ScriptedUser& user) {
        answerPreview(user, rt::ButtonNo);
        // noFurtherMessage would fail here, because the second report's own preview question comes
        // up while the first is running.
        while (!user.openWindowNames().isEmpty()) {
            if (user.isOpen(QLatin1String(rt::kMessageBoxName)))
                answerPreview(user, rt::ButtonNo);
            user.settle();
        }
    });
    EXPECT_EQ(chooserCalls, 2);
    ASSERT_EQ(left->jobs().size(), 1u);
    ASSERT_EQ(right->jobs().size(), 1u);
    EXPECT_EQ(labelsIn(left->jobs()[0]), 60);
    EXPECT_EQ(labelsIn(right->jobs()[0]), 60);
    EXPECT_TRUE(office->jobs().empty());
    EXPECT_EQ(rt::Printers::instance().currentName(), "Office");
}

TEST_F(SharedReport, ACustomPaperAndPrintOffsetsReachThePrinter)
{
    addCards(1);
    // One label fills the area the margins leave.
    definition = testing_shared::labelDefinition("256  Custom", 4, 6, 3.75, 5.5, 0.5, 0.25, "", 0.05, -0.10);
    run(labels(), [&](ScriptedUser& user) {
        answerPreview(user, rt::ButtonNo);
        noFurtherMessage(user);
    });
    ASSERT_EQ(office->jobs().size(), 1u);
    const rt::testing::PrintJob& job = office->jobs()[0];
    // The printer gets the size in tenths of a millimetre, 4 inches * 254 = 1016, while the page
    // keeps mils.
    EXPECT_EQ(job.paper, (rt::Paper { 256, 1016, 1524 }));
    EXPECT_EQ(job.pages[0].paper, (rt::MilsSize { rt::Mils(4000), rt::Mils(6000) }));
    // Margin, control position and print offset add up to 644 across and 515 down; the negative
    // offset moves the label up.
    EXPECT_EQ(job.pages[0].items[0].rect.topLeft(),
        (rt::MilsPoint { rt::Mils(250 + 344 + 50), rt::Mils(500 + 115 - 100) }));
}

TEST_F(SharedReport, AReadErrorOrAViewThatCannotBeOpenedEndsTheReportWithoutOutput)
{
    struct Case {
        const char* name;
        const char* filter;
        int closeFileAt; // record during which the file goes away; 0: never
        const char* caption;
    };
    // Record 30 falls in the second tick, so labels are already laid out when reading fails; none
    // of them may be printed or marked, with or without preview.
    for (const Case& c : { Case { "read error in the middle", "", 30, "Record Retrieval Error" },
             Case { "filter that cannot be set", "CAR:NOSUCHFIELD = 1", 0, "View Open Error" } }) {
        for (bool preview : { false, true }) {
            SetUp();
            addCards(60);
            shared::ReportProcedureDef def = labels();
            def.filter = QLatin1String(c.filter);
            // Records count from 1, so the 0 of the filter case never matches and the file is not
            // closed here.
            onRecord = [&](int n) {
                if (n == c.closeFileAt)
                    data::CARDS.close();
            };
            const std::int32_t response = run(def, [&](ScriptedUser& user) {
                answerPreview(user, preview ? rt::ButtonYes : rt::ButtonNo);
                rt::testing::MessageDriver m = user.message();
                EXPECT_EQ(m.caption(), QLatin1String(c.caption)) << c.name;
                // The read error has to name the file, by the fileText from labels().
                if (c.closeFileAt) {
                    EXPECT_TRUE(m.text().contains(u"Cards")) << m.text().toStdString();
                }
                m.answer(rt::ButtonOk);
                noFurtherMessage(user);
            });
            EXPECT_EQ(response, shared::Cancelled) << c.name;
            EXPECT_TRUE(office->jobs().empty()) << c.name;
            EXPECT_TRUE(markedCards().isEmpty()) << c.name;
            EXPECT_EQ(labelNumber, 0) << c.name;
            TearDown();
        }
    }
}

TEST_F(SharedReport, AFailedPrintChangesNoRecordAndSaysSo)
{
    addCards(3);
    // The job fails after the scan has numbered the labels, so the counter stands at 3 and has to
    // be put back.
    office->failNextJob();
    const std::int32_t response = run(labels(), [&](ScriptedUser& user) {
        answerPreview(user, rt::ButtonNo);
        rt::testing::MessageDriver m = user.message();
        EXPECT_EQ(m.caption(), "Problem!");
        EXPECT_EQ(m.text(), "The report could not be printed on\n\nOffice");
        m.answer(rt::ButtonOk);
        noFurtherMessage(user);
    });
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_TRUE(markedCards().isEmpty());
    EXPECT_EQ(labelNumber, 0);
}

// One transaction: a write that fails, or a commit after every write succeeded, leaves no mark.
TEST_F(SharedReport, AFailedUpdateAfterPrintingIsReportedAndWritesNothing)
{
    for (rt::FaultPoint point : { rt::FaultPoint::Write, rt::FaultPoint::Commit }) {
        SetUp();
        addCards(3);
        // Set after addCards, so that the fault meets the marking and not the writes that create
        // the cards.
        rt::injectFault(QStringLiteral("CARDS.TPS"), point, rt::FileSystemError);
        run(labels(), [&](ScriptedUser& user) {
            answerPreview(user, rt::ButtonNo);
            rt::testing::MessageDriver m = user.message();
            EXPECT_EQ(m.caption(), "Update Operation Error");
            m.answer(rt::ButtonOk);
            noFurtherMessage(user);
        });
        // Printing comes before the marking and is not undone by its failure, so a job is recorded
        // although no card is marked.
        EXPECT_EQ(office->jobs().size(), 1u) << "the pages did print";
        EXPECT_TRUE(markedCards().isEmpty()) << int(point);
        TearDown();
    }
}

} // namespace
