// Start-up: the window system, the globals at their start values, then the main menu;
// when the main menu returns or the program is ended, control comes back here.
#include "checks/Checks.h"
#include "contacts/Contacts.h"
#include "data/Globals.h"
#include "frame/HotButtonGlobals.h"
#include "frame/MainMenu.h"
#include "frame/ProgramPictures.h"
#include "genealogy/Genealogy.h"
#include "labels/Labels.h"
#include "letters/Letters.h"
#include "orders/Orders.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/ProgramFonts.h"
#include "runtime/ui/Scheduler.h"
#include "runtime/ui/UnattendedMessages.h"
#include "shared/tags/TagUserSetting.h"

#include <QApplication>
#include <cstdio>
#include <exception>

namespace {

// A procedure that failed must not end the program as if all went well, nor as a halt does.
constexpr int failedProcedureExitCode = 2;

void reportFailure(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "directsales: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "directsales: a procedure failed\n");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The program ends when the main menu returns, not when some window closes.
    app.setQuitOnLastWindowClosed(false);
    rt::registerProgramFonts();
    frame::installProgramPictures();
    rt::installMessageBoxes();
    rt::answerMessagesUnattendedWhenAsked();
    data::initGlobals();
    shared::takeTagUserFromSettings();
    frame::hotButtonParameters().clear();
    checks::setChecksRecordForm(checks::UPDATECHECKS);
    contacts::setMailRecordForm(contacts::UPDATEMAIL);
    contacts::setContactsRecordForm(contacts::UPDATECONTACTS);
    contacts::setAppointmentsRecordForm(contacts::UPDATEAPPOINTMENTS);
    contacts::setGenealogy(genealogy::GENEALOGY);
    letters::installHelpKey();
    orders::installCompanySelectors();
    labels::installLabelDefinitionChooser();

    rt::startMainLine(frame::MAINMENU);
    app.exec();
    // Back on main's own stack, however the program ended: every runtime thread still
    // alive unwinds and its files close, before anything is destroyed.
    rt::Scheduler& runtime = rt::Scheduler::instance();
    runtime.shutdown();
    if (std::exception_ptr failure = runtime.takeFailure()) {
        reportFailure(failure);
        return failedProcedureExitCode;
    }
    return runtime.exitCode();
}
