#include "frame/MainMenuButtons.h"

#include "checks/Checks.h"
#include "contacts/Contacts.h"
#include "data/Globals.h"
#include "frame/ProgramPictures.h"
#include "labels/Labels.h"
#include "letters/Letters.h"
#include "orders/Orders.h"
#include "transfer/Transfer.h"
#include "runtime/devices/ProgramStart.h"
#include "runtime/values/FixedString.h"

#include <array>

namespace frame {

namespace {

void runCalculator()
{
    rt::runProgram(QStringLiteral("calc.exe "));
}

void runFileManager()
{
    rt::runProgram(QStringLiteral("winfile.exe "));
}

void runPaintProgram()
{
    rt::runProgram(QStringLiteral("Pbrush.exe "));
}

// The stock list shows every number as '0' until the user numbers the stock again.
void openBlankStock()
{
    checks::ZERO();
    checks::PRINTBLANKCKECKBROWSE();
}

void openHelp()
{
    data::globals().HelpTopic = rt::fitToWidth(u"Print The Manual", data::HelpTopicWidth);
    letters::HELPBROWSE();
}

// The invoices start from the choice of the company they are made out for.
void chooseCompanyForInvoices()
{
    data::globals().SharedRequest = 4;
    orders::SELECTCOMPANY();
}

// The entries without an action wait for the procedures named beside them.
const std::array<ToolbarButtonDef, 16> toolbar { {
    { 6, u"Import & Export Files", kStandardTransferIcon, transfer::IMPORTWINDOW },
    { 7, u"Print Blank Checks", "PC04.ICO", openBlankStock },
    { 8, u"Check Appointments", "CLOCK01.ICO", contacts::CHECKAPPOINTMENTS },
    { 9, u"Check Contacts", "CRDFLE10.ICO", contacts::CHECKCONTACTS },
    { 10, u"Monthly Drafts", "PC02.ICO", checks::MONTHLYDRAFTS },
    { 11, u"Check Register And Reprint Checks", "NOTE14.ICO", checks::PRINTEDCHECKS },
    { 12, u"Post And Print Checks", "CHECK.ICO", checks::POSTCHECKS },
    { 13, u"", "WINCALC.ICO", runCalculator, u"Calculator" },
    { 14, u"Windows File Manager", "FILES04.ICO", runFileManager },
    { 15, u"Invoice Files", "PAGE.ICO", chooseCompanyForInvoices },
    { 16, u"Paint Brush", "PBRUSH4.ICO", runPaintProgram },
    { 17, u"Word Processor", "NOTE17.ICO", letters::WORD },
    { 18, u"Help - Print Manual", "HELP.ICO", openHelp },
    { 19, u"Telephone Area Codes", "PHONE10.ICO", contacts::AREACODES },
    { 20, u"Zip Codes", "MAIL16B.ICO", contacts::ZIPCODE },
    { 21, u"Names & Information Files", "CRDFLE04.ICO", contacts::BROWSEMAIL },
} };

// Panels of 42 x 34 dialog units in one row beneath the picture, the exit last.
constexpr rt::DluRect panelAt(int place)
{
    return { 4 + place * 50, 271, 42, 34 };
}

const std::array<PictureButtonDef, 8> picture { {
    { "COMPUER.ICO", u"Names And Information", u"N", u"Click.WAV", u"Click.WAV", 0x60C3, panelAt(0),
        contacts::BROWSEMAIL },
    { "CHECK1.ICO", u"Post And Print Checks", u"P", u"CASH1.WAV", u"CASH1.WAV", 0x60C3, panelAt(1),
        checks::POSTCHECKS },
    { "PROGRESS.ICO", u"Check Register Reprint Checks", u"R", u"Click.WAV", u"Click.WAV", 0x60C3, panelAt(2),
        checks::PRINTEDCHECKS },
    { "EDIT.ICO", u"Monthly Drafts", u"M", u"CASH1.WAV", u"CASH1.WAV", 0x60C3, panelAt(3),
        checks::MONTHLYDRAFTS },
    { "RENDER~1.ICO", u"Print Business Cards And Return Address Labels", u"B", u"Click.WAV", u"Click.WAV",
        0x60C3, panelAt(4), labels::BROWSEPRINTBUSINESSCARDS },
    { "INFO.ICO", u"", u"Information", u"", u"", 0x7000, panelAt(5), letters::INFORMATION },
    { "EXIT.ICO", u"", u"EXIT", u"Click.WAV", u"OPEN.WAV", 0x60C3, panelAt(7), nullptr, true },
    { "WORDDOC.ICO", u"", u"Word Processing", u"Click.WAV", u"Click.WAV", 0x6043, panelAt(6),
        letters::WORD },
} };

} // namespace

std::span<const ToolbarButtonDef> toolbarButtons()
{
    return toolbar;
}

std::span<const PictureButtonDef> pictureButtons()
{
    return picture;
}

} // namespace frame
