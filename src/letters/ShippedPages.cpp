/*
 * Fills an empty help file from the text files of the book's folder, in name order, one record a
 * page: the first line becomes the title and the rest the text.
 */
#include "letters/PageBook.h"

#include <QDir>
#include <QFile>

namespace letters {

void loadShippedPagesWhenEmpty(const PageBook& book)
{
    rt::DataFile& file = *book.file;
    if (file.records() != 0)
        return;
    const QDir folder(book.shippedPages);
    const QStringList pages = folder.entryList({ QStringLiteral("*.txt") }, QDir::Files, QDir::Name);
    // All the pages or none: a half-seeded file would never be seeded again.
    if (pages.isEmpty() || !file.beginBulk())
        return;
    for (const QString& name : pages) {
        QFile page(folder.filePath(name));
        if (!page.open(QIODevice::ReadOnly))
            continue;
        const QString content = QString::fromUtf8(page.readAll());
        // Without a newline end is -1: left(-1) gives the whole content as title, and the text
        // stays empty.
        const qsizetype end = content.indexOf(u'\n');
        file.clear();
        book.title.set(content.left(end).trimmed());
        book.text.set(end < 0 ? QString() : content.mid(end + 1).trimmed());
        if (!file.add()) {
            file.empty();
            break;
        }
    }
    file.clear();
    file.endBulk();
}

} // namespace letters
