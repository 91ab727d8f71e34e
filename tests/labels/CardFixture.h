/*
 * Gives the card tests a printer, a chooser and a card file, and reads back what a run did to
 * them. SetUp puts the printer and chooser into program-wide places, and TearDown takes them out
 * again. During a run the procedure calls the chooser, which answers through SharedResponse and,
 * unless it cancels, fills DYNALBLS from stock. addCards and storedCards each open and close CARDS
 * and use its one record buffer, so they belong before and after a run.
 */
#pragma once
// Business cards in a data folder of the test's own: cards the test adds to CARDS, what is
// stored afterwards, a recording printer "Office" that keeps every job, and a label-definition
// chooser that leaves card stock of the test's choosing in the DYNALBLS buffer.

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "labels/BusinessCards.h"
#include "runtime/report/Printers.h"
#include "runtime/report/testing/RecordingPrinter.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/TempDataFolder.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/reports/LabelDefinitionChooser.h"

#include <cmath>
#include <memory>
#include <vector>

namespace testing_labels {

using rt::testing::MessageDriver;
using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

// One card, every field; what is not said is blank.
struct Card {
    // The order matters: fullCard and storedCards fill the fields by position. A new field has to
    // be added there and in addCards, or it will compare as blank.
    QString business, name, title, address, cityStateZip, phone, fax, email, website, blank;

    bool operator==(const Card&) const = default;
};

inline Card fullCard(const QString& business, const QString& name = QStringLiteral("Mary Hill"))
{
    return { business, name, QStringLiteral("Owner"), QStringLiteral("12 Elm Street"),
        QStringLiteral("Dallas, TX 75201"), QStringLiteral("214-555-0123"), QStringLiteral("214-555-0199"),
        QStringLiteral("mary@quill.example"), QStringLiteral("www.quill.example"), QStringLiteral("#") };
}

// Card stock as DYNALBLS holds it, in inches.
struct CardStock {
    double paperWidth = 8.5, paperHeight = 11;
    double labelWidth = 3.5, labelHeight = 2;
    double left = 0, top = 0;
    double x = 0, y = 0;

    void fillBuffer() const
    {
        // Measures are kept with three decimals: 8.5 becomes 8500 scaled by 3, which is 8.500.
        // Rounding keeps a product that falls just short of a whole number from losing a
        // thousandth.
        auto inches
            = [](double v) { return rt::Decimal::fromScaled(std::int64_t(std::llround(v * 1000)), 3); };
        // Fields not set below must not keep values from a definition used earlier.
        data::DYNALBLS.clear();
        data::DYN_LABELNAME.set(u"Card stock");
        data::DYN_PAPERNAME.set(u"1    8.5x11");
        data::DYN_PAPERWIDTH.set(inches(paperWidth));
        data::DYN_PAPERHEIGHT.set(inches(paperHeight));
        data::DYN_LABELWIDTH.set(inches(labelWidth));
        data::DYN_LABELHEIGHT.set(inches(labelHeight));
        data::DYN_LEFTMARGIN.set(inches(left));
        data::DYN_TOPMARGIN.set(inches(top));
        data::DYN_XPRINTADJ.set(inches(x));
        data::DYN_YPRINTADJ.set(inches(y));
    }
};

class CardFixture : public testing_shared::TempDataFolder {
protected:
    void SetUp() override
    {
        TempDataFolder::SetUp();
        rt::Printers::instance().reset();
        office = std::make_shared<rt::testing::RecordingPrinter>(QStringLiteral("Office"));
        rt::Printers::instance().add(office);
        ASSERT_TRUE(rt::Printers::instance().select(QStringLiteral("Office")));
        // The call hands back the chooser that was there before. The new one holds a pointer to
        // this fixture, so it must not outlive the test.
        previousChooser = shared::setLabelDefinitionChooser([this] {
            ++choices;
            // Looked up at each call, so a test may change chooserCancels or stock until the
            // moment the procedure asks.
            if (chooserCancels) {
                data::globals().SharedResponse = shared::Cancelled;
                return;
            }
            stock.fillBuffer();
            data::globals().SharedResponse = shared::Completed;
        });
    }
    void TearDown() override
    {
        // Put back first, while the fixture that the test's chooser points to still exists.
        shared::setLabelDefinitionChooser(std::move(previousChooser));
        rt::Printers::instance().reset();
        TempDataFolder::TearDown();
    }

