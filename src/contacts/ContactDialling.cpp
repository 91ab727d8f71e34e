/*
 * Makes the three telephone numbers in the MAIL buffer into texts and hands them to DIAL_ with
 * their kinds and an optional prefix. dialRequestForContact reads the buffer, dialText lays out
 * each number and dialContact passes the result on, so the buffer must already hold the contact to
 * be rung.
 */
#include "contacts/ContactDialling.h"

#include "contacts/Contacts.h"
#include "data/Catalogue.h"
#include "runtime/values/Picture.h"

namespace contacts {

namespace {

QString through(const char* picture, std::int64_t number)
{
    // A picture that does not parse gives an empty text instead of an error.
    const std::optional<rt::Picture> p = rt::Picture::parse(QString::fromLatin1(picture));
    return p ? p->format(number) : QString();
}

} // namespace

QString dialText(const rt::Decimal& number, bool withAreaCode)
{
    constexpr std::int64_t lowestTenDigits = 10'000'000;
    constexpr std::int64_t highestTenDigits = 9'999'999'999;
    std::int64_t v = number.truncated();
    // The remainder drops the area code: 5551234567 becomes 1234567 and takes the seven-digit
    // picture, while 5550001234 becomes 1234 and takes the shortest one.
    if (!withAreaCode && v >= lowestTenDigits && v <= highestTenDigits)
        v %= 10'000'000;
    // A negative value, or one above ten digits, fits no picture and stays plain digits.
    QString text;
    if (v >= 0 && v <= 9'999)
        text = through("@P<<<#Pb", v);
    else if (v >= 10'000 && v <= 9'999'999)
        text = through("@P<<#-####Pb", v);
    else if (v >= lowestTenDigits && v <= highestTenDigits)
        text = through("@P(<<<) ###-####Pb", v);
    else
        text = QString::number(v);
    // The dialler joins the texts without their trailing blanks; a zero number is left empty.
    while (text.endsWith(u' '))
        text.chop(1);
    return text.left(20);
}

DialRequest dialRequestForContact()
{
    const bool withAreaCode = !data::MAI_CHECK4.text().trimmed().isEmpty();
    DialRequest r;
    r.numbers = { dialText(data::MAI_HOMEPHONE.decimal(), withAreaCode),
        dialText(data::MAI_WORKPHONE.decimal(), withAreaCode), dialText(data::MAI_CELLPHONE.decimal(), withAreaCode) };
    r.labels = { data::MAI_PHONE1.text(), data::MAI_PHONE2.text(), data::MAI_PHONE4.text() };
    if (!data::MAI_CHECK3.text().trimmed().isEmpty())
        r.prefix = QStringLiteral("1-");
    return r;
}

void dialContact()
{
    const DialRequest r = dialRequestForContact();
    DIAL_(r.numbers[0], r.numbers[1], r.numbers[2], r.labels[0], r.labels[1], r.labels[2], r.prefix, QString());
}

} // namespace contacts
