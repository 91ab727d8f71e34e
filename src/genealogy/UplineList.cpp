// BROWSEUPLINE: "UpLine Records", every contact by last name with its level, opened beside
// the genealogy form to look up the people above a contact. Nothing chosen here reaches the
// form: the list runs on a thread of its own.
#include "genealogy/Genealogy.h"

#include "genealogy/GenealogyLists.h"
#include "genealogy/RereadOnly.h"

#include "data/Catalogue.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/procedure/FieldBinding.h"

namespace genealogy {

namespace {

// The values are the numbers the controls get from the order of the add calls in uplineWindow: the
// list is 1, the box 2, the entry 3, its prompt 4 and Close 9. Adding or moving a control there
// means changing this order too, or a button number handed to the list would name another control.
enum UplineControl : int {
    UplineRows = 1,
    LocatorBox,
    LastNameLocator,
    LastNamePrompt,
    InsertButton,
    ChangeButton,
    DeleteButton,
    SelectButton,
    CloseButton,
};

// Three columns, in the order of def.columns. The window's list control and the list definition
// both take this one string, so the two cannot disagree.
const QString kFormat = QStringLiteral("60L|~Last Name~@s15@?60L|~First Name~@s15@8L~Level~@n2@/");

rt::WindowDef uplineWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("BROWSEUPLINE$BROWSEWINDOW");
    w.title = QStringLiteral("UpLine Records");
    w.size = rt::DluSize { 168, 108 };
    w.position = rt::DluPoint { 0, 0 };
    w.statusFields = 1;
    w.add(shared::listControlFor(kFormat).message(QStringLiteral("Browsing Records")).at(4, 4, 160, 62));
    w.add(ControlDef::box().at(4, 70, 160, 18));
    w.add(ControlDef::entry(shared::bindField(data::MAI_LASTNAME, QStringLiteral("@s15")))
              .at(80, 73, 80, 12));
    w.add(ControlDef::prompt(QStringLiteral("Enter Last Name:")).labelFor(LastNameLocator).at(8, 75, 70, 10));
    // Hidden, the four can share one rectangle. They still take the numbers 5 to 8, which Close
    // relies on to be 9.
    for (const char* text : { "&Insert", "&Change", "&Delete", "&Select" })
        w.add(ControlDef::button(QString::fromLatin1(text)).hidden().at(4, 92, 40, 12));
    w.add(ControlDef::button(QStringLiteral("Close")).at(120, 92, 44, 12));
    return w;
}

} // namespace

shared::ListDef uplineListDefinition()
{
    shared::ListDef def;
    def.procedure = QStringLiteral("BROWSEUPLINE");
    def.window = uplineWindow();
    def.format = kFormat;
    def.file = &data::MAIL;
    def.fileLabel = data::MAIL.label();
    def.list = UplineRows;
    def.columns = { data::MAI_LASTNAME, data::MAI_FIRSTNAME, data::MAI_LEVEL };
    // The empty filter leaves no contact out, with or without a level. The key, the locator's
    // field and the entry control all stand for the last name and have to change together.
    def.orders = { { 1, 1, data::MAI_KEYLASTNAME, data::MAI_LASTNAME, LastNameLocator, {}, shared::StopKind::None } };
    shared::ListButtons& b = def.buttons;
    b.insert = InsertButton;
    b.change = ChangeButton;
    b.remove = DeleteButton;
    b.select = SelectButton;
    b.close = CloseButton;
    def.connectsToolbar = false;
    def.recordForm = rereadOnly;
    return def;
}

void BROWSEUPLINE()
{
    shared::ListProcedure list(uplineListDefinition());
    list.run();
}

} // namespace genealogy
