/*
 * Fills the HELP file from text resources when it has no records, taking them in file name order
 * within one bulk operation. Each resource is split at its first line break into topic and text,
 * and a failed add empties the file again, so that a later call can start over.
 */
#include "letters/HelpPages.h"

#include "data/Catalogue.h"

#include <QDir>
#include <QFile>

namespace letters {

void loadHelpPagesWhenEmpty()
{
    rt::DataFile& help = data::HELP;
    if (help.records() != 0)
        return;
    const QDir folder(QStringLiteral(":/help"));
    const QStringList pages = folder.entryList({ QStringLiteral("*.txt") }, QDir::Files, QDir::Name);
    // All the pages or none: a half-seeded file would never be seeded again.
    if (pages.isEmpty() || !help.beginBulk())
        return;
    for (const QString& name : pages) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString page = QString::fromUtf8(file.readAll());
        // Without a line break this is -1, and left(-1) then takes the whole page as the topic.
        const qsizetype end = page.indexOf(u'\n');
        help.clear();
        data::HEL_HELP.set(page.left(end).trimmed());
        data::HEL_HELPINFO.set(end < 0 ? QString() : page.mid(end + 1).trimmed());
        if (!help.add()) {
            help.empty();
            break;
        }
    }
    help.clear();
    help.endBulk();
}

} // namespace letters
