#include "runtime/storage/Position.h"

#include "runtime/values/FixedString.h"

#include <QStringList>

namespace rt {

namespace {

constexpr QChar separator = u'|';
constexpr QChar escape = u'\\';

void appendEscaped(QString& out, QStringView s)
{
    for (QChar c : s) {
        if (c == separator || c == escape)
            out += escape;
        out += c;
    }
}

// Splits at unescaped separators, removing the escapes.
std::optional<QStringList> split(QStringView text)
{
    QStringList parts(1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == escape) {
            if (++i >= text.size())
                return std::nullopt;
            parts.back() += text[i];
        } else if (c == separator) {
            parts.append(QString());
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

} // namespace

QString encodePosition(const FileDecl& decl, int key, const std::vector<KeyCell>& cells, std::int64_t recno)
{
    QString out;
    // Every row of a page takes one: grown once, not a few characters at a time.
    qsizetype size = decl.label.size() + 24;
    for (const KeyCell& c : cells)
        size += c.text.size() + 2;
    out.reserve(size);
    appendEscaped(out, decl.label);
    out += separator;
    if (key >= 0)
        appendEscaped(out, decl.keys[key].bareName());
    out += separator;
    out += QString::number(recno);
    for (const KeyCell& c : cells) {
        out += separator;
        if (c.isText) {
            out += u'T';
            appendEscaped(out, c.text);
        } else {
            out += u'N';
            out += QString::number(c.number);
        }
    }
    return out;
}

std::optional<Position> decodePosition(const FileDecl& decl, QStringView text)
{
    const auto parts = split(clip(text));
    if (!parts || parts->size() < 3 || (*parts)[0] != decl.label)
        return std::nullopt;
    Position pos;
    if (!(*parts)[1].isEmpty()) {
        pos.key = decl.keyIndex(QString(decl.prefix + u':' + (*parts)[1]));
        if (pos.key < 0)
            return std::nullopt;
    }
    bool ok = false;
    pos.recno = (*parts)[2].toLongLong(&ok);
    if (!ok || pos.recno <= 0)
        return std::nullopt;
    const std::size_t nParts = pos.key < 0 ? 0 : decl.keys[pos.key].parts.size();
    if (std::size_t(parts->size()) != 3 + nParts)
        return std::nullopt;
    for (std::size_t i = 0; i < nParts; ++i) {
        const QString& cell = (*parts)[qsizetype(3 + i)];
        const bool wantText = decl.fields[decl.keys[pos.key].parts[i].field].isString();
        if (cell.isEmpty() || cell[0] != (wantText ? u'T' : u'N'))
            return std::nullopt;
        KeyCell c;
        c.isText = wantText;
        if (wantText) {
            c.text = cell.mid(1);
        } else {
            c.number = cell.mid(1).toLongLong(&ok);
            if (!ok)
                return std::nullopt;
        }
        pos.cells.push_back(std::move(c));
    }
    return pos;
}

} // namespace rt
