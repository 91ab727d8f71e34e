// The previewer window, driven by the scripted user: pages, zoom, copies, the text copy on
// request, and its two answers.

#include "runtime/report/PreviewKit.h"

#include "runtime/report/PageView.h"
#include "runtime/report/PreviewWindow.h"
#include "runtime/report/TextCopy.h"

#include "LabelFixture.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "runtime/ui/testing/TestApplication.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rt;
using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

namespace {

class ReportPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        rt::testing::ensureApplication(); // the engine measures texts against their widths
        ASSERT_TRUE(dir.isValid());
        fixture.fill(31); // two pages
        report = std::make_unique<Report>(fixture.labels());
        report->open({ Mils(8500), Mils(11000) });
        for (fixture.current = 0; fixture.current < 31; ++fixture.current)
            report->printDetail();
        report->finish();
        options.textCopyPath = dir.filePath(QStringLiteral("REPORT.TXT"));
    }

    int preview(const ScriptedUser::Script& script)
    {
        int answer = 0;
        ScriptedUser::run([&] { answer = ShowPreview(report->pages(), *report, options); }, script);
        return answer;
    }

    static PageView* view(WindowDriver& w) { return w.window().widget()->findChild<PageView*>(); }

    QTemporaryDir dir;
    report_testing::LabelFixture fixture;
    std::unique_ptr<Report> report;
    PreviewOptions options;
};

TEST_F(ReportPreview, PrintAnswersOneWithTheCopiesChosenAndTheTextCopyOnlyWhenAsked)
{
    const int answer = preview([&](ScriptedUser& user) {
        WindowDriver w = user.window(kPreviewWindowName);
        EXPECT_EQ(w.contents(PreviewPageText), "Page 1 of 2");
        EXPECT_FALSE(w.isEnabled(PreviewPrevious));
        w.press("&Next");
        EXPECT_EQ(w.contents(PreviewPageText), "Page 2 of 2");
        EXPECT_EQ(view(w)->page(), 1);
        EXPECT_FALSE(w.isEnabled(PreviewNext));
        w.press("&First");
        EXPECT_EQ(w.contents(PreviewPageText), "Page 1 of 2");
        w.type("Copies:", "3");
        EXPECT_FALSE(QFile::exists(options.textCopyPath)) << "no text copy unless the user asks";
        w.press("Save &Text");
        w.press("&Print");
    });
    EXPECT_EQ(answer, PreviewPrint);
    EXPECT_EQ(report->copies(), 3);
    QFile f(options.textCopyPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), textCopyOf(report->pages()));
}

TEST_F(ReportPreview, CloseAndTheCloseBoxAnswerTwo)
{
    for (bool closeBox : { false, true }) {
        const int answer = preview([&](ScriptedUser& user) {
            WindowDriver w = user.window(kPreviewWindowName);
            if (closeBox)
                w.close();
            else
                w.press("&Close");
        });
        EXPECT_EQ(answer, PreviewClosed) << closeBox;
        EXPECT_FALSE(QFile::exists(options.textCopyPath));
    }
}

// The page view draws with the same renderer as the printer, at the screen's resolution.
TEST_F(ReportPreview, ThePageViewShowsTheItemsAtTheirPlacesAtEveryZoom)
{
    preview([&](ScriptedUser& user) {
        WindowDriver w = user.window(kPreviewWindowName);
        PageView* v = view(w);
        ASSERT_NE(v, nullptr);
        const double dpi = v->logicalDpiX();
        for (const char* zoom : { "100%", "200%", "50%" }) {
            w.choose(PreviewZoom, QLatin1String(zoom));
            const double scale = dpi * QString(QLatin1String(zoom)).chopped(1).toInt() / 100.0 / 1000.0;
            EXPECT_NEAR(v->width(), 8500 * scale, 1.0) << zoom;
            const QImage image = v->grab().toImage();
            auto inkIn = [&](const MilsRect& r) {
                for (int y = int(r.y.value() * scale); y <= int(r.bottom().value() * scale); ++y)
                    for (int x = int(r.x.value() * scale); x <= int(r.right().value() * scale); ++x)
                        if (x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 160)
                            return true;
                return false;
            };
            const PageItem& first = report->pages().page(0).items.front();
            EXPECT_TRUE(inkIn(first.rect)) << zoom;
            EXPECT_FALSE(inkIn(milsRect(250, 100, 8000, 350))) << zoom << ": nothing above the labels";
        }
        w.press("&Close");
    });
}

} // namespace
