// Start-up: the window system, the globals at their start values, then the main menu;
// when the main menu returns, the program ends.
#include "checks/Checks.h"
#include "contacts/Contacts.h"
#include "data/Globals.h"
#include "frame/HotButtonGlobals.h"
#include "frame/MainMenu.h"
#include "frame/ProgramPictures.h"
#include "letters/Letters.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/ProgramFonts.h"
#include "runtime/ui/Scheduler.h"
#include "shared/tags/TagUserSetting.h"

#include <QApplication>
#include <exception>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The program ends when the main menu returns, not when some window closes.
    app.setQuitOnLastWindowClosed(false);
    rt::registerProgramFonts();
    frame::installProgramPictures();
    rt::installMessageBoxes();
    data::initGlobals();
    shared::takeTagUserFromSettings();
    frame::hotButtonParameters().clear();
    checks::setChecksRecordForm(checks::UPDATECHECKS);
    contacts::setMailRecordForm(contacts::UPDATEMAIL);
    contacts::setContactsRecordForm(contacts::UPDATECONTACTS);
    contacts::setAppointmentsRecordForm(contacts::UPDATEAPPOINTMENTS);
    letters::installHelpKey();

    rt::startMainLine(frame::MAINMENU);
    app.exec();
    rt::Scheduler& runtime = rt::Scheduler::instance();
    runtime.shutdown();
    // A procedure that failed must not end the program as if all went well.
    if (std::exception_ptr failure = runtime.takeFailure())
        std::rethrow_exception(failure);
    return 0;
}
