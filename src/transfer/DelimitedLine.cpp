/*
 * Cuts delimited records into fields and writes values back in the same quoting. FieldCutter moves
 * pos_ past one field and its comma per call, and sets it to -1 when the record is used up.
 * quoteOpenAtEnd follows the same quoting rules without building any text, so a reader can tell
 * whether a record goes on in the next line. On the writing side appendQuoted does the work for
 * quoted.
 */
#include "transfer/DelimitedLine.h"

#include <algorithm>

namespace transfer {

namespace {

constexpr char16_t kQuote = u'"';
constexpr char16_t kComma = u',';

// The length without trailing blanks; only spaces count as blank, so a tab is kept.
qsizetype lastNonBlank(QStringView s)
{
    qsizetype end = s.size();
    while (end > 0 && s[end - 1] == u' ')
        --end;
    return end;
}

// Where the next c is at or after `from`, or -1. A plain loop: the values between quotes and
// commas are short, shorter than a library search takes to set up.
qsizetype nextOf(char16_t c, QStringView s, qsizetype from)
{
    const char16_t* d = s.utf16();
    for (qsizetype i = from; i < s.size(); ++i)
        if (d[i] == c)
            return i;
    return -1;
}

bool restIsBlank(QStringView s, qsizetype from)
{
    for (qsizetype i = from; i < s.size(); ++i)
        if (s[i] != u' ')
            return false;
    return true;
}

} // namespace

// Returns shape None when no field is left. After "b" in "a,b," atEnd is still false, and only the
// following call finds the blank rest, so callers have to look at the shape too.
CutField FieldCutter::next()
{
    CutField f;
    if (pos_ < 0)
        return f;
    if (restIsBlank(record_, pos_)) {
        pos_ = -1;
        return f;
    }
    const qsizetype end = lastNonBlank(record_);
    qsizetype p = pos_;
    // Only a quote in the field's very first place opens quoting; after a leading blank the field
    // is unquoted and keeps its quotes as text.
    if (record_[p] == kQuote) {
        f.shape = FieldShape::Quoted;
        ++p;
        bool closed = false;
        const QStringView inside = record_.first(end);
        while (p < end) {
            // The text up to the next quote goes in at once.
            const qsizetype q = nextOf(kQuote, inside, p);
            f.text += inside.sliced(p, (q < 0 ? end : q) - p);
            if (q < 0) {
                p = end;
                break;
            }
            p = q;
            // A doubled quote stands for one and the field goes on: "a""b",c gives a"b, and the
            // next field starts at c.
            if (p + 1 < end && record_[p + 1] == kQuote) {
                f.text += kQuote;
                p += 2;
                continue;
            }
            closed = true;
            ++p;
            break;
        }
        if (!closed) {
            // The field has taken the rest of the record, commas included, so nothing is left to
            // cut.
            f.badQuoting = true;
            pos_ = -1;
        } else {
            // Whatever stands between the closing quote and the next comma stays in the field.
            qsizetype comma = nextOf(kComma, record_, p);
            qsizetype stop = comma < 0 ? end : comma;
            // For "ab"x,c the x joins the field, giving abx. Even a blank before the comma counts
            // as bad quoting, but blanks at the record's end do not, since stop is then end.
            if (stop > p) {
                f.badQuoting = true;
                f.text += record_.mid(p, stop - p);
            }
            pos_ = comma < 0 ? -1 : comma + 1;
        }
    } else {
        f.shape = FieldShape::Unquoted;
        qsizetype comma = nextOf(kComma, record_, p);
        if (comma < 0) {
            // Only the last field loses its trailing blanks; one before a comma keeps them.
            f.text = record_.mid(p, end - p).toString();
            pos_ = -1;
        } else {
            f.text = record_.mid(p, comma - p).toString();
            pos_ = comma + 1;
        }
    }
    // Cut after pos_ has been set from the full text, so an overlong value does not disturb the
    // next field.
    if (f.text.size() > MaxFieldCharacters)
        f.text.truncate(MaxFieldCharacters);
    return f;
}

bool quoteOpenAtEnd(QStringView record)
{
    bool fieldStart = true;
    for (qsizetype i = 0; i < record.size(); ++i) {
        const QChar c = record[i];
        if (c == kComma) {
            fieldStart = true;
            continue;
        }
        // A quote later in a field is plain text, as in next(): a"b leaves nothing open, while
        // "a,b does.
        if (c == kQuote && fieldStart) {
            // Inside quotes only the next quote matters: a doubled one stays inside.
            for (;;) {
                i = nextOf(kQuote, record, i + 1);
                if (i < 0)
                    return true;
                if (i + 1 < record.size() && record[i + 1] == kQuote)
                    ++i;
                else
                    break;
            }
        }
        fieldStart = false;
    }
    return false;
}

QString quoted(QStringView value)
{
    QString out;
    out.reserve(value.size() + 2);
    appendQuoted(out, value);
    return out;
}

void appendQuoted(QString& line, QStringView value)
{
    line += kQuote;
    qsizetype from = 0;
    for (qsizetype q = nextOf(kQuote, value, 0); q >= 0; q = nextOf(kQuote, value, from)) {
        // The piece copied includes the quote found, and the line after doubles it: a"b becomes
        // "a""b".
        line += value.sliced(from, q + 1 - from);
        line += kQuote;
        from = q + 1;
    }
    line += value.sliced(from);
    line += kQuote;
}

QString headerName(QStringView name)
{
    QString out = name.toString();
    // A name without "[" is returned as it is, even with a comma in it; X[1,2] becomes X_1_2 and a
    // blank.
    if (!out.contains(u'['))
        return out;
    out.replace(u',', u'_').replace(u'[', u'_').replace(u']', u' ');
    return out;
}

} // namespace transfer
