// The two books of pages and what tells them apart, as data.
#include "letters/PageBook.h"

#include "data/Catalogue.h"
#include "letters/LastPageRecords.h"
#include "letters/Letters.h"

namespace letters {

// The book is built at the first call and lives until the program ends, so the list and the form
// may keep references to it in their event hooks. The procedure names become the first part of the
// window names, and the F1 handler compares that part with "HELPBROWSE" and "UPDATEHELP": a name
// changed here has to change there too.
const PageBook& helpBook()
{
    // The initialisers must stand in the order in which PageBook declares its members. The form's
    // numbers start at 3 because its sheet and tab are 1 and 2.
    static const PageBook book {
        .file = &data::HELP,
        .key = data::HEL_KEYHELP,
        .title = data::HEL_HELP,
        .text = data::HEL_HELPINFO,
        .keyText = QStringLiteral("HEL:KeyHelp"),
        .fileLabel = QStringLiteral("Help"),
        .listProcedure = QStringLiteral("HELPBROWSE"),
        .formProcedure = QStringLiteral("UPDATEHELP"),
        .listTitle = QStringLiteral("Help"),
        .tabText = QStringLiteral("HEL:KeyHelp"),
        .columnFormat = QStringLiteral("80L(2)|M~Help~L(2)@S40@"),
        .titlePicture = QStringLiteral("@S40"),
        .list = { .locator = 1,
            .list = 2,
            .insert = 3,
            .view = 4,
            .remove = 5,
            .sheet = 6,
            .tab = 7,
            .locatorPrompt = 8,
            .close = 9,
            .manual = 10 },
        .viewText = QStringLiteral("&View"),
        .viewIcon = QString(),
        .viewWidth = 45,
        .closeText = QStringLiteral("Close"),
        .closeWidth = 45,
        .insertDeleteWidth = 6,
        .form = { .title = 3, .textFrame = 0, .text = 4, .close = 5, .cancel = 6 },
        .lastSaved = LastHelpRecord,
        .shippedPages = QStringLiteral(":/help"),
        .recordForm = UPDATEHELP,
    };
    return book;
}

// Differs from the help book in having no locator, a panel around the text, wider buttons and an
// icon on the view button.
const PageBook& informationBook()
{
    // The list's numbers jump from 6 to 17, and the list window fills 7 to 16 with hidden
    // controls. The form's numbers must have no such gap, since its window adds no fillers: the
    // panel is 4 and the text 5.
    static const PageBook book {
        .file = &data::INFORMATION,
        .key = data::INF_KEYINFORMATIONFILE,
        .title = data::INF_INFORMATIONFILE,
        .text = data::INF_INFO,
        .keyText = QStringLiteral("INF:KeyInformationFile"),
        .fileLabel = QStringLiteral("Information"),
        .listProcedure = QStringLiteral("INFORMATION"),
        .formProcedure = QStringLiteral("UPDATEINFORMATION"),
        .listTitle = QStringLiteral("Browse the Information File"),
        .tabText = QStringLiteral("Information"),
        .columnFormat = QStringLiteral("80L(2)|M~Information File~L(2)@s40@"),
        .titlePicture = QStringLiteral("@s40"),
        .list = { .locator = 0,
            .list = 6,
            .insert = 1,
            .view = 2,
            .remove = 3,
            .sheet = 4,
            .tab = 5,
            .locatorPrompt = 0,
            .close = 17,
            .manual = 18 },
        .viewText = QStringLiteral("          View"),
        .viewIcon = QStringLiteral("BACKTR~1.ICO"),
        .viewWidth = 60,
        .closeText = QStringLiteral("               Close"),
        .closeWidth = 60,
        .insertDeleteWidth = 9,
        .form = { .title = 3, .textFrame = 4, .text = 5, .close = 6, .cancel = 7 },
        .lastSaved = LastInformationRecord,
        .shippedPages = QStringLiteral(":/information"),
        .recordForm = UPDATEINFORMATION,
    };
    return book;
}

} // namespace letters
