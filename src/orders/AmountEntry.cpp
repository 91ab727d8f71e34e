/*
 * Builds the bindings that connect order amounts to their entries. bindAmount first reads the
 * typed text into a scratch value, checks it against the field, and only then assigns it to the
 * record buffer. bindAmountText converts between number text in the buffer and the decimal that
 * the picture shows.
 */
#include "orders/AmountEntry.h"

#include "orders/OrderFigures.h"
#include "runtime/storage/DataFile.h"
#include "runtime/ui/PictureBinding.h"
#include "shared/procedure/FieldBinding.h"

#include <optional>

namespace orders {

namespace {

// What the picture reads from the typed text, without storing it anywhere.
std::optional<rt::Decimal> readThrough(const QString& picture, const QString& typed)
{
    // The binding writes into this local value, so it is used and dropped within the function.
    rt::Value read = rt::Decimal();
    if (!rt::bindPicture(read, QString(), picture)->accept(typed))
        return std::nullopt;
    return std::get<rt::Decimal>(read);
}

} // namespace

rt::BindingPtr bindAmount(rt::FieldRef field, const QString& picture, EntryRefusalsPtr refusals)
{
    rt::BindingPtr shown = shared::bindField(field, picture);
    rt::RecordBuffer* buffer = &field.file->buffer();
    rt::BindingFunctions f;
    f.name = shown->name();
    f.width = shown->width();
    f.display = [shown] { return shown->display(); };
    f.accept = [buffer, field, picture, refusals](const QString& typed) {
        const std::optional<rt::Decimal> amount = readThrough(picture, typed);
        if (!amount)
            return false;
        // A quantity of 300 for a byte field passes the picture but fails here: the refusal is
        // noted and the buffer is left alone. Text the picture cannot read is refused above
        // without a note.
        if (!fitsField(*amount, field.decl())) {
            refusals->note(overflowCaption(), overflowText(amountName(field)));
            return false;
        }
        buffer->assign(field.index, *amount);
        return true;
    };
    return rt::bindFunctions(std::move(f));
}

rt::BindingPtr bindAmountText(rt::FieldRef field, const QString& picture)
{
    rt::RecordBuffer* buffer = &field.file->buffer();
    const int index = field.index;
    rt::ValueAccess access;
    access.get = [buffer, index] { return rt::Value(amountOfText(std::get<QString>(buffer->value(index)))); };
    access.set = [buffer, index](const rt::Value& v) {
        // The value may arrive as a decimal or as text; either way plain number text is stored,
        // without the picture's formatting.
        const rt::Decimal amount = std::holds_alternative<rt::Decimal>(v)
            ? std::get<rt::Decimal>(v)
            : amountOfText(std::get<QString>(v));
        buffer->assign(index, plainNumberText(amount));
    };
    return rt::bindPicture(field.name(), picture, std::move(access));
}

} // namespace orders
