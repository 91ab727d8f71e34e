#pragma once
// A list over the contact file for the list-frame tests, built like the contact list: tag
// marks, a First Name tab with text thumb stops and a Last Name tab without, the update
// buttons with a stand-in record form, select and close, and the tag buttons. The fixture
// fills the contact file and runs the list with a scripted user.

#include "shared/TempDataFolder.h"
#include "data/Catalogue.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/procedure/RequestCodes.h"

#include <QStringList>
#include <functional>

namespace testing_shared {

enum TestListControl : int {
    TestList = 1,
    TestSheet,
    FirstNamePrompt,
    FirstNameLocator,
    LastNamePrompt,
    LastNameLocator,
    AddButton,
    OpenButton,
    DeleteButton,
    SelectButton,
    CloseButton,
    TagButton,
    UntagButton,
    TagAllButton,
    UntagAllButton,
    NextTagButton,
    PrevTagButton,
    ShowTaggedButton,
};

inline const QString kTestListWindow = QStringLiteral("TESTLIST$QUICKWINDOW");

struct Contact {
    QString first;
    QString last;
    QString address;
};

class ListFixture : public TempDataFolder {
protected:
    using Script = rt::testing::ScriptedUser::Script;

    // What the stand-in record form saw at each call: the request and the first name in
    // the buffer; it answers with formAnswer after running formAction.
    struct FormCall {
        std::int32_t request;
        QString first;
        QString address;
    };

    void addContacts(const std::vector<Contact>& contacts)
    {
        data::MAIL.create(); // kept when it exists
        ASSERT_TRUE(data::MAIL.open());
        ASSERT_TRUE(data::MAIL.beginBulk());
        for (const Contact& c : contacts) {
            data::MAIL.clear();
            data::MAI_FIRSTNAME.set(c.first);
            data::MAI_LASTNAME.set(c.last);
            data::MAI_ADDRESS.set(c.address);
            ASSERT_TRUE(data::MAIL.add());
        }
        ASSERT_TRUE(data::MAIL.endBulk());
        ASSERT_TRUE(data::MAIL.close());
    }

    // "Name001" ... with last names running the other way, each contact's address its number.
    void addNumberedContacts(int count)
    {
        std::vector<Contact> contacts;
        for (int i = 1; i <= count; ++i)
            contacts.push_back({ QStringLiteral("Name%1").arg(i, 3, 10, QLatin1Char('0')),
                QStringLiteral("Last%1").arg(count + 1 - i, 3, 10, QLatin1Char('0')),
                QStringLiteral("Street %1").arg(i) });
        addContacts(contacts);
    }

    shared::ListDef listDef()
    {
        using rt::ControlDef;
        using namespace shared;
        ListDef def;
        def.procedure = QStringLiteral("TESTLIST");
        def.format = QStringLiteral("10L|M@s10@60L|M~First Name~@s15@60L|M~Last Name~@s15@");
        rt::WindowDef& w = def.window;
        w.name = kTestListWindow;
        w.title = QStringLiteral("Test List");
        w.size = rt::DluSize { 300, 220 };
        w.add(listControlFor(def.format).at(4, 40, 200, 120));
        w.add(ControlDef::sheet({ QStringLiteral("First Name"), QStringLiteral("Last Name") })
                  .at(4, 2, 200, 36));
        w.add(ControlDef::prompt(QStringLiteral("&Enter First Name:")).onTab(TestSheet, 1).at(8, 20, 60, 10));
        w.add(ControlDef::entry(bindField(data::MAI_FIRSTNAME, QStringLiteral("@s15")))
                  .onTab(TestSheet, 1)
                  .at(70, 20, 70, 12));
        w.add(ControlDef::prompt(QStringLiteral("Enter Last Name:")).onTab(TestSheet, 2).at(8, 20, 60, 10));
        w.add(ControlDef::entry(bindField(data::MAI_LASTNAME, QStringLiteral("@s15")))
                  .onTab(TestSheet, 2)
                  .at(70, 20, 70, 12));
        int y = 4;
        for (const char* text : { "&Add", "&Open", "&Delete", "&Select", "Close", "&Tag", "&Untag",
                 "Tag &All", "Unta&g All", "&Next Tag", "&Prev Tag", "Sho&w Tagged" }) {
            w.add(ControlDef::button(QString::fromLatin1(text)).at(210, y, 80, 14));
            y += 16;
        }

        def.file = &data::MAIL;
        def.fileLabel = QStringLiteral("MAIL");
        def.list = TestList;
        def.sheet = TestSheet;
        def.columns = { data::MAI_FIRSTNAME, data::MAI_LASTNAME };
        def.tagTable = 1;
        def.showsTagMarks = true;
        def.orders = {
            { 6, 1, data::MAI_KEYFIRSTNAME, data::MAI_FIRSTNAME, FirstNameLocator, {}, StopKind::Text },
            { 1, 2, data::MAI_KEYLASTNAME, data::MAI_LASTNAME, LastNameLocator, {}, StopKind::None },
        };
        def.buttons = { AddButton, OpenButton, DeleteButton, SelectButton, CloseButton, TagButton,
            UntagButton, TagAllButton, UntagAllButton, NextTagButton, PrevTagButton, ShowTaggedButton, 0 };
        def.recordForm = [this] {
            data::Globals& g = data::globals();
            formCalls.push_back({ g.SharedRequest, data::MAI_FIRSTNAME.text().trimmed(),
                data::MAI_ADDRESS.text().trimmed() });
            g.SharedRequest = 0;
            if (formAction)
                formAction();
            g.SharedResponse = formAnswer;
        };
        return def;
    }

    // Runs the list (called with `request`) while the script acts on it.
    void runList(const std::function<void(rt::testing::ScriptedUser&, rt::testing::WindowDriver&)>& script,
        std::int32_t request = 0, std::function<void(shared::ListDef&)> adjust = {})
    {
        rt::testing::ScriptedUser::run(
            [&] {
                shared::ListDef def = listDef();
                if (adjust)
                    adjust(def);
                data::globals().SharedRequest = request;
                shared::ListProcedure list(std::move(def));
                running = &list;
                list.run();
                running = nullptr;
                response = data::globals().SharedResponse;
                bufferFirst = data::MAI_FIRSTNAME.text().trimmed();
                bufferAddress = data::MAI_ADDRESS.text().trimmed();
            },
            [&](rt::testing::ScriptedUser& user) {
                auto w = user.window(kTestListWindow);
                script(user, w);
            });
    }

    // What the list shows: one cell of each row.
    static QStringList column(rt::testing::WindowDriver& w, int cell)
    {
        QStringList out;
        rt::Window& win = w.window();
        for (int r = 1; r <= win.rowCount(TestList); ++r)
            out << win.row(TestList, r).value(cell).trimmed();
        return out;
    }
    static QString highlighted(rt::testing::WindowDriver& w, int cell = 1)
    {
        rt::Window& win = w.window();
        return win.row(TestList, win.choice(TestList)).value(cell).trimmed();
    }
    static int rowsThatFit(rt::testing::WindowDriver& w) { return w.window().rowsThatFit(TestList); }

    std::vector<FormCall> formCalls;
    std::function<void()> formAction;
    std::int32_t formAnswer = shared::Cancelled;
    shared::ListProcedure* running = nullptr;
    std::int32_t response = 0;
    QString bufferFirst;
    QString bufferAddress;
};

} // namespace testing_shared

// Test output shows texts as texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
