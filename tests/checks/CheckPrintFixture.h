#pragma once
// Printing checks in a data folder of the test's own: checks the test adds to CHECKS (or
// BLANK), a recording printer "Office" that keeps every job, a label-definition chooser that
// leaves check stock of the test's choosing in the DYNALBLS buffer, and what landed in the
// check records afterwards.

#include "checks/Checks.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/report/Printers.h"
#include "runtime/report/testing/RecordingPrinter.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "runtime/values/Dates.h"
#include "shared/TempDataFolder.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/reports/LabelDefinitionChooser.h"
#include "shared/tags/Tagging.h"

#include <QDir>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace testing_checks {

using rt::testing::MessageDriver;
using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

// One check as the test writes it; what is not said is a sound check of Ann Adams.
struct Check {
    QString first = QStringLiteral("Ann");
    QString last = QStringLiteral("Adams");
    QString done;
    QString x2;
    QString number = QStringLiteral("1001");
    QString transit = QStringLiteral("123456789");
    QString account = QStringLiteral("12345678");
    QString onUs = QStringLiteral("C");
    QString transitSign = QStringLiteral("A");
    QString checkName = QStringLiteral("Ann Adams");
    QString payTo = QStringLiteral("Acme Supply");
    QString payeeAddress = QStringLiteral("9 Mill Road");
    QString payeeCity = QStringLiteral("Tulsa, OK 74103");
    QString bankName = QStringLiteral("First Bank");
    QString x1; // the draft day
    std::int64_t cents = 12345;
    std::int64_t date = 0; // 0: today
    QString memo = QStringLiteral("Order 77");
};

// The check stock a label definition gives: inches, as DYNALBLS holds them.
struct Stock {
    double labelWidth = 8.25, labelHeight = 10.427;
    double left = 0.25, top = 0.055;
    double x = 0, y = 0;

    void fillBuffer() const
    {
        auto inches
            = [](double v) { return rt::Decimal::fromScaled(std::int64_t(std::llround(v * 1000)), 3); };
        data::DYNALBLS.clear();
        data::DYN_LABELNAME.set(u"Check stock");
        data::DYN_PAPERNAME.set(u"1    8.5x11");
        data::DYN_PAPERWIDTH.set(inches(8.5));
        data::DYN_PAPERHEIGHT.set(inches(11));
        data::DYN_LABELWIDTH.set(inches(labelWidth));
        data::DYN_LABELHEIGHT.set(inches(labelHeight));
        data::DYN_LEFTMARGIN.set(inches(left));
        data::DYN_TOPMARGIN.set(inches(top));
        data::DYN_XPRINTADJ.set(inches(x));
        data::DYN_YPRINTADJ.set(inches(y));
    }
};

// A check as stored.
struct Stored {
    QString done, x2, number;
    std::int64_t date = 0;
};

class CheckPrintFixture : public testing_shared::TempDataFolder {
protected:
    // Also between the cases of one test: each run gets a data folder of its own.
    void SetUp() override
    {
        TempDataFolder::SetUp();
        const QString run = QStringLiteral("run%1").arg(++runs);
        ASSERT_TRUE(QDir(folder.path()).mkpath(run));
        rt::setDataFolder(QDir(folder.path()).filePath(run));
        lastId = 0;
        stock = Stock {};
        rt::Printers::instance().reset();
        office = std::make_shared<rt::testing::RecordingPrinter>(QStringLiteral("Office"));
        rt::Printers::instance().add(office);
        ASSERT_TRUE(rt::Printers::instance().select(QStringLiteral("Office")));
        shared::LabelDefinitionChooser previous = shared::setLabelDefinitionChooser([this] {
            stock.fillBuffer();
            data::globals().SharedResponse = shared::Completed;
        });
        if (runs == 1)
            previousChooser = std::move(previous);
    }
    void TearDown() override
    {
        shared::setLabelDefinitionChooser(std::move(previousChooser));
        rt::Printers::instance().reset();
        TempDataFolder::TearDown();
    }

