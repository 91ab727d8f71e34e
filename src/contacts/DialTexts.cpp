/*
 * Turns the telephone fields of the current MAIL buffer into the texts handed to DIAL_.
 * dialContact collects them through dialTextsOfContact, and dialText shapes each number by its
 * size. No record is read here, so the wanted contact must be in the buffer before the call.
 */
#include "contacts/DialTexts.h"

#include "contacts/Contacts.h"
#include "data/Catalogue.h"
#include "runtime/values/Picture.h"

namespace contacts {

namespace {

constexpr std::int64_t kLocalLow = 10'000; // the first number with an exchange
constexpr std::int64_t kAreaLow = 10'000'000; // the first with an area code
constexpr std::int64_t kAreaHigh = 9'999'999'999;

QString formatted(const char* picture, std::int64_t number)
{
    return rt::Picture::parse(QString::fromLatin1(picture))->format(number);
}

bool marked(rt::FieldRef mark)
{
    return !mark.clippedText().trimmed().isEmpty();
}

} // namespace

QString dialText(std::int64_t number, bool dialAreaCode)
{
    std::int64_t v = number;
    // The remainder keeps the last seven digits: 2125551234 becomes 5551234 and leaves as
    // "555-1234". This must come before the size tests, which pick the picture from the shortened
    // number.
    if (!dialAreaCode && v >= kAreaLow && v <= kAreaHigh)
        v %= kAreaLow;
    if (v >= 0 && v < kLocalLow)
        return formatted("@P<<<#Pb", v);
    if (v >= kLocalLow && v < kAreaLow)
        return formatted("@P<<#-####Pb", v);
    if (v >= kAreaLow && v <= kAreaHigh)
        return formatted("@P(<<<) ###-####Pb", v);
    // Negative numbers also end here.
    return QString::number(v);
}

DialTexts dialTextsOfContact()
{
    using namespace data;
    const bool areaCode = marked(MAI_CHECK4);
    return {
        dialText(MAI_HOMEPHONE.integer(), areaCode),
        dialText(MAI_WORKPHONE.integer(), areaCode),
        dialText(MAI_CELLPHONE.integer(), areaCode),
        MAI_PHONE1.text(),
        MAI_PHONE2.text(),
        MAI_PHONE4.text(),
        marked(MAI_CHECK3) ? QStringLiteral("1-") : QString(),
    };
}

void dialContact()
{
    const DialTexts t = dialTextsOfContact();
    DIAL_(t.number1, t.number2, t.number3, t.label1, t.label2, t.label3, t.prefix, QString());
}

} // namespace contacts
