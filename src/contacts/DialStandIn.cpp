// Stand-in until the modem dialler lands; removed then.
#include "contacts/Contacts.h"

namespace contacts {

std::uint8_t DIAL_(const QString&, const QString&, const QString&, const QString&, const QString&,
    const QString&, const QString&, const QString&)
{
    return 0;
}

} // namespace contacts
