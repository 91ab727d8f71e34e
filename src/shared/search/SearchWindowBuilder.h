#pragma once
// Builds a search-form member's window and the search fields of its SearchFormDef in one pass,
// so that each control's number, binding and picture are written once:
//
//     SearchWindowBuilder b(window, def);
//     b.prompt(u"&First Name:", { 8, 12, 60, 10 });
//     b.entry(StringField, data::MAI_FIRSTNAME, u"@s15", { 82, 10, 70, 12 });
//
// Controls are numbered in the order they are added.

#include "runtime/ui/WindowDef.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/search/SearchFormDef.h"

#include <QStringList>

namespace shared {

// A search form's rows: each row's prompt at the left, its fields beside it, a row pitch apart.
struct SearchFormRows {
    int promptX;
    int promptWidth;
    int pitch;

    rt::DluRect prompt(int row) const { return { promptX, 12 + row * pitch, promptWidth, 10 }; }
    rt::DluRect field(int row, int x, int width) const { return { x, 10 + row * pitch, width, 12 }; }
};

class SearchWindowBuilder {
public:
    SearchWindowBuilder(rt::WindowDef& window, SearchFormDef& def)
        : w_(window)
        , def_(def)
    {
    }

    int panel(const rt::DluRect& at) { return add(rt::ControlDef::panel().bevel(rt::Bevel::Lowered), at); }
    int prompt(const QString& text, const rt::DluRect& at) { return add(rt::ControlDef::prompt(text), at); }
    int button(const QString& text, const rt::DluRect& at) { return add(rt::ControlDef::button(text), at); }

    // An entry that is a search field of that kind.
    int entry(SearchFieldKind kind, rt::FieldRef field, const QString& picture, const rt::DluRect& at)
    {
        return searchField(rt::ControlDef::entry(bindField(field, picture)), at, kind, field, picture);
    }
    // A multi-line text over a memo: a TEXT search field.
    int text(rt::MemoRef memo, const rt::DluRect& at)
    {
        const int n = add(rt::ControlDef::text(bindMemo(memo)), at);
        SearchField f;
        f.control = n;
        f.kind = TextField;
        f.memo = memo;
        def_.fields.push_back(f);
        return n;
    }
    // A drop list of fixed choices: an OPTION search field.
    int dropList(
        rt::FieldRef field, const QString& picture, const QStringList& choices, const rt::DluRect& at)
    {
        return searchField(
            rt::ControlDef::dropList(bindField(field, picture), choices), at, OptionField, field, picture);
    }
    // An option group with a radio per choice: one OPTION search field, its radios counting as
    // the group. Radios are laid out one under the other inside the group.
    int optionGroup(const QString& text, rt::FieldRef field, const QString& picture,
        const QStringList& radios, const rt::DluRect& at)
    {
        const int group = searchField(
            rt::ControlDef::option(text, bindField(field, picture)), at, OptionField, field, picture);
        int y = at.y + kRadioTop;
        for (const QString& r : radios) {
            const int n = add(rt::ControlDef::radio(r).in(group), { at.x + 6, y, at.width - 12, 10 });
            def_.countsAs[n] = group;
            y += kRadioPitch;
        }
        return group;
    }

    // Changes the control added last.
    rt::ControlDef& last() { return w_.controls.back(); }
    void hideWhileSearching(int control) { def_.hiddenWhileSearching.push_back(control); }

    static constexpr int kRadioTop = 11;
    static constexpr int kRadioPitch = 11;

private:
    int add(rt::ControlDef control, const rt::DluRect& at)
    {
        control.at(at.x, at.y, at.width, at.height);
        return w_.add(std::move(control));
    }
    int searchField(rt::ControlDef control, const rt::DluRect& at, SearchFieldKind kind, rt::FieldRef field,
        const QString& picture)
    {
        const int n = add(std::move(control), at);
        SearchField f;
        f.control = n;
        f.kind = kind;
        f.field = field;
        f.picture = picture;
        def_.fields.push_back(f);
        return n;
    }

    rt::WindowDef& w_;
    SearchFormDef& def_;
};

} // namespace shared
