#include "runtime/ui/FileDialog.h"

#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Window.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <utility>
#include <vector>

namespace rt {

namespace {

enum FileDialogControl : int {
    NamePrompt = 1,
    NameEntry,
    TypePrompt,
    TypeList,
    FileList,
    ChooseButton,
    CancelButton,
};

struct FilterChoice {
    QString description;
    QStringList patterns;
};

std::vector<FilterChoice> parseFilter(const QString& filter)
{
    std::vector<FilterChoice> choices;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        // "*.*" means every file, also one whose name has no dot.
        patterns.replaceInStrings(QRegularExpression(QStringLiteral("^\\*\\.\\*$")), QStringLiteral("*"));
        choices.push_back({ parts[i], patterns });
    }
    if (choices.empty())
        choices.push_back({ QStringLiteral("All Files"), { QStringLiteral("*") } });
    return choices;
}

class FileDialog {
public:
    explicit FileDialog(const FileDialogRequest& request)
        : request_(request)
        , filters_(parseFilter(request.filter))
    {
        const QString start = request.start.trimmed();
        const QFileInfo info(start.isEmpty() ? QDir::currentPath() + QStringLiteral("/") : start);
        folder_ = info.isDir() ? QDir(info.absoluteFilePath()) : info.absoluteDir();
        name_ = info.isDir() ? QString() : info.fileName();
    }

    std::optional<QString> run()
    {
        Window w(definition());
        w.open();
        while (Event e = w.nextEvent()) {
            if (e.kind == EventKind::OpenWindow) {
                w.setChoice(TypeList, 1);
                // Enter in the name chooses, as in any file dialog.
                w.setAlertKeys(NameEntry, { int(Qt::Key_Return) });
                listFolder(w);
                w.select(NameEntry);
            } else if (e.is(EventKind::NewSelection, TypeList) || e.is(EventKind::Accepted, TypeList)) {
                listFolder(w);
            } else if (e.is(EventKind::NewSelection, FileList)) {
                takeRow(w);
            } else if (e.is(EventKind::Accepted, FileList)) {
                if (takeRow(w) && choose(w))
                    break;
            } else if (e.is(EventKind::Accepted, ChooseButton) || e.is(EventKind::AlertKey, NameEntry)) {
                if (choose(w))
                    break;
            } else if (e.is(EventKind::Accepted, CancelButton)) {
                chosen_.reset();
                break;
            }
        }
        w.close();
        return chosen_;
    }

private:
    WindowDef definition()
    {
        WindowDef def;
        def.name = QString::fromLatin1(kFileDialogName);
        def.title = request_.title;
        def.size = DluSize { 260, 150 };
        QStringList types;
        for (const FilterChoice& f : filters_)
            types << f.description;
        def.add(ControlDef::prompt(QStringLiteral("File &name:")).at(6, 8, 50, 10));
        def.add(ControlDef::entry(bindText(name_, QStringLiteral("FileName"))).at(60, 6, 194, 12));
        def.add(ControlDef::prompt(QStringLiteral("Files of &type:")).at(6, 24, 50, 10));
        def.add(ControlDef::dropList(bindText(type_, QStringLiteral("FileType")), types).at(60, 22, 194, 12));
        def.add(ControlDef::list({ ListColumn { folder_.absolutePath(), 240 } }).at(6, 40, 248, 84));
        def.add(ControlDef::button(request_.save ? QStringLiteral("&Save") : QStringLiteral("&Open"))
                    .isDefault()
                    .at(140, 130, 54, 14));
        def.add(ControlDef::button(QStringLiteral("Cancel")).at(200, 130, 54, 14));
        return def;
    }

    void listFolder(Window& w)
    {
        const int choice = w.choice(TypeList);
        const FilterChoice& f = filters_.at(std::size_t(choice >= 1 ? choice - 1 : 0));
        QStringList names
            = folder_.entryList(f.patterns, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
        std::vector<QStringList> rows;
        for (const QString& n : names)
            rows.push_back({ n });
        w.setRows(FileList, std::move(rows));
    }

    bool takeRow(Window& w)
    {
        const int row = w.choice(FileList);
        if (row < 1)
            return false;
        name_ = w.row(FileList, row).value(0);
        w.display(NameEntry);
        return true;
    }

    bool choose(Window& w)
    {
        name_ = w.contents(NameEntry);
        const QString typed = name_.trimmed();
        if (typed.isEmpty())
            return false;
        QFileInfo info(QDir::isAbsolutePath(typed) ? typed : folder_.filePath(typed));
        if (info.isDir()) {
            folder_ = QDir(info.absoluteFilePath());
            name_.clear();
            w.display(NameEntry);
            listFolder(w);
            return false;
        }
        if (request_.save && request_.addTypeSuffix && info.suffix().isEmpty())
            info = QFileInfo(info.absoluteFilePath() + typeSuffix(w));
        if (!request_.save && !info.isFile()) {
            showMessage({ request_.title,
                info.absoluteFilePath()
                    + QStringLiteral("\nFile not found.\nCheck the file name and try again."),
                MessageIcon::Exclamation, ButtonOk, ButtonOk });
            w.select(NameEntry);
            return false;
        }
        if (request_.save && info.exists()) {
            const int answer = showMessage({ request_.title,
                info.fileName() + QStringLiteral(" already exists.\nDo you want to replace it?"),
                MessageIcon::Exclamation, ButtonYes | ButtonNo, ButtonNo });
            if (answer != ButtonYes) {
                w.select(NameEntry);
                return false;
            }
        }
        chosen_ = info.absoluteFilePath();
        return true;
    }

    // ".odt" for a type whose first pattern is "*.odt"; "" for one that names no extension.
    QString typeSuffix(const Window& w) const
    {
        const int choice = w.choice(TypeList);
        const FilterChoice& f = filters_.at(std::size_t(choice >= 1 ? choice - 1 : 0));
        const QString first = f.patterns.value(0);
        const QString suffix = first.startsWith(QLatin1String("*.")) ? first.mid(1) : QString();
        return suffix.contains(u'*') || suffix.contains(u'?') ? QString() : suffix;
    }

    FileDialogRequest request_;
    std::vector<FilterChoice> filters_;
    QDir folder_;
    QString name_;
    QString type_;
    std::optional<QString> chosen_;
};

} // namespace

std::optional<QString> askFileName(const FileDialogRequest& request)
{
    return FileDialog(request).run();
}

} // namespace rt
