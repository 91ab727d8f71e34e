#pragma once
// Contacts in a MAIL file of the test's own, added by the fields a test cares about.

#include "shared/TempDataFolder.h"

#include "data/Catalogue.h"
#include "runtime/values/Decimal.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace testing_contacts {

struct Contact {
    QString first;
    QString last;
    QString city = QStringLiteral("Dallas");
    QString zip = QStringLiteral("75201");
    std::int64_t home = 0;
    std::int64_t fax = 0;
    QString bank = {}; // a field no list shows
    QString followUp = {};
    QString am = {};
    QString pm = {};
};

class ContactFixture : public testing_shared::TempDataFolder {
protected:
    // Adds the contacts in the given order; their record numbers, in the same order.
    std::vector<std::int32_t> addContacts(const std::vector<Contact>& contacts)
    {
        std::vector<std::int32_t> numbers;
        if (!created_) {
            EXPECT_TRUE(data::MAIL.create());
        }
        created_ = true;
        EXPECT_TRUE(data::MAIL.open());
        for (const Contact& c : contacts) {
            data::MAIL.clear();
            data::MAI_FIRSTNAME.set(c.first);
            data::MAI_LASTNAME.set(c.last);
            data::MAI_CITY.set(c.city);
            data::MAI_ZIP.set(c.zip);
            data::MAI_HOMEPHONE.set(rt::Decimal::fromInt(c.home));
            data::MAI_FAX.set(rt::Decimal::fromInt(c.fax));
            data::MAI_PHONE1.set(u"Home");
            data::MAI_PHONE3.set(u"Fax");
            data::MAI_BANKNAME.set(c.bank);
            data::MAI_FOLLOWUP.set(c.followUp);
            data::MAI_AM.set(c.am);
            data::MAI_PM.set(c.pm);
            EXPECT_TRUE(data::MAIL.add());
            numbers.push_back(std::int32_t(data::MAIL.recordNumber()));
        }
        EXPECT_TRUE(data::MAIL.close());
        return numbers;
    }

private:
    bool created_ = false;
};

} // namespace testing_contacts
