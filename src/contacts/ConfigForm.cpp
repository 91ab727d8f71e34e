// UPDATECONFIG: the form "Update the Configuration" over the one CONFIG record, which names
// the modem's port and how long the dialler lets the telephone ring.
#include "contacts/Contacts.h"

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/values/Picture.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/records/RecordForm.h"

namespace contacts {

namespace {

enum ConfigFormControl : int {
    CommPortPrompt = 1,
    CommPortEntry,
    CommPortText,
    DialTimePrompt,
    DialTimeEntry,
    DialTimeText,
    OkButton,
    CancelButton,
};

constexpr int kLongestRingTime = 255; // seconds: the ring time is one byte

// Three digits take up to 999: a longer ring time than the byte holds is refused, not
// wrapped round into a short one.
rt::BindingPtr bindRingTime()
{
    const QString picture = QStringLiteral("@n3");
    rt::BindingPtr field = shared::bindField(data::CON_DIALTIME, picture);
    rt::BindingFunctions f;
    f.name = field->name();
    f.width = field->width();
    f.display = [field] { return field->display(); };
    f.accept = [field, reader = *rt::Picture::parse(picture)](const QString& typed) {
        const std::optional<rt::Value> v = reader.readEntry(typed, rt::ValueKind::Number);
        if (v && std::get<rt::Decimal>(*v) > rt::Decimal::fromInt(kLongestRingTime))
            return false;
        return field->accept(typed);
    };
    return rt::bindFunctions(std::move(f));
}

rt::WindowDef configFormWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("UPDATECONFIG$FORMWINDOW");
    w.title = QStringLiteral("Update the Configuration");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 349, 58 };
    w.add(ControlDef::prompt(QStringLiteral("COMMPORT:")).at(8, 8, 40, 10));
    w.add(ControlDef::entry(shared::bindField(data::CON_COMMPORT, QStringLiteral("@s4"))).at(52, 7, 24, 12));
    w.add(ControlDef::string(QStringLiteral("Enter the Com Port your modem is using.")).at(82, 8, 260, 10));
    w.add(ControlDef::prompt(QStringLiteral("DIALTIME:")).at(8, 24, 40, 10));
    w.add(ControlDef::entry(bindRingTime()).at(52, 23, 24, 12));
    w.add(ControlDef::string(
        QStringLiteral("Enter the number of seconds the modem will ring the phone before hang up."))
              .at(82, 24, 260, 10));
    w.add(ControlDef::button(QStringLiteral("&OK")).at(250, 40, 45, 14));
    w.add(ControlDef::button(QStringLiteral("&Cancel")).at(298, 40, 45, 14));
    return w;
}

} // namespace

void UPDATECONFIG()
{
    // Whatever the caller asked, the one record is changed.
    data::globals().SharedRequest = shared::ChangeRecord;
    shared::RecordSnapshot asRead(data::CONFIG);
    shared::RecordFormDef def;
    def.file = &data::CONFIG;
    def.changeText = QStringLiteral("Changing a Config Record");
    def.modeTextPlace = shared::ModeTextPlace::Title;
    def.question = shared::UnsavedChangesQuestion::None;
    def.okButton = OkButton;
    def.cancelButton = CancelButton;
    // Control 1 is the port's prompt: at the first start the user must be able to type at once.
    def.firstField = CommPortEntry;
    def.whenFilesHeld = [&asRead] {
        data::CONFIG.setOrder();
        data::CONFIG.next();
        asRead.take();
    };
    shared::RecordForm form(def);
    form.run(configFormWindow());
    // The dialler dials with this buffer: an edit the user did not save must not reach it.
    if (data::globals().SharedResponse != shared::Completed)
        asRead.restore();
}

} // namespace contacts
