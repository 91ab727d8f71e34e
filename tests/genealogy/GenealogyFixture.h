#pragma once
// A sales organisation in a MAIL file of the test's own: contacts by name, sponsor, level and
// entry date, with the awkward cases a free-text sponsor allows (sponsors differing in case, a
// sponsor cycle, a self-sponsor, level 0 with and without a sponsor or date), and ways to read
// back what landed in the files.

#include "shared/TempDataFolder.h"

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "runtime/values/Dates.h"
#include "runtime/values/Decimal.h"
#include "shared/procedure/HeldFiles.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/tags/Tagging.h"

#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace testing_genealogy {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

struct Member {
    QString first;
    QString last;
    QString sponsor;
    int level = 0;
    rt::DayNumber date = 0;
    QString state = QStringLiteral("TX");
    std::int64_t home = 0;
    QString city = QStringLiteral("Dallas");
};

inline rt::DayNumber day(int y, int m, int d)
{
    return rt::dateFromYmd(y, m, d);
}

// The organisation most tests work on.
inline std::vector<Member> organisation()
{
    return {
        { "Ann", "Adams", "", 1, day(2020, 1, 5), "TX", 5551234567 },
        { "Bob", "Brown", "Ann", 2, day(2021, 3, 1), "OK" },
        { "Cal", "Clark", "ann", 2, day(2020, 6, 1), "NM" }, // the same sponsor in lower case
        { "Dee", "Dunn", "Eve", 3, day(2021, 1, 1) }, // Dee and Eve sponsor each other
        { "Eve", "Evans", "Dee", 3, day(2021, 2, 1) },
        { "Fay", "Fox", "Fay", 5, day(2022, 2, 2) }, // her own sponsor
        { "Gus", "Gray", "", 0, 0 }, // in no genealogy order
        { "Hal", "Hill", "Ann", 0, day(2022, 5, 5) }, // a sponsor but no level
        { "Ivy", "Irwin", "", 0, day(2019, 9, 9) }, // an entry date only
    };
}

// A sponsor chain as deep as given, each link sponsored by the one before.
inline std::vector<Member> chain(int depth)
{
    std::vector<Member> links;
    for (int level = 1; level <= depth; ++level)
        links.push_back({ QStringLiteral("Link%1").arg(level, 2, 10, QLatin1Char('0')), QStringLiteral("Chain"),
            level == 1 ? QString() : QStringLiteral("Link%1").arg(level - 1, 2, 10, QLatin1Char('0')), level,
            day(2020, 1, level) });
    return links;
}

class GenealogyFixture : public testing_shared::TempDataFolder {
protected:
    void SetUp() override
    {
        TempDataFolder::SetUp();
        shared::setCurrentTagUser(0);
        shared::tagCountCache() = {};
    }

    void addMembers(const std::vector<Member>& members)
    {
        if (!created_) {
            ASSERT_TRUE(data::MAIL.create());
        }
        created_ = true;
        ASSERT_TRUE(data::MAIL.open());
        for (const Member& m : members) {
            data::MAIL.clear();
            data::MAI_FIRSTNAME.set(m.first);
            data::MAI_LASTNAME.set(m.last);
            data::MAI_SPONSOR.set(m.sponsor);
            data::MAI_LEVEL.set(std::int64_t(m.level));
            data::MAI_DATE.set(std::int64_t(m.date));
            data::MAI_STATE.set(m.state);
            data::MAI_CITY.set(m.city);
            data::MAI_HOMEPHONE.set(rt::Decimal::fromInt(m.home));
            data::MAI_PHONE1.set(u"Home");
            ASSERT_TRUE(data::MAIL.add());
            numbers_[m.first] = data::MAIL.recordNumber();
        }
        ASSERT_TRUE(data::MAIL.close());
    }

    rt::RecordNumber numberOf(const QString& first) const { return numbers_.at(first); }

    void tag(const QStringList& firsts)
    {
        shared::HeldFiles held;
        held.acquire(data::TAGFILE);
        for (const QString& f : firsts)
            shared::SetTag_(4, shared::RecordPointer(numberOf(f)), f);
        held.releaseAll();
    }

    // The first names tagged in the genealogy's table, sorted.
    QStringList tagged()
    {
        QStringList out;
        data::TAGFILE.create();
        EXPECT_TRUE(data::TAGFILE.open());
        data::TAGFILE.setOrder();
        while (data::TAGFILE.next())
            if (data::TF__TBL.integer() == 4)
                for (const auto& [first, n] : numbers_)
                    if (n == data::TF__PTR.integer())
                        out << first;
        data::TAGFILE.close();
        out.sort();
        return out;
    }

    // Every contact's "first last sponsor level", in record order.
    QStringList stored()
    {
        QStringList out;
        EXPECT_TRUE(data::MAIL.open());
        data::MAIL.setOrder();
        while (data::MAIL.next())
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(data::MAI_FIRSTNAME.clippedText(), data::MAI_LASTNAME.clippedText(),
                           data::MAI_SPONSOR.clippedText())
                       .arg(data::MAI_LEVEL.integer());
        data::MAIL.close();
        return out;
    }

    // Runs a procedure with that request; keeps its answer.
    void run(const std::function<void()>& procedure, std::int32_t request, const ScriptedUser::Script& script)
    {
        ScriptedUser::run(
            [&] {
                data::globals().SharedRequest = request;
                data::globals().SharedResponse = 0;
                procedure();
                response = data::globals().SharedResponse;
            },
            script);
    }

    // The trimmed cells of a list row.
    static QStringList row(WindowDriver& w, int list, int r)
    {
        QStringList cells = w.window().row(list, r);
        for (QString& c : cells)
            c = c.trimmed();
        return cells;
    }

    // One column of every row of the list.
    static QStringList column(WindowDriver& w, int list, int c)
    {
        QStringList out;
        for (int r = 1; r <= w.window().rowCount(list); ++r)
            out << row(w, list, r).value(c);
        return out;
    }

    std::int32_t response = -99;

private:
    bool created_ = false;
    std::map<QString, rt::RecordNumber> numbers_;
};

} // namespace testing_genealogy
