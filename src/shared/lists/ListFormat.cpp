#include "shared/lists/ListFormat.h"

#include <stdexcept>

namespace shared {

namespace {

class FormatReader {
public:
    explicit FormatReader(QStringView text)
        : text_(text)
    {
    }

    bool atEnd() const { return at_ >= text_.size(); }
    QChar peek() const { return atEnd() ? QChar() : text_[at_]; }

    [[noreturn]] void fail(const char* what) const
    {
        throw std::invalid_argument(QStringLiteral("list format \"%1\": %2 at character %3")
                                        .arg(text_.toString(), QLatin1String(what))
                                        .arg(at_ + 1)
                                        .toStdString());
    }

    int number()
    {
        const qsizetype from = at_;
        while (!atEnd() && peek().isDigit())
            ++at_;
        if (at_ == from)
            fail("a number is missing");
        return text_.mid(from, at_ - from).toInt();
    }

    // "L", "R", "C" or "D", then an optional "(indent)". A decimal column ("D") lines its
    // points up; every row of a column has the same places, so right alignment does that.
    bool alignment(rt::Align& align, int& indent)
    {
        switch (peek().toUpper().unicode()) {
        case 'L':
            align = rt::Align::Left;
            break;
        case 'R':
        case 'D':
            align = rt::Align::Right;
            break;
        case 'C':
            align = rt::Align::Centre;
            break;
        default:
            return false;
        }
        ++at_;
        if (peek() == u'(') {
            ++at_;
            indent = number();
            if (peek() != u')')
                fail("\")\" is missing");
            ++at_;
        }
        return true;
    }

    // The text up to the next `close`, which is passed over.
    QString until(QChar close)
    {
        const qsizetype end = text_.indexOf(close, at_);
        if (end < 0)
            fail("a closing mark is missing");
        QString inside = text_.mid(at_, end - at_).toString();
        at_ = end + 1;
        return inside;
    }

    ListFormatColumn column()
    {
        ListFormatColumn c;
        c.column.width = number();
        if (!alignment(c.column.align, c.column.indent))
            fail("an alignment is missing");
        for (bool more = true; more && !atEnd();) {
            switch (peek().toUpper().unicode()) {
            case '|':
                c.column.rightBorder = true;
                ++at_;
                break;
            case 'M':
                c.column.resizable = true;
                ++at_;
                break;
            case '_':
                c.column.underline = true;
                ++at_;
                break;
            default:
                more = false;
            }
        }
        if (peek() == u'~') {
            ++at_;
            c.column.header = until(u'~');
            alignment(c.column.headerAlign, c.column.headerIndent);
        }
        // A column without a picture shows its field as stored.
        if (peek() == u'@') {
            ++at_;
            c.picture = u'@' + until(u'@');
        }
        if (peek() == u'?') {
            c.query = true;
            ++at_;
        }
        if (peek() == u'/')
            ++at_; // ends the row of a multi-line format; a list row here is one line
        return c;
    }

private:
    QStringView text_;
    qsizetype at_ = 0;
};

} // namespace

std::vector<ListFormatColumn> parseListFormat(QStringView format)
{
    FormatReader reader(format);
    std::vector<ListFormatColumn> columns;
    while (!reader.atEnd())
        columns.push_back(reader.column());
    if (columns.empty())
        reader.fail("no column");
    return columns;
}

rt::ControlDef listControlFor(QStringView format)
{
    std::vector<rt::ListColumn> columns;
    for (const ListFormatColumn& c : parseListFormat(format))
        columns.push_back(c.column);
    return rt::ControlDef::list(std::move(columns)).pageAtATime();
}

} // namespace shared
