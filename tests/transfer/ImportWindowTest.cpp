// The import and export menu driven with real mouse clicks and keys: the main path from the
// menu through the file dialog and the assigning window into the contact file.
#include "TransferFixture.h"

#include "runtime/ui/Window.h"
#include "shared/procedure/RequestCodes.h"
#include "transfer/Transfer.h"

#include <QAbstractButton>
#include <QTest>

namespace {

using namespace testing_transfer;

// Plays one import from the menu to the stored record, sending clicks and keys to the Qt widgets
// themselves. The script settles after an action that opens or closes a window, so that the next
// window is there when it is looked up. The record and the response are checked once the menu has
// closed and the procedure has returned.
const QString kMenu = QStringLiteral("IMPORTWINDOW$WINDOW");

class TransferImportWindow : public TransferFixture { };

TEST_F(TransferImportWindow, TheMenuImportsAFileWithClicksAndKeysAndStaysOpen)
{
    // The header holds the names of the targets, so "A&uto" can map both columns, and one line
    // remains to be added.
    writeUserFile(
        QStringLiteral("in.csv"), QByteArray("\"MAI:FirstName\",\"MAI:LastName\"\n\"Zoë\",\"Ng\"\n"));
    runProcedure(transfer::IMPORTWINDOW, [&](ScriptedUser& user) {
        auto menu = user.window(kMenu);
        QTest::mouseClick(
            menu.window().widget(menu.control(QStringLiteral("Import Client Records"))), Qt::LeftButton);
        user.settle();

        auto dialog = user.window(kFileDialog);
        QWidget* name = dialog.window().widget(dialog.control(QStringLiteral("File &name:")));
        QTest::keyClicks(name, userFile(QStringLiteral("in.csv")));
        // Return accepts the dialog, so its button is not needed.
        QTest::keyClick(name, Qt::Key_Return);
        user.settle();

        auto w = user.window(QStringLiteral("IMPORT$WINDOW"));
        QTest::mouseClick(w.window().widget(w.control(QStringLiteral("A&uto"))), Qt::LeftButton);
        user.settle();
        QTest::mouseClick(w.window().widget(w.control(QStringLiteral("&OK"))), Qt::LeftButton);
        user.settle();
        auto done = user.message();
        EXPECT_TRUE(done.text().startsWith(QStringLiteral("Lines added: 1"))) << done.text().toStdString();
        done.answer(rt::ButtonOk);

        EXPECT_TRUE(user.isOpen(kMenu)) << "the menu stays for the next choice";
        QTest::mouseClick(menu.window().widget(menu.control(QStringLiteral("Close"))), Qt::LeftButton);
        user.settle();
    });
    // The response comes from closing the menu, not from the import that succeeded inside it.
    EXPECT_EQ(response, shared::Cancelled);
    const std::vector<transfer::TransferField> fields { { u"", data::MAI_FIRSTNAME },
        { u"", data::MAI_LASTNAME } };
    EXPECT_EQ(stored(data::MAIL, fields), QStringList { QStringLiteral(u"Zoë|Ng") });
}

} // namespace
