#include "runtime/storage/RecordBuffer.h"

#include "runtime/values/FixedString.h"

namespace rt {

namespace {

std::int64_t powerOfTen(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The text cut at width characters (code points, never half a surrogate pair), without
// trailing spaces: strings are held clipped and padded when read.
QString cutClipped(QStringView text, int width)
{
    if (text.size() > width) {
        qsizetype units = 0;
        for (int chars = 0; chars < width && units < text.size(); ++chars)
            units += (text[units].isHighSurrogate() && units + 1 < text.size()
                         && text[units + 1].isLowSurrogate())
                ? 2
                : 1;
        text = text.left(units);
    }
    return clip(text).toString();
}

} // namespace

RecordBuffer::RecordBuffer(const FileDecl& decl)
    : decl_(&decl)
    , slots_(decl.fields.size() + decl.memos.size())
    , blobs_(decl.memos.size())
{
}

QString RecordBuffer::text(int field) const
{
    const FieldDecl& f = decl_->fields[field];
    if (f.isString())
        return fitToWidth(slots_[field].text, f.size);
    return decimal(field).toText();
}

QString RecordBuffer::clippedText(int field) const
{
    if (decl_->fields[field].isString())
        return slots_[field].text;
    return decimal(field).toText();
}

Decimal RecordBuffer::decimal(int field) const
{
    const FieldDecl& f = decl_->fields[field];
    switch (f.kind) {
    case FieldKind::String:
        return Decimal::fromText(slots_[field].text);
    case FieldKind::Decimal:
        return Decimal::fromScaled(slots_[field].number, f.places);
    default:
        return Decimal::fromInt(slots_[field].number);
    }
}

std::int64_t RecordBuffer::integer(int field) const
{
    const FieldDecl& f = decl_->fields[field];
    switch (f.kind) {
    case FieldKind::String:
        return Decimal::fromText(slots_[field].text).truncated();
    case FieldKind::Decimal:
        return slots_[field].number / powerOfTen(f.places);
    default:
        return slots_[field].number;
    }
}

Value RecordBuffer::value(int field) const
{
    if (decl_->fields[field].isString())
        return Value(text(field));
    return Value(decimal(field));
}

void RecordBuffer::set(int field, QStringView text)
{
    const FieldDecl& f = decl_->fields[field];
    if (f.isString())
        slots_[field].text = cutClipped(text, f.size);
    else
        set(field, Decimal::fromText(text));
}

void RecordBuffer::set(int field, const Decimal& number)
{
    const FieldDecl& f = decl_->fields[field];
    switch (f.kind) {
    case FieldKind::String:
        set(field, QStringView(number.toText()));
        return;
    case FieldKind::Decimal:
        slots_[field].number = number.fitted(f.size, f.places).toScaled(f.places);
        return;
    case FieldKind::Byte:
        slots_[field].number = number.toByte();
        return;
    case FieldKind::Short:
        slots_[field].number = number.toShort();
        return;
    case FieldKind::Long:
        slots_[field].number = number.toLong();
        return;
    }
}

void RecordBuffer::set(int field, std::int64_t number)
{
    const FieldDecl& f = decl_->fields[field];
    if (f.isString())
        set(field, QStringView(QString::number(number)));
    else if (f.kind == FieldKind::Decimal)
        set(field, Decimal::fromInt(number));
    else
        setScaled(field, number);
}

void RecordBuffer::assign(int field, const Value& v)
{
    if (const auto* d = std::get_if<Decimal>(&v))
        set(field, *d);
    else
        set(field, QStringView(std::get<QString>(v)));
}

void RecordBuffer::setScaled(int field, std::int64_t v)
{
    const FieldDecl& f = decl_->fields[field];
    switch (f.kind) {
    case FieldKind::String:
        break;
    // As a store does: the digits beyond the declared ones are dropped.
    case FieldKind::Decimal:
        slots_[field].number = v % powerOfTen(f.size);
        break;
    // The integer kinds keep their low bits, as a binary field of that size would.
    case FieldKind::Byte:
        slots_[field].number = std::uint8_t(v);
        break;
    case FieldKind::Short:
        slots_[field].number = std::int16_t(v);
        break;
    case FieldKind::Long:
        slots_[field].number = std::int32_t(v);
        break;
    }
}

void RecordBuffer::clearField(int field)
{
    slots_[field].text.clear();
    slots_[field].number = 0;
}

bool RecordBuffer::isBlank(int field) const
{
    return decl_->fields[field].isString() ? slots_[field].text.isEmpty() : slots_[field].number == 0;
}

QString RecordBuffer::memo(int number) const
{
    return fitToWidth(slots_[decl_->fields.size() + number - 1].text, decl_->memos[number - 1].size);
}

void RecordBuffer::setMemo(int number, QStringView text)
{
    slots_[decl_->fields.size() + number - 1].text = cutClipped(text, decl_->memos[number - 1].size);
}

void RecordBuffer::clear()
{
    for (Slot& s : slots_) {
        s.text.clear();
        s.number = 0;
    }
    for (Blob& b : blobs_)
        b = Blob { QByteArray(), true, true };
}

bool RecordBuffer::operator==(const RecordBuffer& other) const
{
    if (decl_ != other.decl_)
        return false;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].number != other.slots_[i].number || slots_[i].text != other.slots_[i].text)
            return false;
    return true;
}

} // namespace rt
