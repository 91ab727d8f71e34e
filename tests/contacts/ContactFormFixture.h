#pragma once
// A data folder of the test's own with a small contact file, the contact form reached as the
// contact list reaches it (through its search form's hand-over), and what landed in MAIL.TPS.

#include "contacts/Contacts.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/devices/RichTextControl.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "runtime/values/Dates.h"
#include "shared/TempDataFolder.h"
#include "shared/procedure/HeldFiles.h"
#include "shared/procedure/RequestCodes.h"

#include <QTextEdit>

namespace testing_contacts {

using rt::testing::MessageDriver;
using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

inline const QString kContactForm = QStringLiteral("UPDATEMAIL$QUICKWINDOW");
inline const QString kMailDisk = QStringLiteral("MAIL.TPS");

// What a stored contact holds of what the tests change.
struct StoredContact {
    QString firstName;
    QString lastName;
    QString city;
    QString notes; // MAI:NOTES3
    QString moreNotes; // MAI:CHECK1
    QByteArray letter;
    friend bool operator==(const StoredContact&, const StoredContact&) = default;
};

inline void PrintTo(const StoredContact& c, std::ostream* os)
{
    *os << '{' << c.firstName.toStdString() << ", " << c.lastName.toStdString() << ", "
        << c.city.toStdString() << ", notes " << c.notes.toStdString() << ", mark "
        << c.moreNotes.toStdString() << ", letter " << c.letter.toStdString() << '}';
}

class ContactFormFixture : public testing_shared::TempDataFolder {
protected:
    void SetUp() override
    {
        TempDataFolder::SetUp();
        contacts::setMailRecordForm(contacts::UPDATEMAIL);
        ASSERT_TRUE(data::MAIL.create());
        ASSERT_TRUE(data::PAYEE.create());
    }
    void TearDown() override
    {
        contacts::setMailRecordForm({});
        TempDataFolder::TearDown();
    }

    rt::RecordNumber addContact(const QString& first, const QString& city = {}, const QByteArray& letter = {})
    {
        EXPECT_TRUE(data::MAIL.open());
        data::MAIL.clear();
        data::MAI_FIRSTNAME.set(first);
        data::MAI_CITY.set(city);
        data::MAI_LETTERS.setBytes(letter);
        // Seen today already, so that a save that changes nothing typed changes no field.
        data::MAI_ACCESSDATE.set(std::int64_t(rt::today()));
        EXPECT_TRUE(data::MAIL.add());
        const rt::RecordNumber n = data::MAIL.recordNumber();
        data::MAIL.close();
        return n;
    }

    // The contact list's call: the contact (or a cleared record) in the held buffer, the
    // request set, the search form called; keeps its answer. An insert may find a contact
    // still in the buffer.
    void runForm(std::int32_t request, rt::RecordNumber contact, const ScriptedUser::Script& script)
    {
        ScriptedUser::run(
            [&, request, contact] {
                shared::HeldFiles held;
                held.acquire(data::MAIL);
                if (contact)
                    ASSERT_TRUE(data::MAIL.watch() && data::MAIL.get(contact));
                else
                    data::MAIL.clear();
                data::globals().SharedRequest = request;
                contacts::UPDATEMAILSEARCH();
                response = data::globals().SharedResponse;
                held.releaseAll();
            },
            script);
    }

    static StoredContact contactInBuffer()
    {
        return { data::MAI_FIRSTNAME.text().trimmed(), data::MAI_LASTNAME.text().trimmed(),
            data::MAI_CITY.text().trimmed(), data::MAI_NOTES3.text().trimmed(),
            data::MAI_CHECK1.text().trimmed(), data::MAI_LETTERS.bytes() };
    }

    // Every stored contact, in record order.
    std::vector<StoredContact> stored()
    {
        std::vector<StoredContact> out;
        EXPECT_TRUE(data::MAIL.open());
        data::MAIL.setOrder();
        while (data::MAIL.next())
            out.push_back(contactInBuffer());
        data::MAIL.close();
        return out;
    }

    static rt::RichTextControl* letterControl(const WindowDriver& w)
    {
        return w.window().widget()->findChild<rt::RichTextControl*>();
    }
    static QTextEdit* letterEditor(const WindowDriver& w) { return letterControl(w)->editor(); }

    // Types at the end of the letter, as at the keyboard.
    static void typeIntoLetter(ScriptedUser& user, WindowDriver& w, const QString& text)
    {
        w.choose(1, QStringLiteral("Record Word Processor"));
        QTextEdit* editor = letterEditor(w);
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
        editor->insertPlainText(text);
        user.settle();
    }

    std::int32_t response = -99;
};

} // namespace testing_contacts
