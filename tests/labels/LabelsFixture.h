#pragma once
// The labels' tests: contacts, business cards and orders in files of the test's own, label
// definitions stored in DYNALBLS and chosen in the real chooser, and the pages printed on a
// recording printer "Office" through the scripted user.

#include "shared/TempDataFolder.h"

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "labels/Labels.h"
#include "runtime/report/Printers.h"
#include "runtime/report/testing/RecordingPrinter.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/reports/LabelDefinitionChooser.h"
#include "shared/tags/Tagging.h"

#include <QDir>
#include <QString>
#include <memory>
#include <vector>

namespace testing_labels {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

inline const QString kChooser = QStringLiteral("BROWSEDYNALBLS$QUICKWINDOW");
inline const QString kForm = QStringLiteral("UPDATEDYNALBLS$QUICKWINDOW");

struct Contact {
    QString first, last, company, address, city, state, zip;
};

// A stored definition, in inches.
struct Definition {
    QString name = QStringLiteral("Avery 5160");
    int type = 2;
    QString paper = QStringLiteral("1    8.5x11");
    double paperWidth = 8.5, paperHeight = 11;
    double labelWidth = 2.625, labelHeight = 1;
    double top = 0.5, left = 0.25;
    QString printer = {};
};

class LabelsFixture : public testing_shared::TempDataFolder {
protected:
    void SetUp() override
    {
        TempDataFolder::SetUp();
        // Also between the cases of one test: each run gets a data folder of its own.
        const QString run = QStringLiteral("run%1").arg(++runs);
        ASSERT_TRUE(QDir(folder.path()).mkpath(run));
        rt::setDataFolder(QDir(folder.path()).filePath(run));
        rt::Printers::instance().reset();
        office = std::make_shared<rt::testing::RecordingPrinter>(QStringLiteral("Office"));
        rt::Printers::instance().add(office);
        ASSERT_TRUE(rt::Printers::instance().select(QStringLiteral("Office")));
        previousChooser = shared::setLabelDefinitionChooser(labels::BROWSEDYNALBLS);
    }
    void TearDown() override
    {
        shared::setLabelDefinitionChooser(std::move(previousChooser));
        rt::Printers::instance().reset();
        TempDataFolder::TearDown();
    }

    static rt::Decimal inches(double v)
    {
        return rt::Decimal::fromScaled(std::int64_t(std::llround(v * 1000)), 3);
    }

    void addDefinitions(const std::vector<Definition>& definitions)
    {
        ASSERT_TRUE(data::DYNALBLS.open() || (data::DYNALBLS.create() && data::DYNALBLS.open()));
        for (const Definition& d : definitions) {
            data::DYNALBLS.clear();
            data::DYN_LABELNAME.set(d.name);
            data::DYN_LABELTYPE.set(d.type);
            data::DYN_PAPERNAME.set(d.paper);
            data::DYN_PAPERWIDTH.set(inches(d.paperWidth));
            data::DYN_PAPERHEIGHT.set(inches(d.paperHeight));
            data::DYN_LABELWIDTH.set(inches(d.labelWidth));
            data::DYN_LABELHEIGHT.set(inches(d.labelHeight));
            data::DYN_TOPMARGIN.set(inches(d.top));
            data::DYN_LEFTMARGIN.set(inches(d.left));
            data::DYN_PRINTERNAME.set(d.printer);
            ASSERT_TRUE(data::DYNALBLS.add());
        }
        ASSERT_TRUE(data::DYNALBLS.close());
    }

    // Adds the contacts, tagging in table 1 those marked; their record numbers.
    std::vector<std::int32_t> addContacts(
        const std::vector<Contact>& contacts, const std::vector<bool>& tagged = {})
    {
        std::vector<std::int32_t> numbers;
        EXPECT_TRUE(data::MAIL.open() || (data::MAIL.create() && data::MAIL.open()));
        for (const Contact& c : contacts) {
            data::MAIL.clear();
            data::MAI_FIRSTNAME.set(c.first);
            data::MAI_LASTNAME.set(c.last);
            data::MAI_COMPANYNAME.set(c.company);
            data::MAI_ADDRESS.set(c.address);
            data::MAI_CITY.set(c.city);
            data::MAI_STATE.set(c.state);
            data::MAI_ZIP.set(c.zip);
            EXPECT_TRUE(data::MAIL.add());
            numbers.push_back(std::int32_t(data::MAIL.recordNumber()));
        }
        EXPECT_TRUE(data::MAIL.close());
        for (std::size_t i = 0; i < numbers.size(); ++i)
            if (tagged.empty() || (i < tagged.size() && tagged[i]))
                shared::SetTag_(1, numbers[i], QString());
        return numbers;
    }

    // In the chooser: the row of that name, then "&Print".
    static void chooseDefinition(ScriptedUser& user, int row = 1)
    {
        WindowDriver chooser = user.window(kChooser);
        chooser.pickRow(1, row);
        chooser.press(QStringLiteral("&Print"));
    }

    static void answerPreview(ScriptedUser& user, int button)
    {
        rt::testing::MessageDriver m = user.message();
        EXPECT_EQ(m.text(), "Do you wish to PREVIEW this Report?");
        m.answer(button);
    }

    // Waits for the program to end; any message on the way fails the test.
    static void noFurtherMessage(ScriptedUser& user)
    {
        while (!user.openWindowNames().isEmpty()) {
            if (user.isOpen(QLatin1String(rt::kMessageBoxName)))
                user.fail(QStringLiteral("unexpected message: %1").arg(user.message().text()));
            user.settle();
        }
    }

    // Chooses the first definition, prints without preview.
    void print(const std::function<void()>& report)
    {
        ScriptedUser::run(report, [](ScriptedUser& user) {
            chooseDefinition(user);
            answerPreview(user, rt::ButtonNo);
            noFurtherMessage(user);
        });
    }

    // The texts of a page with their places, in drawing order.
    struct Placed {
        QString text;
        int x, y;
        bool operator==(const Placed&) const = default;
    };
    std::vector<Placed> texts(std::size_t page = 0, std::size_t job = 0) const
    {
        std::vector<Placed> placed;
        for (const rt::PageItem& item : office->jobs().at(job).pages.at(page).items)
            if (item.kind == rt::PageItemKind::Text)
                placed.push_back({ item.text, item.rect.x.value(), item.rect.y.value() });
        return placed;
    }
    // The texts drawn, leaving out the blank lines.
    QStringList textsOnly(std::size_t page = 0) const
    {
        QStringList all;
        for (const Placed& p : texts(page))
            if (!p.text.isEmpty())
                all << p.text;
        return all;
    }

    int runs = 0;
    std::shared_ptr<rt::testing::RecordingPrinter> office;
    shared::LabelDefinitionChooser previousChooser;
};

} // namespace testing_labels
