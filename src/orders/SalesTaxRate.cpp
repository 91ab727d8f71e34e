#include "orders/SalesTaxRate.h"

#include "runtime/storage/DataFile.h"

namespace orders {

namespace {

constexpr int kDigits = 5;
constexpr int kStoredPlaces = 4;

} // namespace

QString rateText(const rt::Decimal& rate)
{
    const std::int64_t shown = rate.rounded(kDigits).toScaled(kDigits);
    return QStringLiteral(".") + QString::number(shown < 0 ? -shown : shown).rightJustified(kDigits, u'0');
}

bool isFractionOfOne(const rt::Decimal& rate)
{
    return rate < rt::Decimal::fromInt(1);
}

std::optional<rt::Decimal> readRate(const QString& typed)
{
    QString digits = typed.trimmed();
    if (digits.startsWith(u'.'))
        digits.remove(0, 1);
    digits = digits.trimmed();
    if (digits.size() > kDigits)
        return std::nullopt;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    digits = digits.leftJustified(kDigits, u'0');
    return rt::Decimal::fromScaled(digits.toLongLong(), kDigits).rounded(kStoredPlaces);
}

rt::BindingPtr bindRate(rt::FieldRef rate, EntryRefusalsPtr refusals)
{
    rt::RecordBuffer* buffer = &rate.file->buffer();
    const int index = rate.index;
    rt::BindingFunctions f;
    f.name = rate.name();
    f.width = kDigits + 1;
    f.display = [buffer, index] { return rateText(std::get<rt::Decimal>(buffer->value(index))); };
    f.accept = [buffer, index, refusals](const QString& typed) {
        const std::optional<rt::Decimal> read = readRate(typed);
        if (!read)
            return false;
        if (!isFractionOfOne(*read)) {
            refusals->note(QStringLiteral("Sales Tax"),
                QStringLiteral("The sales tax rate must be less than 1.  Enter .06500 for 6.5%."));
            return false;
        }
        buffer->assign(index, *read);
        return true;
    };
    return rt::bindFunctions(std::move(f));
}

} // namespace orders
