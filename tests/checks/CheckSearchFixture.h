#pragma once
// A data folder of the test's own with a few checks, ways to run a search form with the
// scripted user, and what the search left: its answer, the tags and the drafts on disk.

#include "checks/Checks.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/search/SearchSteps.h"
#include "shared/tags/Tagging.h"
#include "shared/TempDataFolder.h"

#include <QStringList>
#include <functional>

namespace testing_checks {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;
using testing_search::beginSearch;
using testing_search::chooseMatchType;

inline const QString kCheckSearch = QStringLiteral("SEARCHCHECKS$QUICKWINDOW");
inline const QString kDraftSearch = QStringLiteral("SEARCHCHECKS1$FORMWINDOW");

// One check; its check id is its place in the list, from 1.
struct Check {
    const char* lastName;
    const char* draftDay = ""; // CHE:X1
};

class CheckSearchFixture : public testing_shared::TempDataFolder {
protected:
    void SetUp() override
    {
        TempDataFolder::SetUp();
        shared::setCurrentTagUser(0);
        shared::tagCountCache() = {};
    }
    void TearDown() override
    {
        checks::setChecksRecordForm({});
        TempDataFolder::TearDown();
    }

    void addChecks(const std::vector<Check>& list)
    {
        ASSERT_TRUE(data::CHECKS.create() && data::CHECKS.open());
        int id = 0;
        for (const Check& c : list) {
            data::CHECKS.clear();
            data::CHE_CHECKID.set(++id);
            data::CHE_LASTNAME.set(QString::fromUtf8(c.lastName));
            data::CHE_X1.set(QString::fromUtf8(c.draftDay));
            ASSERT_TRUE(data::CHECKS.add());
        }
        ASSERT_TRUE(data::CHECKS.close());
    }

    // Runs a search form with that request; keeps its answer.
    void runForm(const std::function<void()>& form, std::int32_t request, const ScriptedUser::Script& script)
    {
        ScriptedUser::run(
            [&] {
                data::globals().SharedRequest = request;
                data::globals().SharedResponse = 0;
                form();
                response = data::globals().SharedResponse;
            },
            script);
    }

    // "last name=tag value" of every check tagged in the table, sorted.
    QStringList tagged(shared::TagTableNumber table)
    {
        QStringList out;
        data::TAGFILE.create();
        EXPECT_TRUE(data::TAGFILE.open());
        EXPECT_TRUE(data::CHECKS.open());
        data::TAGFILE.setOrder();
        while (data::TAGFILE.next()) {
            if (data::TF__TBL.integer() != table)
                continue;
            EXPECT_TRUE(data::CHECKS.get(rt::RecordNumber(data::TF__PTR.integer())));
            out << data::CHE_LASTNAME.text().trimmed() + u'=' + data::TF__VAL.text().trimmed();
        }
        data::CHECKS.close();
        data::TAGFILE.close();
        out.sort();
        return out;
    }

    // The draft day of every check, in check-id order.
    QStringList draftDays()
    {
        QStringList days;
        EXPECT_TRUE(data::CHECKS.open());
        data::CHECKS.setOrder(data::CHE_KEYCHECKID);
        while (data::CHECKS.next())
            days << data::CHE_X1.text().trimmed();
        data::CHECKS.close();
        return days;
    }

    std::int32_t response = -99;
};

} // namespace testing_checks
