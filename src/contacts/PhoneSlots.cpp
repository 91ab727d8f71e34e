/*
 * Ties each of the five telephone slots to its fields in the MAIL record, and builds the list of
 * kinds that a slot offers.
 */
#include "contacts/PhoneSlots.h"

#include "data/Catalogue.h"

namespace contacts {

namespace {

const std::array<const char16_t*, 7> kPhoneKinds { u"Home Phone", u"Work Phone", u"Fax", u"Cell Phone",
    u"Beeper", u"Data", u"Voice Mail" };

} // namespace

const std::array<PhoneSlot, 5>& phoneSlots()
{
    using namespace data;
    static const std::array<PhoneSlot, 5> table { {
        { MAI_PHONE1, MAI_HOMEPHONE, MAI_EXT1 },
        { MAI_PHONE2, MAI_WORKPHONE, MAI_EXT2 },
        { MAI_PHONE3, MAI_FAX, MAI_EXT3 },
        { MAI_PHONE4, MAI_CELLPHONE, MAI_EXT4 },
        { MAI_PHONE5, MAI_BEEPER, MAI_EXT5 },
    } };
    return table;
}

QStringList phoneKindsFrom(std::size_t first)
{
    QStringList kinds;
    // The remainder wraps the index round: from 2 the list runs Fax, Cell Phone, Beeper, Data,
    // Voice Mail, Home Phone, Work Phone.
    for (std::size_t i = 0; i < kPhoneKinds.size(); ++i)
        kinds << QString::fromUtf16(kPhoneKinds[(first + i) % kPhoneKinds.size()]);
    return kinds;
}

} // namespace contacts
