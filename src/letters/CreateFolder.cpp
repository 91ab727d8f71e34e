// CREATEFOLDER: "Create A New Folder Or Directory", a directory path made level by level, so
// that a letter has a folder to be saved in. The path is always inside the data folder: the
// drive the user types ("C:") stands for it, and nothing leads out of it.
#include "letters/Letters.h"

#include "data/DataFilePaths.h"
#include "runtime/ui/MessageBox.h"
#include "shared/procedure/DialogProcedure.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace letters {

namespace {

enum CreateFolderControl : int {
    DirectoryEntry = 1,
    DirectoryPrompt,
    CreateButton,
};

constexpr int kDirectoryWidth = 79;

const QString kCannotCreate = QStringLiteral("Cannot Create Directory : ");

rt::WindowDef createFolderWindow(QString& DirectoryToCreate)
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("CREATEFOLDER$WINDOW");
    w.title = QStringLiteral("Create A New Folder Or Directory");
    w.font = rt::FontDef { QStringLiteral("Arial"), 8 };
    w.size = rt::DluSize { 240, 52 };
    w.add(ControlDef::entry(
        rt::bindText(DirectoryToCreate, QStringLiteral("DirectoryToCreate"), kDirectoryWidth))
              .tip(QStringLiteral("Directory To Create"))
              .at(8, 18, 224, 12));
    w.add(
        ControlDef::prompt(QStringLiteral("Directory To Create")).labelFor(DirectoryEntry).at(8, 6, 224, 10));
    w.add(ControlDef::button(QStringLiteral("Create Directory")).isDefault().at(82, 34, 76, 14));
    return w;
}

void tell(const QString& text)
{
    rt::showMessage({ QStringLiteral("Directory Creation Error"), text, rt::MessageIcon::Information,
        rt::ButtonOk, rt::ButtonOk });
}

bool isInside(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + u'/');
}

// No level may climb out of the data folder: no "." or "..", and no level that is already
// there may lead elsewhere through a link. Checked before anything is made.
bool staysInside(const QStringList& parts, const QString& root)
{
    QString level = root;
    for (const QString& part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
        level += u'/' + part;
        const QFileInfo info(level);
        if (info.exists() && !isInside(info.canonicalFilePath(), root))
            return false;
    }
    return true;
}

void createDirectory(const QString& typed)
{
    const QString D = typed.trimmed();
    if (D.size() < 2 || D.at(1) != u':') {
        tell(QStringLiteral("You must put a drive letter and : before the path"));
        return;
    }
    // Both separators cut; an empty part (a doubled or trailing separator) names no level.
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    const QStringList PathPieces = D.mid(2).split(separators, Qt::SkipEmptyParts);
    const QString root = QFileInfo(data::dataFolderPath()).canonicalFilePath();
    if (PathPieces.isEmpty() || root.isEmpty() || !staysInside(PathPieces, root)) {
        tell(kCannotCreate + D);
        return;
    }
    QString PathSoFar = D.left(2);
    QString level = root;
    for (qsizetype i = 0; i < PathPieces.size(); ++i) {
        PathSoFar += u'\\' + PathPieces[i];
        level += u'/' + PathPieces[i];
        // A level already there is no failure; only the whole path's is told.
        if (!QDir().mkdir(level) && i == PathPieces.size() - 1)
            tell(kCannotCreate + PathSoFar);
    }
}

} // namespace

void CREATEFOLDER()
{
    QString DirectoryToCreate;
    shared::DialogProcedure dialog(createFolderWindow(DirectoryToCreate));
    dialog.run([&DirectoryToCreate](shared::DialogProcedure& d, const rt::Event& e) {
        if (!e.is(rt::EventKind::Accepted, CreateButton))
            return;
        d.window().post(rt::EventKind::CloseWindow);
        createDirectory(DirectoryToCreate);
    });
}

} // namespace letters