    // Adds the checks to CHECKS (BLANK with `blank`), check ids from 1; their record numbers.
    std::vector<std::int32_t> addChecks(const std::vector<Check>& checks, bool blank = false)
    {
        rt::DataFile& file = blank ? data::BLANK : data::CHECKS;
        auto f = [&file](rt::FieldRef che) { return rt::FieldRef { &file, che.index }; };
        using namespace data;
        std::vector<std::int32_t> records;
        file.create();
        EXPECT_TRUE(file.open());
        for (const Check& c : checks) {
            file.clear();
            f(CHE_CHECKID).set(std::int64_t(++lastId));
            f(CHE_FIRSTNAME).set(c.first);
            f(CHE_LASTNAME).set(c.last);
            f(CHE_CHECKNAME).set(c.checkName);
            f(CHE_ADDRESS).set(u"12 Elm Street");
            f(CHE_CITY).set(u"Dallas");
            f(CHE_STATE).set(u"TX");
            f(CHE_ZIP).set(u"75201");
            f(CHE_PHONE).set(u"2145550123");
            f(CHE_BANKNAME).set(c.bankName);
            f(CHE_BANKADDRESS).set(u"1 Main Street");
            f(CHE_BANKCITYSTATEZIP).set(u"Dallas, TX 75202");
            f(CHE_FEDNUMBER1).set(u"32-1/1110");
            f(CHE_CHECKNUMBER).set(c.number);
            f(CHE_CHECKDATE).set(c.date ? c.date : std::int64_t(rt::today()));
            f(CHE_PAYTO).set(c.payTo);
            f(CHE_CKADDRESS).set(c.payeeAddress);
            f(CHE_CKCITYSTATEADDRESS).set(c.payeeCity);
            f(CHE_AMOUNT).set(rt::Decimal::fromScaled(c.cents, 2));
            f(CHE_FUNDS).set(u"Payable In U.S. Funds");
            f(CHE_CHECKMEMO).set(c.memo);
            f(CHE_TRANSIT).set(c.transit);
            f(CHE_ACCOUNTNUMBER).set(c.account);
            f(CHE_CKSIGN).set(c.onUs);
            f(CHE_ANSIGN).set(c.transitSign);
            f(CHE_DONE).set(c.done);
            f(CHE_X1).set(c.x1);
            f(CHE_X2).set(c.x2);
            EXPECT_TRUE(file.add());
            records.push_back(std::int32_t(file.recordNumber()));
        }
        EXPECT_TRUE(file.close());
        return records;
    }

    // Every check as stored, by check id (from 1).
    std::map<int, Stored> stored()
    {
        std::map<int, Stored> checks;
        EXPECT_TRUE(data::CHECKS.open());
        data::CHECKS.setOrder(data::CHE_KEYCHECKID);
        while (data::CHECKS.next())
            checks[int(data::CHE_CHECKID.integer())]
                = { data::CHE_DONE.clippedText(), data::CHE_X2.clippedText(),
                      data::CHE_CHECKNUMBER.clippedText(), data::CHE_CHECKDATE.integer() };
        data::CHECKS.close();
        return checks;
    }

    static void tag(int table, const std::vector<std::int32_t>& records)
    {
        for (std::int32_t r : records)
            shared::SetTag_(shared::TagTableNumber(table), shared::RecordPointer(r), QString());
    }

    // Runs the procedure, answering the preview question with No and failing on any other
    // message.
    static void print(void (*procedure)())
    {
        ScriptedUser::run(procedure, [](ScriptedUser& user) {
            answerPreview(user, rt::ButtonNo);
            noFurtherMessage(user);
        });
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
        while (!user.openWindowNames().isEmpty()) {
            if (user.isOpen(QLatin1String(rt::kMessageBoxName)))
                user.fail(QStringLiteral("unexpected message: %1").arg(user.message().text()));
            user.settle();
        }
    }

    // Answers the message that is up with OK; its text.
    static QString acknowledge(ScriptedUser& user)
    {
        MessageDriver m = user.message();
        const QString text = m.text();
        m.answer(rt::ButtonOk);
        return text;
    }

    // The texts of one printed page, in drawing order.
    QStringList texts(int job, int page) const
    {
        QStringList result;
        for (const rt::PageItem& item : office->jobs().at(std::size_t(job)).pages.at(std::size_t(page)).items)
            if (item.kind == rt::PageItemKind::Text)
                result << item.text;
        return result;
    }

    // The places of a text on one printed page, top to bottom.
    std::vector<rt::MilsPoint> placesOf(const QString& text, int job = 0, int page = 0) const
    {
        std::vector<rt::MilsPoint> places;
        for (const rt::PageItem& item : office->jobs().at(std::size_t(job)).pages.at(std::size_t(page)).items)
            if (item.kind == rt::PageItemKind::Text && item.text == text)
                places.push_back(item.rect.topLeft());
        return places;
    }

    std::shared_ptr<rt::testing::RecordingPrinter> office;
    Stock stock;
    int lastId = 0;
    int runs = 0;
    shared::LabelDefinitionChooser previousChooser;
};

inline rt::MilsPoint mils(int x, int y)
{
    return { rt::Mils(x), rt::Mils(y) };
}

} // namespace testing_checks
