// SEARCHCHECKS: the check register's search window "SearchChecks", laid out like the check
// form, and the door to that form for every other request.
#include "checks/Checks.h"

#include "data/Catalogue.h"
#include "shared/records/RecordFormHandOver.h"
#include "shared/search/SearchForm.h"
#include "shared/search/SearchWindowBuilder.h"

namespace checks {

namespace {

shared::RecordFormHandOver& checksRecordForm()
{
    // Built on the first call, so setChecksRecordForm can install a form however early it runs.
    // Installing and opening both go through this one object.
    static shared::RecordFormHandOver form;
    return form;
}

constexpr int kPromptWidth = 56;
constexpr int kLeftPrompt = 8;
constexpr int kLeftField = 76;
constexpr int kRightPrompt = 226;
constexpr int kRightField = 294;

// Rows count from 0 and lie 16 units apart. A prompt sits 2 units lower than its field so that the
// texts line up: in row 6 the prompt is at 108 and the field at 106.
rt::DluRect promptAt(int x, int row)
{
    return { x, 12 + row * 16, kPromptWidth, 10 };
}
rt::DluRect fieldAt(int x, int row, int width)
{
    return { x, 10 + row * 16, width, 12 };
}

// The rows come from the arguments of promptAt and fieldAt, not from the order of the calls, so
// Check Name can be added late and still stand in row 3. Fills both w and def, since the keys and
// buttons in def refer to the numbers of the controls added to w.
void buildWindow(rt::WindowDef& w, shared::SearchFormDef& def)
{
    using namespace data;
    using shared::StringField;
    w.name = QStringLiteral("SEARCHCHECKS$QUICKWINDOW");
    w.title = QStringLiteral("SearchChecks");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 466, 166 };
    shared::SearchWindowBuilder b(w, def);
    b.panel({ 4, 4, 458, 136 });

    b.prompt(QStringLiteral("&First Name:"), promptAt(kLeftPrompt, 0));
    // An entry's number is kept only where def.keys needs it below; fields without a key there,
    // such as the address or the phone, are added without keeping theirs.
    const int firstName
        = b.entry(StringField, CHE_FIRSTNAME, QStringLiteral("@S15"), fieldAt(kLeftField, 0, 70));
    // Hidden, so it never gets a match type and its key never drives a scan.
    const int checkNumber
        = b.entry(StringField, CHE_CHECKNUMBER, QStringLiteral("@S10"), fieldAt(kRightField, 6, 50));
    b.hideWhileSearching(checkNumber);
    b.prompt(QStringLiteral("Check ID:"), promptAt(kRightPrompt, 0));
    const int checkId
        = b.entry(shared::NumberField, CHE_CHECKID, QStringLiteral("@n_7.0"), fieldAt(kRightField, 0, 40));
    b.prompt(QStringLiteral("&Check Date:"), promptAt(kRightPrompt, 1));
    const int checkDate
        = b.entry(shared::DateField, CHE_CHECKDATE, QStringLiteral("@D1"), fieldAt(kRightField, 1, 50));
    b.prompt(QStringLiteral("&Last Name:"), promptAt(kLeftPrompt, 1));
    const int lastName
        = b.entry(StringField, CHE_LASTNAME, QStringLiteral("@S15"), fieldAt(kLeftField, 1, 70));
    b.prompt(QStringLiteral("&Company Name:"), promptAt(kLeftPrompt, 2));
    const int company
        = b.entry(StringField, CHE_COMPANYNAME, QStringLiteral("@S30"), fieldAt(kLeftField, 2, 130));
    b.hideWhileSearching(b.prompt(QStringLiteral("Amount:"), promptAt(kRightPrompt, 2)));
    b.entry(shared::NumberField, CHE_AMOUNT, QStringLiteral("@n$*10.2"), fieldAt(kRightField, 2, 50));
    b.prompt(QStringLiteral("Address:"), promptAt(kLeftPrompt, 4));
    b.entry(StringField, CHE_ADDRESS, QStringLiteral("@s30"), fieldAt(kLeftField, 4, 130));
    b.prompt(QStringLiteral("City:"), promptAt(kLeftPrompt, 5));
    const int city = b.entry(StringField, CHE_CITY, QStringLiteral("@s15"), fieldAt(kLeftField, 5, 70));
    b.hideWhileSearching(b.prompt(QStringLiteral("&Monthly Amount:"), promptAt(kRightPrompt, 3)));
    b.entry(shared::NumberField, CHE_MONTHLYAMOUNT, QStringLiteral("@n$10.2"), fieldAt(kRightField, 3, 50));
    b.prompt(QStringLiteral("State:"), promptAt(kLeftPrompt, 6));
    const int state = b.entry(StringField, CHE_STATE, QStringLiteral("@s2"), fieldAt(kLeftField, 6, 16));
    // Shares row 6 with State, whose field ends at 92, so the prompt has its own narrower place
    // between that and the zip field at 142. The height is written out as promptAt would compute
    // it, 108.
    b.prompt(QStringLiteral("Zip:"), { 106, 12 + 6 * 16, 22, 10 });
    const int zip = b.entry(StringField, CHE_ZIP, QStringLiteral("@s12"), fieldAt(142, 6, 56));
    b.prompt(QStringLiteral("Phone:"), promptAt(kLeftPrompt, 7));
    b.entry(shared::PictureField, CHE_PHONE, QStringLiteral("@P###-###-####P"), fieldAt(kLeftField, 7, 60));
    b.prompt(QStringLiteral("&Check Name:"), promptAt(kLeftPrompt, 3));
    b.entry(StringField, CHE_CHECKNAME, QStringLiteral("@S30"), fieldAt(kLeftField, 3, 130));
    b.prompt(QStringLiteral("Pay To:"), promptAt(kRightPrompt, 4));
    const int payTo = b.entry(StringField, CHE_PAYTO, QStringLiteral("@s30"), fieldAt(kRightField, 4, 130));
    b.hideWhileSearching(b.prompt(QStringLiteral("&Check Memo:"), promptAt(kRightPrompt, 5)));
    b.entry(StringField, CHE_CHECKMEMO, QStringLiteral("@S40"), fieldAt(kRightField, 5, 164));

