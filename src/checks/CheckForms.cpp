// The three check forms "Enter Check Information": UPDATECHECKS over the checks to print,
// UPDATECHECKS1 over the blank check stock and UPDATECHECKS2 over the monthly drafts. They
// are one form over two files of the same layout; the table below says where they differ.
#include "checks/Checks.h"

#include "contacts/Contacts.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "letters/Letters.h"
#include "runtime/values/Dates.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/records/FieldRules.h"
#include "shared/records/RecordForm.h"

#include <map>
#include <optional>

namespace checks {

namespace {

enum class CheckForm { Checks, Blank, Drafts };

// What one of the three forms is.
struct CheckFormKind {
    const char* procedure;
    rt::DataFile* file;
    const char* keyText; // names the number key in "Duplicate Key Error"
    const char* fileText; // names the file in a read error
    bool datedOnInsert;
    bool selectsClient;
    bool postsDraft;
    bool looksUpPayee;
    bool copiesMonthlyAmount;
};

const CheckFormKind& kindOf(CheckForm form)
{
    static const CheckFormKind kinds[] = {
        { "UPDATECHECKS", &data::CHECKS, "CHE:KeyCheckID", "Checks", true, true, true, true, true },
        { "UPDATECHECKS1", &data::BLANK, "CHE1:KeyCheckID", "Blank", false, true, false, false, false },
        { "UPDATECHECKS2", &data::CHECKS, "CHE:KeyCheckID", "Checks", true, false, false, false, true },
    };
    return kinds[int(form)];
}

// CHECKS and BLANK share their layout, so a field of one names the same field of the other.
rt::FieldRef on(rt::DataFile* file, rt::FieldRef field)
{
    return { file, field.index };
}

rt::KeyRef on(rt::DataFile* file, rt::KeyRef key)
{
    return { file, key.index };
}

// The controls a form's handler needs to know; each is 0 where the form has none.
struct CheckFormControls {
    int payTo = 0;
    int monthlyAmount = 0;
    int selectClient = 0;
    int postDraft = 0;
    int ok = 0;
    int cancel = 0;
    int help = 0;
    int firstField = 2; // the first entry, after its caption
    // The entries whose fields follow a rule of their own, with the caption that names them.
    std::map<int, std::pair<shared::FieldRule, QString>> ruled;
};

const rt::FontDef kMicrSigns { QStringLiteral("MICR 012 BT"), 12 };
const rt::FontDef kMicrDigits { QStringLiteral("MICR 010 BT"), 10 };

// Builds a form's window: the controls in tab order, prompts right before their entries.
class CheckWindowBuilder {
public:
    CheckWindowBuilder(rt::DataFile* file, CheckFormControls& controls)
        : file_(file)
        , controls_(controls)
    {
        w_.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    }

