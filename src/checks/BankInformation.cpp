// BANKINFORMATION: a contact's check and bank data, edited in the MAIL buffer for the contact
// form, which saves or drops them with the contact.
#include "checks/Checks.h"

#include "checks/EnterAsTab.h"
#include "data/Catalogue.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/records/FieldRules.h"
#include "shared/records/RecordForm.h"

#include <optional>
#include <vector>

namespace checks {

namespace {

// The MICR names stand for the E-13B font; at the definitions' 8 points its digits would be
// too small to read on screen.
const rt::FontDef kMicrEntryFont { QStringLiteral("MICR 010 BT"), 16 };

constexpr int kPromptWidth = 62;
constexpr int kRowHeight = 12;
constexpr int kMicrRowHeight = 18;

// One field of the form: what it edits and how, and where its row starts.
// The fields the procedure treats in a way of their own.
enum class FieldRole { Plain, Micr, PayTo, MonthlyAmount };

struct BankField {
    rt::FieldRef field;
    const char* picture;
    const char* prompt;
    const char* tip;
    FieldRole role;
    int x; // of the prompt
    int y;
    int width; // of the entry
    std::optional<shared::FieldRule> rule = {}; // what the field may hold besides its picture
};

struct BankGroup {
    const char* caption; // "" for a group without one
    int y;
    int height;
    std::vector<BankField> fields;
};

// The three groups of the one tab, in the order the fields take the focus.
std::vector<BankGroup> bankGroups()
{
    using namespace data;
    return {
        { "Name", 22, 72,
            {
                { MAI_CKECKNAME, "@s30", "Check Name:", "Enter Name As It Appears On Check Here",
                    FieldRole::Plain, 14, 34, 130 },
                { MAI_ADDRESS, "@s30", "&Address:", "", FieldRole::Plain, 14, 48, 130 },
                { MAI_CITY, "@s15", "&City:", "", FieldRole::Plain, 14, 62, 70 },
                { MAI_STATE, "@s2", "&State:", "", FieldRole::Plain, 14, 76, 18 },
                { MAI_ZIP, "@s12", "&Zip:", "", FieldRole::Plain, 120, 76, 56 },
            } },
        { "Bank Information", 98, 138,
            {
                { MAI_BANKNAME, "@s30", "Bank Name:", "Enter The Name Of The Bank As It Appears On Check",
                    FieldRole::Plain, 14, 110, 130 },
                { MAI_BANKADDRESS, "@s30", "Bank Address:", "Enter Bank's Address As It Appears On Check",
                    FieldRole::Plain, 14, 124, 130 },
                { MAI_BANKCITYSTATEZIP, "@s30", "City, State, Zip", "Enter The City, State, And Zip Of Bank",
                    FieldRole::Plain, 14, 138, 130 },
                { MAI_FEDNUMBER1, "@s25", "Fed Number 1:",
                    "Enter The Top Or Only Fed ID# - Small Numbers Near Check Number Usually",
                    FieldRole::Plain, 14, 152, 110 },
                { MAI_FEDNUMBER2, "@s25", "Fed Number 2:", "Enter Bottom Fed ID# - If One Exists",
                    FieldRole::Plain, 14, 166, 110 },
                { MAI_TRANSIT, "@s9", "Transit:",
                    "Enter 9 Digit Transit Number - Most Often First Group Of Numbers On Bottom Of Check - "
                    "See "
                    "Help",
                    FieldRole::Micr, 14, 180, 110, shared::FieldRule::MicrDigits },
                { MAI_ACCOUNTNUMBER, "@s20",
                    "Account Number:", "Checking Account Number - Most Often Second Number - See Help",
                    FieldRole::Micr, 14, 200, 190, shared::FieldRule::MicrOnUs },
                { MAI_CHECKNUMBER, "@s10", "Check Number:",
                    "The Check Number Client Wishes You To Use - Or Check Number On Faxed Check",
                    FieldRole::Plain, 14, 220, 56, shared::FieldRule::MicrDigits },
            } },
        { "", 240, 70,
            {
                { MAI_PAYTO, "@s30", "Pay To:", "", FieldRole::PayTo, 14, 250, 130 },
                { MAI_CHECKMEMO, "@s40",
                    "Check Memo:", "Enter Check Memo Here - Also For Monthly Draft Information",
                    FieldRole::Plain, 14, 264, 170 },
                { MAI_DRAFTDAY, "@n2.0", "Draft Day", "If This Is A Monthly Draft, Enter The Draft Day Here",
                    FieldRole::Plain, 14, 278, 18 },
                { MAI_TAB5, "@s20", "# Of Drafts",
                    "Enter the number of months to draft. If every month, enter 999.", FieldRole::Plain, 120,
                    278, 90, shared::FieldRule::DraftCount },
                { MAI_MONTHLYAMOUNT, "@n$-10.2", "Monthly Amount:", "Enter Monthly Draft Amount",
                    FieldRole::MonthlyAmount, 14, 292, 60 },
            } },
    };
}

constexpr int kFormWidth = 300;

// Control numbers the procedure reacts to, found while the window is built.
struct RuledControl {
    int control;
    rt::FieldRef field;
    shared::FieldRule rule;
    QString caption;
};

struct BankControls {
    std::vector<RuledControl> ruled;
    int sheet = 0;
    int payTo = 0;
    int monthlyAmount = 0;
    int ok = 0;
};

rt::WindowDef bankInformationWindow(BankControls& c)
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("BANKINFORMATION$FORMWINDOW");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { kFormWidth, 336 };
    c.sheet
        = w.add(ControlDef::sheet({ QStringLiteral("&Name & Address File ") }).at(4, 4, kFormWidth - 8, 312));
    for (const BankGroup& g : bankGroups()) {
        const int group = w.add(ControlDef::group(QString::fromUtf8(g.caption))
                                    .onTab(c.sheet, 1)
                                    .at(8, g.y, kFormWidth - 16, g.height));
        for (const BankField& f : g.fields) {
            const bool micr = f.role == FieldRole::Micr;
            const int height = micr ? kMicrRowHeight : kRowHeight;
            w.add(
                ControlDef::prompt(QString::fromUtf8(f.prompt)).in(group).at(f.x, f.y + 2, kPromptWidth, 10));
            const QString picture = QString::fromUtf8(f.picture);
            ControlDef entry = ControlDef::entry(f.rule ? shared::bindRuledField(f.field, picture, *f.rule)
                                                        : shared::bindField(f.field, picture))
                                   .in(group)
                                   .at(f.x + kPromptWidth + 2, f.y, f.width, height);
            if (*f.tip)
                entry.tip(QString::fromUtf8(f.tip));
            if (micr)
                entry.font(kMicrEntryFont);
            const int n = w.add(std::move(entry));
            if (f.rule)
                c.ruled.push_back({ n, f.field, *f.rule, QString::fromUtf8(f.prompt).remove(u':').remove(u'&') });
            if (f.role == FieldRole::PayTo)
                c.payTo = n;
            else if (f.role == FieldRole::MonthlyAmount)
                c.monthlyAmount = n;
        }
    }
    w.add(ControlDef::string(QStringLiteral("Place mouse on field or press help for instructions."))
              .at(6, 320, 220, 10));
    c.ok = w.add(ControlDef::button(QStringLiteral("OK")).at(kFormWidth - 52, 318, 45, 14));
    return w;
}

} // namespace

