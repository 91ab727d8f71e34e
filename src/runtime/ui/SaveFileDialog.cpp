#include "runtime/ui/SaveFileDialog.h"

#include "runtime/ui/OpenWindows.h"
#include "runtime/ui/Scheduler.h"
#include "runtime/ui/Window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>
#include <memory>

namespace rt {

namespace {
std::vector<QFileDialog*>& shown()
{
    static std::vector<QFileDialog*> dialogs;
    return dialogs;
}
} // namespace

QString askSaveFileName(const SaveFileRequest& request)
{
    Scheduler& s = Scheduler::instance();
    if (!s.inFiber())
        return {};
    const int fiber = s.currentFiber();
    Window* below = topWindowOf(fiber);
    bool finished = false;
    auto dialog = std::make_unique<QFileDialog>(below ? below->widget() : nullptr, request.caption);
    // Qt's own chooser: alike on every desktop, and one the scripted user can work.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(request.nameFilter);
    dialog->setDefaultSuffix(request.defaultSuffix);
    const QFileInfo suggested(request.suggestedPath);
    dialog->setDirectory(suggested.absolutePath());
    dialog->selectFile(suggested.fileName());
    if (below)
        dialog->setWindowModality(Qt::WindowModal);
    // Qt reports the choice from inside its callback: only note it and schedule the thread.
    QObject::connect(dialog.get(), &QDialog::finished, dialog.get(), [&finished, fiber] {
        finished = true;
        Scheduler::instance().wake(fiber);
    });
    shown().push_back(dialog.get());
    dialog->show();
    while (!finished)
        if (!s.suspend())
            break;
    std::erase(shown(), dialog.get());
    const QStringList chosen = dialog->selectedFiles();
    if (!finished || dialog->result() != QDialog::Accepted || chosen.isEmpty())
        return {};
    return chosen.front();
}

std::vector<QFileDialog*> openSaveDialogs()
{
    return shown();
}

} // namespace rt
