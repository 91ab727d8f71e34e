#include "runtime/report/TextCopy.h"

#include <QSaveFile>
#include <algorithm>
#include <map>

namespace rt {

namespace {

int columnOf(Mils x)
{
    return std::max(0, int(std::lround(x.value() * TextCopyColumnsPerInch / 1000.0)));
}

int lineOf(Mils y)
{
    return std::max(0, int(std::lround(y.value() * TextCopyLinesPerInch / 1000.0)));
}

struct Placed {
    int column;
    QString text;
};

// One text item's place: its own column, or for aligned text the column its edge falls on.
Placed place(const PageItem& item, const QString& text)
{
    const int length = int(text.size());
    switch (item.align) {
    case Align::Right:
        return { std::max(0, columnOf(item.rect.right() - item.indent) - length), text };
    case Align::Centre:
        return { std::max(0, columnOf(item.rect.x + Mils(item.rect.width.value() / 2)) - length / 2), text };
    default:
        return { columnOf(item.rect.x + item.indent), text };
    }
}

QString pageText(const Page& page)
{
    std::map<int, std::vector<Placed>> lines;
    for (const PageItem& item : page.items) {
        if (item.kind != PageItemKind::Text || item.text.trimmed().isEmpty())
            continue;
        const QStringList parts = item.text.split(QLatin1Char('\n'));
        for (int i = 0; i < parts.size(); ++i)
            lines[lineOf(item.rect.y) + i].push_back(place(item, parts[i]));
    }
    QString out;
    int next = 0;
    for (auto& [number, texts] : lines) {
        for (; next < number; ++next)
            out += QLatin1Char('\n');
        std::stable_sort(
            texts.begin(), texts.end(), [](const Placed& a, const Placed& b) { return a.column < b.column; });
        QString line;
        for (const Placed& t : texts) {
            // Texts that would run into each other keep one blank between them.
            const int at = line.isEmpty() ? t.column : std::max(t.column, int(line.size()) + 1);
            line = line.leftJustified(at, QLatin1Char(' ')) + t.text;
        }
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        out += line + QLatin1Char('\n');
        next = number + 1;
    }
    return out;
}

} // namespace

QString textCopyOf(const PageQueue& pages)
{
    QString out;
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0)
            out += QLatin1Char('\f');
        out += pageText(pages.page(i));
    }
    return out;
}

bool writeTextCopy(const PageQueue& pages, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (pages.isPrivate() && !file.setPermissions(PrivatePagePermissions)) {
        file.cancelWriting();
        return false;
    }
    file.write(textCopyOf(pages).toUtf8());
    return file.commit();
}

} // namespace rt