void BANKINFORMATION()
{
    BankControls controls;
    const rt::WindowDef window = bankInformationWindow(controls);

    shared::RecordFormDef def;
    def.file = &data::MAIL;
    def.otherFiles = { &data::PAYEE };
    def.question = shared::UnsavedChangesQuestion::None;
    shared::RecordForm form(def);

    std::optional<EnterAsTab> alias;
    int lastSelected = 0;
    form.run(window, [&](shared::RecordForm& f, const rt::Event& e) {
        if (e.kind == rt::EventKind::OpenWindow) {
            alias.emplace(f.window(), controls.ok);
            alias->set();
            return;
        }
        if (!alias || alias->handle(e))
            return;
        // The focus coming back to the field it never left, as after the payee list closes,
        // is no new arrival: the lookup would open the list again and again.
        const bool arrives = e.kind == rt::EventKind::Selected && e.control != lastSelected;
        if (e.kind == rt::EventKind::Selected)
            lastSelected = e.control;
        if (e.is(rt::EventKind::NewSelection, controls.sheet)) {
            EnterAsTab::Lifted lifted(*alias);
            f.refresh();
        } else if (arrives && e.control == controls.payTo) {
            EnterAsTab::Lifted lifted(*alias);
            f.lookUp(data::MAI_PAYTO, data::PAY_KEYPAYTO, data::PAY_PAYTO, [] { PAYEE(); });
        } else if (e.is(rt::EventKind::Accepted, controls.monthlyAmount)) {
            EnterAsTab::Lifted lifted(*alias);
            data::MAI_AMOUNT.assign(data::MAI_MONTHLYAMOUNT.value());
            f.refresh();
        } else if (e.kind == rt::EventKind::Rejected) {
            for (const RuledControl& r : controls.ruled)
                if (r.control == e.control)
                    shared::showFieldRuleRefusal(r.rule, r.caption);
        } else if (e.is(rt::EventKind::Accepted, controls.ok)) {
            // A value that came with the contact from elsewhere is held to the same rules.
            for (const RuledControl& r : controls.ruled)
                if (!shared::fieldRuleAllows(r.rule, r.field.text())) {
                    shared::showFieldRuleRefusal(r.rule, r.caption);
                    f.window().select(r.control);
                    return;
                }
            // The edits stay in the buffer for the contact form to save.
            f.window().post(rt::EventKind::CloseWindow);
        }
    });
}

} // namespace checks