    static void addCards(const std::vector<Card>& cards)
    {
        // The result is ignored because the file may exist already, and create leaves its cards
        // alone: storedCards makes the same call before reading.
        data::CARDS.create();
        // A failed ASSERT leaves this function only, and the calling test goes on; that the
        // function returns nothing is what allows ASSERT here.
        ASSERT_TRUE(data::CARDS.open());
        for (const Card& c : cards) {
            // Empties the shared buffer, so that nothing of the previous card gets into this one.
            data::CARDS.clear();
            data::CAR_BUSINESSNAME.set(c.business);
            data::CAR_NAME.set(c.name);
            data::CAR_TITLE.set(c.title);
            data::CAR_ADDRESS.set(c.address);
            data::CAR_CITYSTATEZIP.set(c.cityStateZip);
            data::CAR_PHONE.set(c.phone);
            data::CAR_FAX.set(c.fax);
            data::CAR_EMAIL.set(c.email);
            data::CAR_WEBSITE.set(c.website);
            data::CAR_BLANK.set(c.blank);
            ASSERT_TRUE(data::CARDS.add());
        }
        ASSERT_TRUE(data::CARDS.close());
    }

    // Every card as stored, in the order they were added.
    static std::vector<Card> storedCards()
    {
        std::vector<Card> cards;
        data::CARDS.create();
        // EXPECT, because a function that returns a value cannot use ASSERT.
        EXPECT_TRUE(data::CARDS.open());
        // Without a key the records are read in stored order, from the first one on.
        data::CARDS.setOrder();
        while (data::CARDS.next())
            cards.push_back({ data::CAR_BUSINESSNAME.clippedText(), data::CAR_NAME.clippedText(),
                data::CAR_TITLE.clippedText(), data::CAR_ADDRESS.clippedText(),
                data::CAR_CITYSTATEZIP.clippedText(), data::CAR_PHONE.clippedText(),
                data::CAR_FAX.clippedText(), data::CAR_EMAIL.clippedText(), data::CAR_WEBSITE.clippedText(),
                data::CAR_BLANK.clippedText() });
        data::CARDS.close();
        return cards;
    }

    static QStringList storedBusinessNames()
    {
        QStringList names;
        for (const Card& c : storedCards())
            names << c.business;
        return names;
    }

    static void answerPreview(ScriptedUser& user, int button)
    {
        MessageDriver m = user.message();
        EXPECT_EQ(m.text(), "Do you wish to PREVIEW this Report?");
        m.answer(button);
    }

    // Waits until every window has closed; a message on the way fails.
    static void noFurtherMessage(ScriptedUser& user)
    {
        // Ends only when no window is left, so call it after the script has answered or closed
        // whatever waits for the user.
        while (!user.openWindowNames().isEmpty()) {
            if (user.isOpen(QLatin1String(rt::kMessageBoxName)))
                user.fail(QStringLiteral("unexpected message: %1").arg(user.message().text()));
            user.settle();
        }
    }

    const std::vector<rt::Page>& pages(int job = 0) const
    {
        return office->jobs().at(std::size_t(job)).pages;
    }

    // Shared with the printer list, so the recorded jobs remain readable for as long as the
    // fixture lives.
    std::shared_ptr<rt::testing::RecordingPrinter> office;
    CardStock stock;
    bool chooserCancels = false;
    // Counts each call of the chooser, including those it cancels.
    int choices = 0;
    shared::LabelDefinitionChooser previousChooser;
};

} // namespace testing_labels

// Test output shows texts as texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const testing_labels::Card& c, std::ostream* os)
{
    *os << '{' << c.business.toStdString() << '|' << c.name.toStdString() << '|' << c.title.toStdString()
        << '|' << c.blank.toStdString() << '}';
}
