#include "transfer/DelimitedLine.h"

#include <algorithm>

namespace transfer {

namespace {

constexpr char16_t kQuote = u'"';
constexpr char16_t kComma = u',';

qsizetype lastNonBlank(QStringView s)
{
    qsizetype end = s.size();
    while (end > 0 && s[end - 1] == u' ')
        --end;
    return end;
}

bool restIsBlank(QStringView s, qsizetype from)
{
    for (qsizetype i = from; i < s.size(); ++i)
        if (s[i] != u' ')
            return false;
    return true;
}

} // namespace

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
    if (record_[p] == kQuote) {
        f.shape = FieldShape::Quoted;
        ++p;
        bool closed = false;
        while (p < end) {
            const QChar c = record_[p];
            if (c == kQuote) {
                if (p + 1 < end && record_[p + 1] == kQuote) {
                    f.text += kQuote;
                    p += 2;
                    continue;
                }
                closed = true;
                ++p;
                break;
            }
            f.text += c;
            ++p;
        }
        if (!closed) {
            f.badQuoting = true;
            pos_ = -1;
        } else {
            // Whatever stands between the closing quote and the next comma stays in the field.
            qsizetype comma = record_.indexOf(kComma, p);
            qsizetype stop = comma < 0 ? end : comma;
            if (stop > p) {
                f.badQuoting = true;
                f.text += record_.mid(p, stop - p);
            }
            pos_ = comma < 0 ? -1 : comma + 1;
        }
    } else {
        f.shape = FieldShape::Unquoted;
        qsizetype comma = record_.indexOf(kComma, p);
        if (comma < 0) {
            f.text = record_.mid(p, end - p).toString();
            pos_ = -1;
        } else {
            f.text = record_.mid(p, comma - p).toString();
            pos_ = comma + 1;
        }
    }
    if (f.text.size() > MaxFieldCharacters)
        f.text.truncate(MaxFieldCharacters);
    return f;
}

bool quoteOpenAtEnd(QStringView record)
{
    bool inQuotes = false;
    bool fieldStart = true;
    for (qsizetype i = 0; i < record.size(); ++i) {
        const QChar c = record[i];
        if (inQuotes) {
            if (c == kQuote) {
                if (i + 1 < record.size() && record[i + 1] == kQuote)
                    ++i;
                else
                    inQuotes = false;
            }
        } else if (c == kComma) {
            fieldStart = true;
            continue;
        } else if (c == kQuote && fieldStart) {
            inQuotes = true;
        }
        fieldStart = false;
    }
    return inQuotes;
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
    for (qsizetype q = value.indexOf(kQuote); q >= 0; q = value.indexOf(kQuote, from)) {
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
    if (!out.contains(u'['))
        return out;
    out.replace(u',', u'_').replace(u'[', u'_').replace(u']', u' ');
    return out;
}

} // namespace transfer
