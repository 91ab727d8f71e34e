#include "runtime/ui/ControlDef.h"

#include <cmath>
#include <utility>

namespace rt {

const char* kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Prompt:
        return "prompt";
    case ControlKind::Entry:
        return "entry";
    case ControlKind::Button:
        return "button";
    case ControlKind::Check:
        return "check box";
    case ControlKind::Option:
        return "option group";
    case ControlKind::Radio:
        return "radio button";
    case ControlKind::List:
        return "list";
    case ControlKind::Sheet:
        return "sheet";
    case ControlKind::Tab:
        return "tab";
    case ControlKind::Panel:
        return "panel";
    case ControlKind::Group:
        return "group";
    case ControlKind::Box:
        return "box";
    case ControlKind::Image:
        return "image";
    case ControlKind::String:
        return "string";
    case ControlKind::Progress:
        return "progress bar";
    case ControlKind::Spin:
        return "spin box";
    case ControlKind::DropList:
        return "drop list";
    case ControlKind::Combo:
        return "combo box";
    case ControlKind::Text:
        return "text";
    case ControlKind::Region:
        return "region";
    case ControlKind::Menu:
        return "menu";
    case ControlKind::MenuItem:
        return "menu item";
    }
    return "control";
}

QString withoutMnemonic(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&')
                out.append('&'), ++i;
            continue;
        }
        out.append(text[i]);
    }
    return out;
}

ControlDef ControlDef::prompt(const QString& text)
{
    ControlDef d(ControlKind::Prompt);
    d.text_ = text;
    return d;
}

ControlDef ControlDef::entry(BindingPtr binding)
{
    ControlDef d(ControlKind::Entry);
    d.binding_ = std::move(binding);
    return d;
}

ControlDef ControlDef::button(const QString& text)
{
    ControlDef d(ControlKind::Button);
    d.text_ = text;
    return d;
}

ControlDef ControlDef::check(const QString& text, BindingPtr binding)
{
    ControlDef d(ControlKind::Check);
    d.text_ = text;
    d.binding_ = std::move(binding);
    return d;
}

ControlDef ControlDef::option(const QString& text, BindingPtr binding)
{
    ControlDef d(ControlKind::Option);
    d.text_ = text;
    d.binding_ = std::move(binding);
    return d;
}

ControlDef ControlDef::radio(const QString& text)
{
    ControlDef d(ControlKind::Radio);
    d.text_ = text;
    return d;
}

ControlDef ControlDef::list(std::vector<ListColumn> columns)
{
    ControlDef d(ControlKind::List);
    d.columns_ = std::move(columns);
    return d;
}

ControlDef ControlDef::sheet(QStringList inlineTabs)
{
    ControlDef d(ControlKind::Sheet);
    d.tabs_ = std::move(inlineTabs);
    return d;
}

ControlDef ControlDef::tab(const QString& text)
{
    ControlDef d(ControlKind::Tab);
    d.text_ = text;
    return d;
}

ControlDef ControlDef::panel()
{
    return ControlDef(ControlKind::Panel);
}

ControlDef ControlDef::group(const QString& text)
{
    ControlDef d(ControlKind::Group);
    d.text_ = text;
    return d;
}

ControlDef ControlDef::box()
{
    return ControlDef(ControlKind::Box);
}

ControlDef ControlDef::image(const QString& picture)
{
    ControlDef d(ControlKind::Image);
    d.icon_ = picture;
    return d;
}

ControlDef ControlDef::string(const QString& text)
{
    ControlDef d(ControlKind::String);
    d.text_ = text;
    return d;
}

ControlDef ControlDef::string(BindingPtr binding)
{
    ControlDef d(ControlKind::String);
    d.binding_ = std::move(binding);
    return d;
}

ControlDef ControlDef::progress(BindingPtr binding)
{
    ControlDef d(ControlKind::Progress);
    d.binding_ = std::move(binding);
    return d;
}

ControlDef ControlDef::spin(BindingPtr binding, int low, int high, int step)
{
    ControlDef d(ControlKind::Spin);
    d.binding_ = std::move(binding);
    d.low_ = low;
    d.high_ = high;
    d.step_ = step;
    return d;
}

ControlDef ControlDef::decimalSpin(BindingPtr binding, int places, int low, int high, int step)
{
    ControlDef d = spin(std::move(binding), low, high, step);
    d.places_ = places;
    return d;
}

