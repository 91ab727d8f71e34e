#pragma once
// A data folder of the test's own with a few contacts, ways to run a search form with the
// scripted user, and what the search left: its answer and the tags on disk.

#include "contacts/Contacts.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "runtime/values/Dates.h"
#include "shared/procedure/HeldFiles.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/search/SearchSteps.h"
#include "shared/tags/Tagging.h"
#include "shared/TempDataFolder.h"

#include <QStringList>
#include <functional>
#include <map>

namespace testing_contacts {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;
using testing_search::beginSearch;
using testing_search::chooseMatchType;

// One contact; blank fields stay blank.
struct Contact {
    const char* firstName;
    const char* lastName = "";
    const char* contDate = "";
    const char* followUp = "";
    const char* notes = ""; // MAI:APPOINTMENTNOTES
    rt::DayNumber appointmentDate = 0;
    const char* am = "";
};

class ContactSearchFixture : public testing_shared::TempDataFolder {
protected:
    void SetUp() override
    {
        TempDataFolder::SetUp();
        shared::setCurrentTagUser(0);
        shared::tagCountCache() = {};
    }
    void TearDown() override
    {
        contacts::setMailRecordForm({});
        contacts::setContactsRecordForm({});
        contacts::setAppointmentsRecordForm({});
        TempDataFolder::TearDown();
    }

    void addContacts(const std::vector<Contact>& contacts)
    {
        ASSERT_TRUE(data::MAIL.create() && data::MAIL.open());
        for (const Contact& c : contacts) {
            data::MAIL.clear();
            data::MAI_FIRSTNAME.set(QString::fromUtf8(c.firstName));
            data::MAI_LASTNAME.set(QString::fromUtf8(c.lastName));
            data::MAI_CONTDATE.set(QString::fromUtf8(c.contDate));
            data::MAI_FOLLOWUP.set(QString::fromUtf8(c.followUp));
            data::MAI_APPOINTMENTNOTES.set(QString::fromUtf8(c.notes));
            if (c.appointmentDate)
                data::MAI_APPOINTMENTDATE.set(QString::number(c.appointmentDate));
            data::MAI_AM.set(QString::fromUtf8(c.am));
            ASSERT_TRUE(data::MAIL.add());
            names_[data::MAIL.recordNumber()] = QString::fromUtf8(c.firstName);
        }
        ASSERT_TRUE(data::MAIL.close());
    }

    // Runs a search form with that request; keeps its answer.
    void runSearch(
        const std::function<void()>& form, std::int32_t request, const ScriptedUser::Script& script)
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

    // Tags a contact by first name, as a list would have.
    void tag(shared::TagTableNumber table, const QString& firstName)
    {
        for (const auto& [pointer, name] : names_)
            if (name == firstName) {
                shared::HeldFiles held;
                held.acquire(data::TAGFILE);
                shared::SetTag_(table, shared::RecordPointer(pointer), name);
                held.releaseAll();
                return;
            }
        FAIL() << "no contact " << firstName.toStdString();
    }

    // The first names of the contacts tagged in the table, each with its tag value, sorted.
    QStringList tagged(shared::TagTableNumber table)
    {
        QStringList out;
        data::TAGFILE.create();
        EXPECT_TRUE(data::TAGFILE.open());
        data::TAGFILE.setOrder();
        while (data::TAGFILE.next())
            if (data::TF__TBL.integer() == table)
                out << names_[data::TF__PTR.integer()] + u'=' + data::TF__VAL.text().trimmed();
        data::TAGFILE.close();
        out.sort();
        return out;
    }

    std::int32_t response = -99;

private:
    std::map<rt::RecordNumber, QString> names_;
};

} // namespace testing_contacts