    int entry(rt::FieldRef field, const char* picture, rt::DluRect at, std::optional<rt::FontDef> font = {},
        const char* tip = nullptr)
    {
        rt::ControlDef c = rt::ControlDef::entry(shared::bindField(on(file_, field), QString::fromLatin1(picture)))
                               .at(at.x, at.y, at.width, at.height);
        return add(std::move(c), font, tip);
    }
    // An entry whose field follows a rule besides its picture; `caption` names it when refused.
    int ruledEntry(rt::FieldRef field, const char* picture, shared::FieldRule rule, const char* caption,
        rt::DluRect at, std::optional<rt::FontDef> font = {})
    {
        rt::ControlDef c
            = rt::ControlDef::entry(shared::bindRuledField(on(file_, field), QString::fromLatin1(picture), rule))
                  .at(at.x, at.y, at.width, at.height);
        const int n = add(std::move(c), font, nullptr);
        controls_.ruled[n] = { rule, QString::fromLatin1(caption) };
        return n;
    }
    int add(rt::ControlDef c, const std::optional<rt::FontDef>& font, const char* tip)
    {
        if (font)
            c.font(*font);
        if (tip)
            c.tip(QString::fromLatin1(tip));
        return w_.add(std::move(c));
    }
    void caption(const char* text, rt::DluRect at)
    {
        w_.add(rt::ControlDef::prompt(QString::fromLatin1(text)).at(at.x, at.y, at.width, at.height));
    }
    void group(const char* text, rt::DluRect at)
    {
        w_.add(rt::ControlDef::group(QString::fromLatin1(text)).at(at.x, at.y, at.width, at.height));
    }
    int button(const char* text, rt::DluRect at)
    {
        return w_.add(rt::ControlDef::button(QString::fromLatin1(text)).at(at.x, at.y, at.width, at.height));
    }
    rt::WindowDef& window() { return w_; }

private:
    rt::DataFile* file_;
    CheckFormControls& controls_;
    rt::WindowDef w_;
};

constexpr rt::DluRect at(int x, int y, int width, int height = 12)
{
    return { x, y, width, height };
}

void addNameRow(CheckWindowBuilder& b, bool idFirst)
{
    using namespace data;
    if (idFirst) {
        b.caption("Check ID:", at(300, 9, 36, 10));
        b.entry(CHE_CHECKID, "@n_7.0", at(338, 8, 40));
    }
    b.caption("&First Name:", at(8, 9, 44, 10));
    b.entry(CHE_FIRSTNAME, "@S15", at(54, 8, 64));
    b.entry(CHE_LASTNAME, "@S15", at(122, 8, 64));
    b.caption("Phone:", at(196, 9, 26, 10));
    b.entry(CHE_PHONE, "@P###-###-####P", at(224, 8, 60));
    if (!idFirst) {
        b.caption("Check ID:", at(300, 9, 36, 10));
        b.entry(CHE_CHECKID, "@n_7.0", at(338, 8, 40));
    }
}

void addNameAndAddress(CheckWindowBuilder& b)
{
    using namespace data;
    b.group("Name And Address", at(8, 40, 200, 60));
    b.entry(CHE_CHECKNAME, "@S30", at(14, 52, 186));
    b.entry(CHE_ADDRESS, "@s30", at(14, 66, 186));
    b.entry(CHE_CITY, "@s15", at(14, 80, 90));
    b.entry(CHE_STATE, "@s2", at(108, 80, 20));
    b.entry(CHE_ZIP, "@s12", at(132, 80, 68));
}

void addBank(CheckWindowBuilder& b)
{
    using namespace data;
    b.group("Bank Name And Address", at(8, 138, 200, 52));
    b.entry(CHE_BANKNAME, "@S30", at(14, 149, 186));
    b.entry(CHE_BANKADDRESS, "@S30", at(14, 162, 186));
    b.entry(CHE_BANKCITYSTATEZIP, "@S30", at(14, 175, 186));
}

const char* kFundsTip = "If check is to be payable in an other countries funds, change this field.";

// UPDATECHECKS and UPDATECHECKS2: a check as it is printed.
rt::WindowDef checkWindow(CheckForm form, rt::DataFile* file, CheckFormControls& c)
{
    using namespace data;
    CheckWindowBuilder b(file, c);
    const bool drafts = form == CheckForm::Drafts;
    addNameRow(b, false);
    if (drafts) {
        b.caption("Draft Day", at(8, 25, 44, 10));
        b.entry(CHE_X1, "@s2", at(54, 24, 20));
        b.caption("Number Of Drafts Left", at(90, 25, 80, 10));
        b.ruledEntry(CHE_X2, "@s3", shared::FieldRule::DraftCount, "Number Of Drafts Left", at(172, 24, 24));
    }
    addNameAndAddress(b);
    b.caption("Date", at(300, 53, 20, 10));
    b.entry(CHE_CHECKDATE, "@D1", at(322, 52, 56));
    b.caption("Pay To The Order Of", at(8, 107, 80, 10));
    c.payTo = b.entry(CHE_PAYTO, "@s30", at(90, 106, 180));
    b.caption("Amount", at(282, 107, 30, 10));
    c.monthlyAmount = b.entry(CHE_MONTHLYAMOUNT, "@n$10.2", at(314, 106, 64));
    b.caption("Pay Exactly", at(8, 123, 44, 10));
    b.entry(CHE_AMOUNT, "@n$*10.2", at(54, 122, 80));
    b.caption("Dollars & Cents", at(140, 123, 60, 10));
    addBank(b);
    b.caption("Memo", at(220, 192, 24, 10));
    b.entry(CHE_CHECKMEMO, "@S40", at(246, 191, 166));
    const char* numberCaption = drafts ? "Last Check # Printed" : "Check Number";
    b.caption(numberCaption, at(220, 140, 70, 10));
    b.ruledEntry(CHE_CHECKNUMBER, "@S10", shared::FieldRule::MicrDigits, numberCaption, at(292, 139, 60));
    b.caption("Fed Number", at(220, 156, 70, 10));
    b.entry(CHE_FEDNUMBER1, "@S15", at(292, 155, 58));
    b.entry(CHE_FEDNUMBER2, "@S15", at(354, 155, 58));
    b.caption("Funds Payable:", at(220, 172, 70, 10));
    b.entry(CHE_FUNDS, "@s30", at(292, 171, 120), std::nullopt, kFundsTip);
    b.caption("&Transit:", at(8, 209, 34, 10));
    b.entry(CHE_ANSIGN, "@s1", at(44, 208, 12), kMicrSigns);
    b.ruledEntry(CHE_TRANSIT, "@s9", shared::FieldRule::MicrDigits, "Transit", at(58, 208, 56), kMicrDigits);
    b.caption("&Account Number:", at(120, 209, 60, 10));
    b.ruledEntry(
        CHE_ACCOUNTNUMBER, "@S20", shared::FieldRule::MicrOnUs, "Account Number", at(182, 208, 92), kMicrDigits);
    b.caption("Printed", at(290, 209, 28, 10));
    b.entry(CHE_DONE, "@s1", at(320, 208, 12));
    b.entry(CHE_CKSIGN, "@s1", at(276, 208, 12), kMicrSigns);
    if (!drafts) {
        b.caption("Drafts Left:", at(340, 209, 44, 10));
        b.ruledEntry(CHE_X2, "@s3", shared::FieldRule::DraftCount, "Drafts Left", at(386, 208, 26));
    }
    b.caption("Rovuza Va Vez", at(300, 26, 112, 10));
    if (!drafts) {
        c.selectClient = b.button("Select Client", at(8, 230, 60, 14));
        c.postDraft = b.button("Post Monthly Draft", at(72, 230, 72, 14));
    }
    c.ok = b.button("OK", at(269, 230, 45, 14));
    c.cancel = b.button("Cancel", at(318, 230, 45, 14));
    c.help = b.button("Help", at(367, 230, 45, 14));
    b.window().size = rt::DluSize { 420, 252 };
    return std::move(b.window());
}

// UPDATECHECKS1: a sheet of blank stock carries only who pays and the bank's lines.
rt::WindowDef blankWindow(rt::DataFile* file, CheckFormControls& c)
{
    using namespace data;
    CheckWindowBuilder b(file, c);
    addNameRow(b, true);
    addNameAndAddress(b);
    b.caption("Funds Payable:", at(220, 53, 70, 10));
    b.entry(CHE_FUNDS, "@s30", at(292, 52, 120), std::nullopt, kFundsTip);
    addBank(b);
    b.entry(CHE_CKSIGN, "@s1", at(276, 208, 12), kMicrSigns);
    b.entry(CHE_ANSIGN, "@s1", at(44, 208, 12), rt::FontDef { QStringLiteral("MICR 013 BT"), 12 });
    b.caption("Check Number", at(220, 140, 70, 10));
    b.ruledEntry(CHE_CHECKNUMBER, "@S10", shared::FieldRule::MicrDigits, "Check Number", at(292, 139, 60));
    b.caption("Fed Number", at(220, 156, 70, 10));
    b.entry(CHE_FEDNUMBER1, "@S15", at(292, 155, 58));
    b.entry(CHE_FEDNUMBER2, "@S15", at(354, 155, 58));
    b.caption("&Transit:", at(8, 209, 34, 10));
    b.ruledEntry(CHE_TRANSIT, "@s9", shared::FieldRule::MicrDigits, "Transit", at(58, 208, 56), kMicrDigits);
    b.caption("&Account Number:", at(120, 209, 60, 10));
    b.ruledEntry(
        CHE_ACCOUNTNUMBER, "@S20", shared::FieldRule::MicrOnUs, "Account Number", at(182, 208, 92), kMicrDigits);
    b.caption("Rovuza Va Vez", at(300, 26, 112, 10));
    c.selectClient = b.button("Select Client", at(8, 230, 60, 14));
    c.ok = b.button("OK", at(269, 230, 45, 14));
    c.cancel = b.button("Cancel", at(318, 230, 45, 14));
    c.help = b.button("Help", at(367, 230, 45, 14));
    b.window().size = rt::DluSize { 420, 252 };
    return std::move(b.window());
}

// A number written as its plain digits, as the check keeps telephone numbers and draft days.
QString plainDigits(const rt::Decimal& number)
{
    return QString::number(number.truncated());
}

// Fills the check from the contact the client or draft list left in the MAIL buffer.
void copyContact(rt::DataFile* file, bool withDraft)
{
    using namespace data;
    auto copy = [file](rt::FieldRef check, rt::FieldRef contact) { on(file, check).assign(contact.value()); };
    copy(CHE_FIRSTNAME, MAI_FIRSTNAME);
    copy(CHE_LASTNAME, MAI_LASTNAME);
    copy(CHE_CHECKNAME, MAI_CKECKNAME);
    copy(CHE_BANKNAME, MAI_BANKNAME);
    copy(CHE_ADDRESS, MAI_ADDRESS);
    copy(CHE_CITY, MAI_CITY);
    copy(CHE_STATE, MAI_STATE);
    copy(CHE_ZIP, MAI_ZIP);
    copy(CHE_BANKADDRESS, MAI_BANKADDRESS);
    copy(CHE_BANKCITYSTATEZIP, MAI_BANKCITYSTATEZIP);
    copy(CHE_FEDNUMBER1, MAI_FEDNUMBER1);
    copy(CHE_FEDNUMBER2, MAI_FEDNUMBER2);
    copy(CHE_TRANSIT, MAI_TRANSIT);
    copy(CHE_ACCOUNTNUMBER, MAI_ACCOUNTNUMBER);
    copy(CHE_CHECKNUMBER, MAI_CHECKNUMBER);
    copy(CHE_CHECKMEMO, MAI_CHECKMEMO);
    copy(CHE_MONTHLYAMOUNT, MAI_MONTHLYAMOUNT);
    copy(CHE_AMOUNT, MAI_AMOUNT);
    copy(CHE_COMPANYNAME, MAI_COMPANYNAME);
    on(file, CHE_CHECKDATE).set(std::int64_t(rt::today()));
    copy(CHE_PAYTO, MAI_PAYTO);
    on(file, CHE_PHONE).set(plainDigits(MAI_HOMEPHONE.decimal()));
    if (withDraft) {
        on(file, CHE_X1).set(plainDigits(MAI_DRAFTDAY.decimal()));
        copy(CHE_X2, MAI_TAB5);
    }
}

void runCheckForm(CheckForm form)
{
    using namespace data;
    const CheckFormKind& kind = kindOf(form);
    rt::DataFile* file = kind.file;
    CheckFormControls controls;
    rt::WindowDef window = form == CheckForm::Blank ? blankWindow(file, controls) : checkWindow(form, file, controls);
    window.name = QString::fromLatin1(kind.procedure) + QStringLiteral("$FORMWINDOW");
    window.title = QStringLiteral("Enter Check Information");

    shared::RecordFormDef def;
    def.file = file;
    def.otherFiles = { &data::MAIL, &data::PAYEE };
    def.okButton = controls.ok;
    def.cancelButton = controls.cancel;
    def.firstField = controls.firstField;
    def.numbering = shared::NumberedKey { on(file, CHE_KEYCHECKID), on(file, CHE_CHECKID),
        QString::fromLatin1(kind.keyText), QString::fromLatin1(kind.fileText) };
    def.setEveryCall = [file] {
        on(file, CHE_CKSIGN).set(u"C");
        on(file, CHE_ANSIGN).set(u"A");
    };
    def.setDefaults = [file, dated = kind.datedOnInsert] {
        if (dated)
            on(file, CHE_CHECKDATE).set(std::int64_t(rt::today()));
        on(file, CHE_FUNDS).set(u"Payable In U.S. Funds");
    };

    shared::RecordForm recordForm(def);
    recordForm.run(window, [&kind, &controls, file](shared::RecordForm& f, const rt::Event& e) {
        // The contact is taken only when the list says it was chosen; closing it changes nothing.
        auto fromList = [&f, file](const std::function<void()>& list, bool withDraft) {
            data::globals().SharedRequest = shared::SelectRecord;
            f.call(list);
            if (data::globals().SharedResponse != shared::Completed)
                return;
            copyContact(file, withDraft);
            f.refresh();
        };
        const bool withDraft = file == &data::CHECKS;
        if (e.kind == rt::EventKind::Rejected && controls.ruled.count(e.control)) {
            const auto& [rule, caption] = controls.ruled.at(e.control);
            shared::showFieldRuleRefusal(rule, caption);
        } else if (e.is(rt::EventKind::Accepted, controls.help)) {
            f.call(letters::HELPBROWSE);
        } else if (kind.selectsClient && e.is(rt::EventKind::Accepted, controls.selectClient))
            fromList(contacts::SELECTCLIENT, withDraft);
        else if (kind.postsDraft && e.is(rt::EventKind::Accepted, controls.postDraft))
            fromList(POSTMONTHLYDRAFTS, withDraft);
        else if (kind.looksUpPayee && e.is(rt::EventKind::Selected, controls.payTo))
            f.lookUp(CHE_PAYTO, PAY_KEYPAYTO, PAY_PAYTO, PAYEE);
        else if (kind.copiesMonthlyAmount && e.is(rt::EventKind::Accepted, controls.monthlyAmount)) {
            CHE_AMOUNT.set(CHE_MONTHLYAMOUNT.decimal());
            f.refresh();
        }
    });
}

} // namespace

void UPDATECHECKS()
{
    runCheckForm(CheckForm::Checks);
}

void UPDATECHECKS1()
{
    runCheckForm(CheckForm::Blank);
}

void UPDATECHECKS2()
{
    runCheckForm(CheckForm::Drafts);
}

} // namespace checks