bool ControlDef::inRange(const QString& shown) const
{
    bool ok = false;
    const double value = shown.trimmed().toDouble(&ok);
    if (!ok)
        return false;
    // Compared in units of the last place, so that 16.000 is not taken for a hair above 16.
    const double units = std::round(value * std::pow(10.0, places_));
    return units >= low_ && units <= high_;
}

ControlDef ControlDef::dropList(BindingPtr binding, QStringList choices)
{
    ControlDef d(ControlKind::DropList);
    d.binding_ = std::move(binding);
    d.choices_ = std::move(choices);
    return d;
}

ControlDef ControlDef::combo(BindingPtr binding, QStringList choices)
{
    ControlDef d(ControlKind::Combo);
    d.binding_ = std::move(binding);
    d.choices_ = std::move(choices);
    return d;
}

ControlDef ControlDef::text(BindingPtr binding)
{
    ControlDef d(ControlKind::Text);
    d.binding_ = std::move(binding);
    return d;
}

ControlDef ControlDef::region()
{
    return ControlDef(ControlKind::Region);
}

ControlDef ControlDef::menu(const QString& text)
{
    ControlDef d(ControlKind::Menu);
    d.text_ = text;
    return d;
}

ControlDef ControlDef::item(const QString& text)
{
    ControlDef d(ControlKind::MenuItem);
    d.text_ = text;
    return d;
}

ControlDef& ControlDef::at(int x, int y, int width, int height)
{
    pos_ = DluPoint { x, y };
    size_ = DluSize { width, height };
    return *this;
}

ControlDef& ControlDef::at(int x, int y)
{
    pos_ = DluPoint { x, y };
    return *this;
}

ControlDef& ControlDef::sized(int width, int height)
{
    size_ = DluSize { width, height };
    return *this;
}

ControlDef& ControlDef::in(int parentControl)
{
    parent_ = parentControl;
    inlineTab_ = 0;
    return *this;
}

ControlDef& ControlDef::onTab(int sheetControl, int tab)
{
    parent_ = sheetControl;
    inlineTab_ = tab;
    return *this;
}

ControlDef& ControlDef::onToolbar()
{
    toolbar_ = true;
    return *this;
}

ControlDef& ControlDef::font(FontDef f)
{
    font_ = std::move(f);
    if (font_.color.isValid())
        textColor_ = font_.color;
    return *this;
}

ControlDef& ControlDef::color(QColor text, QColor background)
{
    textColor_ = text;
    background_ = background;
    return *this;
}

ControlDef& ControlDef::named(const QString& n)
{
    name_ = n;
    return *this;
}

ControlDef& ControlDef::tip(const QString& t)
{
    tip_ = t;
    return *this;
}

ControlDef& ControlDef::message(const QString& m)
{
    message_ = m;
    return *this;
}

ControlDef& ControlDef::hidden(bool h)
{
    hidden_ = h;
    return *this;
}

ControlDef& ControlDef::disabled(bool d)
{
    disabled_ = d;
    return *this;
}

ControlDef& ControlDef::icon(const QString& picture)
{
    icon_ = picture;
    return *this;
}

ControlDef& ControlDef::align(Align a)
{
    align_ = a;
    return *this;
}

ControlDef& ControlDef::isDefault(bool d)
{
    default_ = d;
    return *this;
}

ControlDef& ControlDef::readOnly(bool r)
{
    readOnly_ = r;
    return *this;
}

ControlDef& ControlDef::values(const QString& ticked, const QString& cleared)
{
    ticked_ = ticked;
    cleared_ = cleared;
    ownValues_ = true;
    return *this;
}

ControlDef& ControlDef::value(const QString& v)
{
    value_ = v;
    return *this;
}

QString ControlDef::radioValue() const
{
    return value_ ? *value_ : withoutMnemonic(text_);
}

ControlDef& ControlDef::labelFor(int control)
{
    buddy_ = control;
    return *this;
}

ControlDef& ControlDef::pageAtATime(bool p)
{
    pageAtATime_ = p;
    return *this;
}

ControlDef& ControlDef::bevel(Bevel b)
{
    bevel_ = b;
    return *this;
}

ControlDef& ControlDef::range(int low, int high)
{
    low_ = low;
    high_ = high;
    return *this;
}

ControlDef& ControlDef::separator()
{
    separator_ = true;
    return *this;
}

} // namespace rt
