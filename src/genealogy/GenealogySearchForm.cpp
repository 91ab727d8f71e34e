// SEARCHGENEALOGY: the genealogy list's search window, tagging in the genealogy's table, and
// the door to the genealogy form for every other request.
#include "genealogy/Genealogy.h"

#include "genealogy/GenealogySearch.h"
#include "genealogy/GenealogyTags.h"

#include "data/Catalogue.h"
#include "shared/search/SearchForm.h"
#include "shared/search/SearchWindowBuilder.h"

namespace genealogy {

namespace {

constexpr int kPromptX = 8;
constexpr int kPromptWidth = 70;
constexpr int kFieldX = 82;
constexpr int kRowPitch = 16;

constexpr shared::SearchFormRows kRows { kPromptX, kPromptWidth, kRowPitch };

void buildWindow(rt::WindowDef& w, shared::SearchFormDef& def)
{
    using namespace data;
    using rt::ControlDef;
    using shared::StringField;
    w.name = QStringLiteral("SEARCHGENEALOGY$FORMWINDOW");
    w.title = QStringLiteral("Update Records...");
    w.font = rt::FontDef { QStringLiteral("Arial"), 8 };
    w.size = rt::DluSize { 360, 250 };
    shared::SearchWindowBuilder b(w, def);
    auto string = [&](rt::FieldRef f, const char* picture, const rt::DluRect& at) {
        return b.entry(StringField, f, QString::fromLatin1(picture), at);
    };

    b.prompt(QStringLiteral("&First  + Last Name:"), kRows.prompt(0));
    const int firstName = string(MAI_FIRSTNAME, "@s15", kRows.field(0, kFieldX, 70));
    const int lastName = string(MAI_LASTNAME, "@s15", kRows.field(0, 166, 70));
    b.prompt(QStringLiteral("&Company Name:"), kRows.prompt(1));
    const int company = string(MAI_COMPANYNAME, "@s30", kRows.field(1, kFieldX, 130));
    b.prompt(QStringLiteral("&Address:"), kRows.prompt(2));
    string(MAI_ADDRESS, "@s30", kRows.field(2, kFieldX, 130));
    w.add(ControlDef::image(QStringLiteral("FINDER.ICO")).at(300, 10, 20, 20));
    b.prompt(QStringLiteral("&City - State - Zip:"), kRows.prompt(3));
    const int city = string(MAI_CITY, "@s15", kRows.field(3, kFieldX, 70));
    const int state = string(MAI_STATE, "@s2", kRows.field(3, 166, 16));
    const int zip = string(MAI_ZIP, "@s12", kRows.field(3, 196, 56));
    b.prompt(QStringLiteral("Sponsor:"), kRows.prompt(4));
    const int sponsor = string(MAI_SPONSOR, "@s20", kRows.field(4, kFieldX, 90));
    b.hideWhileSearching(b.prompt(QStringLiteral("&Phones"), { 270, 12 + 4 * kRowPitch, 60, 10 }));
    b.prompt(QStringLiteral("&Tags"), kRows.prompt(5));
    string(MAI_TAB1, "@s20", kRows.field(5, kFieldX, 90));
    string(MAI_TAB2, "@s20", kRows.field(5, 186, 90));
    string(MAI_TAB3, "@s20", kRows.field(6, kFieldX, 90));
    string(MAI_TAB4, "@s20", kRows.field(6, 186, 90));
    b.prompt(QStringLiteral("&Note 1:"), kRows.prompt(7));
    string(MAI_NOTE1, "@s80", kRows.field(7, kFieldX, 266));
    b.prompt(QStringLiteral("&E-Mail"), kRows.prompt(8));
    string(MAI_NOTE2, "@s80", kRows.field(8, kFieldX, 266));
    b.prompt(QStringLiteral("&Add'l Notes"), kRows.prompt(9));
    b.text(MAI_NOTES3, { kFieldX, 10 + 9 * kRowPitch, 266, 60 });

    w.add(ControlDef::box().at(4, 226, 352, 20));
    def.searchTypeButton = b.button(QStringLiteral("&Search Type"), { 140, 229, 50, 14 });
    b.last().tip(QStringLiteral("Comparison Operator"));
    def.beginSearchButton = b.button(QStringLiteral("&Begin Search"), { 194, 229, 50, 14 });
    b.last().tip(QStringLiteral("Begin Search"));
    // "OK" shares the place of "&Begin Search": it only shows where the search buttons do not.
    def.okButton = b.button(QStringLiteral("OK"), { 194, 229, 50, 14 });
    b.hideWhileSearching(def.okButton);
    def.cancelButton = b.button(QStringLiteral("Cancel"), { 248, 229, 50, 14 });
    def.controlCount = w.count();

    def.keys = {
        { MAI_KEYFIRSTNAME, firstName, {} },
        { MAI_KEYLASTNAME, lastName, {} },
        { MAI_KEYCOMPANYNAME, company, {} },
        { MAI_KEYCITY, city, {} },
        { MAI_KEYSTATE, state, {} },
        { MAI_KEYZIP, zip, {} },
        { MAI_KEYSPONSOR, sponsor, {} },
    };
}

} // namespace

shared::SearchFormDef genealogySearchDefinition(rt::WindowDef& window)
{
    shared::SearchFormDef def;
    def.file = &data::MAIL;
    def.tagTable = GenealogyTags;
    def.tagValue = [] { return data::MAI_FIRSTNAME.text(); };
    def.tagValueFields = { data::MAI_FIRSTNAME };
    def.recordForm = UPDATEGENEALOGY;
    buildWindow(window, def);
    return def;
}

void SEARCHGENEALOGY()
{
    rt::WindowDef window;
    const shared::SearchFormDef def = genealogySearchDefinition(window);
    shared::runSearchForm(def, window);
}

} // namespace genealogy
