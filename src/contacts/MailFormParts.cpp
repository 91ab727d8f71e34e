/*
 * Lays out controls bound to the MAIL record on the tabs of a window, and keeps two small rules
 * about that record's buffer. TabBuilder stamps what it adds with one sheet and tab, and the two
 * layout functions place their controls through it at fixed dialog-unit positions. The last two
 * functions change only the record buffer, so their caller has to redisplay the window.
 */
#include "contacts/MailFormParts.h"

#include "data/Catalogue.h"
#include "shared/procedure/FieldBinding.h"

namespace contacts {

// Returns the number the window gives the control; later events and parent links refer to the
// control by it.
int TabBuilder::add(rt::ControlDef d)
{
    return w_.add(std::move(d.onTab(sheet_, tab_)));
}

int TabBuilder::entry(const LabelledEntry& e)
{
    // An empty prompt adds no control, yet the entry still starts at x + promptWidth + 2: x 12
    // with width 64 gives 78. The number returned is the entry's, not the prompt's.
    if (*e.prompt)
        add(rt::ControlDef::prompt(QString::fromUtf8(e.prompt)).at(e.x, e.y + 2, e.promptWidth, 10));
    rt::ControlDef d = rt::ControlDef::entry(shared::bindField(e.field, QString::fromLatin1(e.picture)))
                           .at(e.x + e.promptWidth + 2, e.y, e.width, 12);
    if (*e.tip)
        d.tip(QString::fromUtf8(e.tip));
    return add(std::move(d));
}

void addContactInformation(TabBuilder& tab)
{
    using namespace data;
    using rt::ControlDef;
    const int followUp = tab.add(
        ControlDef::option(QStringLiteral("Follow Up"), shared::bindField(MAI_FOLLOWUP, QStringLiteral("@s20")))
            .at(8, 22, 120, 90));
    const char* kinds[] = { "Call Back", "They Will Call Back", "Follow With Letter", "Make Appointment", "Finished" };
    int y = 34;
    for (const char* kind : kinds) {
        // The radio buttons go straight to the window because their parent is the option box, not
        // the tab. They stand at y 34 to 90, the last ending at 102, inside the box that ends at
        // 112.
        tab.window().add(ControlDef::radio(QString::fromLatin1(kind)).in(followUp).at(14, y, 110, 12));
        y += 14;
    }
    tab.add(ControlDef::prompt(QStringLiteral("Cont Date")).at(140, 24, 40, 10));
    tab.add(ControlDef::dropList(shared::bindField(MAI_CONTDATE, QStringLiteral("@s3")),
        QStringLiteral("Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec").split(u'|'))
                .at(182, 22, 40, 12));
    tab.entry({ "Cont Day:", MAI_CONTDAY, "@n2", 140, 40, 40, 20, "" });
    tab.add(ControlDef::group(QStringLiteral("E-Mail Address")).at(250, 20, 150, 64));
    const rt::FieldRef mails[] = { MAI_EMAIL1, MAI_EMAIL2, MAI_EMAIL3 };
    for (int i = 0; i < 3; ++i)
        tab.add(ControlDef::entry(shared::bindField(mails[i], QStringLiteral("@s20"))).at(258, 32 + i * 16, 134, 12));
    tab.add(ControlDef::prompt(QStringLiteral("Contact Notes:")).at(8, 118, 80, 10));
    tab.add(ControlDef::text(shared::bindMemo(MAI_CONTACTNOTES)).at(8, 130, 236, 92));
    tab.add(ControlDef::prompt(QStringLiteral("Contact Results")).at(250, 118, 80, 10));
    tab.add(ControlDef::text(shared::bindMemo(MAI_CONTACTRESULTS)).at(250, 130, 236, 92));
}

void addAppointment(TabBuilder& tab, int width)
{
    using namespace data;
    using rt::ControlDef;
    tab.entry({ "Appoitment Type:", MAI_APPOITMENTTYPE, "@s20", 8, 24, 76, 90,
        "Appointment Type: ie Business - Social - Birthday - etc." });
    tab.entry({ "Appointment Date:", MAI_APPOINTMENTDATE, "@d1", 8, 40, 76, 50, "" });
    tab.entry({ "Appointment Time:", MAI_APPOINTMENTTIME, "@P##:##P", 8, 56, 76, 30, "" });
    tab.add(ControlDef::check(QStringLiteral("AM"), shared::bindField(MAI_AM, QStringLiteral("@s2"))).at(124, 56, 28, 12));
    tab.add(ControlDef::check(QStringLiteral("PM"), shared::bindField(MAI_PM, QStringLiteral("@s20"))).at(156, 56, 28, 12));
    tab.entry({ "Appointment Subject:", MAI_APPOINTMENTSUBJECT, "@s30", 8, 72, 76, 140, "" });
    tab.add(ControlDef::prompt(QStringLiteral("Appointment Notes:")).at(8, 90, 80, 10));
    // The memo starts at x 8, so a width of 495 gives 471 units and leaves 16 free on the right.
    tab.add(ControlDef::text(shared::bindMemo(MAI_APPOINTMENTNOTES)).at(8, 102, width - 24, 120));
}

void primeNewContact()
{
    using namespace data;
    // The letter blob is emptied along with setting the kinds, which are spelled as in the lists
    // of phoneKindsFrom.
    MAI_LETTERS.setBytes({});
    MAI_PHONE1.set(u"Home Phone");
    MAI_PHONE2.set(u"Work Phone");
    MAI_PHONE3.set(u"Fax");
    MAI_PHONE4.set(u"Cell Phone");
    MAI_PHONE5.set(u"Voice Mail");
}

void keepMoreNotesInStep()
{
    // Notes of nothing but blanks count as none. The mark is derived from MAI_NOTES3, so whatever
    // the user clicked is overwritten here.
    if (data::MAI_NOTES3.text().trimmed().isEmpty())
        data::MAI_CHECK1.clear();
    else
        data::MAI_CHECK1.set(u"X");
}

} // namespace contacts