    def.searchTypeButton = b.button(QStringLiteral("&Search Type"), { 300, 146, 50, 14 });
    def.beginSearchButton = b.button(QStringLiteral("&Begin Search"), { 354, 146, 50, 14 });
    // "OK" shares the place of "&Begin Search": it only shows where the search buttons do not.
    def.okButton = b.button(QStringLiteral("OK"), { 354, 146, 50, 14 });
    b.hideWhileSearching(def.okButton);
    def.cancelButton = b.button(QStringLiteral("Cancel"), { 408, 146, 50, 14 });
    // Must come after the last button, or the controls added later would be left out of the count.
    def.controlCount = w.count();

    // Pairs each key with the entry that holds its value. A wrong pairing would still compile, as
    // the control numbers are plain ints.
    def.keys = {
        { CHE_KEYFIRSTNAME, firstName, {} },
        { CHE_KEYCHECKNUMBER, checkNumber, {} },
        { CHE_KEYPAYTO, payTo, {} },
        { CHE_KEYLASTNAME, lastName, {} },
        { CHE_KEYCOMPANYNAME, company, {} },
        { CHE_KEYCITY, city, {} },
        { CHE_KEYSTATE, state, {} },
        { CHE_KEYZIP, zip, {} },
        { CHE_KEYCHECKID, checkId, {} },
        { CHE_KEYCHECKDATE, checkDate, {} },
    };
}

} // namespace

void setChecksRecordForm(std::function<void()> form)
{
    // Replaces nothing in SEARCHCHECKS itself: that procedure reaches the form through the shared
    // holder.
    checksRecordForm().install(std::move(form));
}

void SEARCHCHECKS()
{
    rt::WindowDef window;
    shared::SearchFormDef def;
    def.file = &data::CHECKS;
    // The same table as the register's tags in registerKind, so both work on one set of tagged
    // checks. The two numbers must be changed together.
    def.tagTable = 2;
    // Reads the check id from the CHECKS buffer at the moment of the call, so it gives the id of
    // whichever check is current then.
    def.tagValue = [] { return data::CHE_CHECKID.text(); };
    def.tagValueFields = { data::CHE_CHECKID };
    // The holder is asked when the form is opened, not when this definition is made; the first
    // pair of brackets fetches it and the second runs the form.
    def.recordForm = [] { checksRecordForm()(); };
    // Has to run before runSearchForm, which needs the controls, keys and button numbers set here.
    // window and def are locals that last until that call returns.
    buildWindow(window, def);
    shared::runSearchForm(def, window);
}

} // namespace checks
