#pragma once
// One control of a window definition: its kind, text, bound variable, font, position
// in dialog units (when the definition gives one) and options. A control's number is
// its place in the definition, from 1.

#include "runtime/ui/Binding.h"
#include "runtime/ui/DialogUnits.h"
#include "runtime/ui/FontTable.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace rt {

enum class ControlKind {
    Prompt, // a label, the buddy of the data control beside it
    Entry, // one line of text through the bound variable's picture
    Button,
    Check, // check box
    Option, // option group: the radios inside it set its variable
    Radio, // one option of an option group
    List, // rows of columns, filled by the procedure a page at a time
    Sheet, // tabs; the controls on a tab show while it is chosen
    Tab,
    Panel, // a bevelled area
    Group, // a titled frame
    Box, // a plain rectangle
    Image,
    String, // static text, or a variable shown through its picture
    Progress, // progress bar over the bound value
    Spin, // spin box
    DropList, // drop-down list of choices
    Combo, // drop-down list whose text can also be typed
    Text, // multi-line text
    Region, // an invisible area that reports the mouse
    Menu, // a menu of the menu bar (or a submenu)
    MenuItem,
};

const char* kindName(ControlKind kind);

enum class Align { Default, Left, Centre, Right };
enum class Bevel { None, Raised, Lowered };

// One column of a list, as the list's format describes it (widths in dialog units).
struct ListColumn {
    QString header;
    int width = 40;
    Align align = Align::Left;
    int indent = 0;
    Align headerAlign = Align::Default; // Default: as the column
    int headerIndent = 0;
    bool rightBorder = false;
    bool resizable = false;
    bool underline = false;
};

class ControlDef {
public:
    static ControlDef prompt(const QString& text);
    static ControlDef entry(BindingPtr binding);
    static ControlDef button(const QString& text);
    static ControlDef check(const QString& text, BindingPtr binding);
    static ControlDef option(const QString& text, BindingPtr binding);
    static ControlDef radio(const QString& text);
    static ControlDef list(std::vector<ListColumn> columns);
    static ControlDef sheet(QStringList inlineTabs = {});
    static ControlDef tab(const QString& text);
    static ControlDef panel();
    static ControlDef group(const QString& text);
    static ControlDef box();
    static ControlDef image(const QString& picture);
    static ControlDef string(const QString& text);
    static ControlDef string(BindingPtr binding);
    static ControlDef progress(BindingPtr binding);
    static ControlDef spin(BindingPtr binding, int low, int high, int step = 1);
    // A spin box of numbers with `places` decimals; low, high and step count units of the
    // last place (0.25 to 16 by 0.25 at three places: 250, 16000, 250). A typed value outside
    // the range is refused as input, as a picture refuses text.
    static ControlDef decimalSpin(BindingPtr binding, int places, int low, int high, int step);
    static ControlDef dropList(BindingPtr binding, QStringList choices);
    static ControlDef combo(BindingPtr binding, QStringList choices);
    static ControlDef text(BindingPtr binding);
    static ControlDef region();
    static ControlDef menu(const QString& text);
    static ControlDef item(const QString& text);

    // Placement in dialog units; without it the window places the control itself.
    ControlDef& at(int x, int y, int width, int height);
    ControlDef& at(int x, int y);
    ControlDef& sized(int width, int height);
    // The control inside another (a tab, an option group, a panel, a menu).
    ControlDef& in(int parentControl);
    // On tab `tab` (from 1) of a sheet that declares its tabs inline.
    ControlDef& onTab(int sheetControl, int tab);
    ControlDef& onToolbar();
    ControlDef& font(FontDef f);
    ControlDef& color(QColor text, QColor background = {});
    ControlDef& tip(const QString& t);
    // What assistive technology calls a control that has no text nor tip of its own.
    ControlDef& named(const QString& n);
    ControlDef& message(const QString& m); // status-bar text while the control has the focus
    ControlDef& hidden(bool h = true);
    ControlDef& disabled(bool d = true);
    ControlDef& icon(const QString& picture);
    ControlDef& align(Align a);
    ControlDef& isDefault(bool d = true); // the button that Enter presses
    ControlDef& readOnly(bool r = true);
    ControlDef& values(const QString& ticked, const QString& cleared); // check box values
    ControlDef& value(const QString& v); // a radio's value; default: its text without "&"
    ControlDef& labelFor(int control); // a prompt's buddy, where it is not its neighbour
    ControlDef& pageAtATime(bool p = true); // a list that reports scrolling instead of doing it
    ControlDef& bevel(Bevel b);
    ControlDef& range(int low, int high);
    ControlDef& separator(); // a menu item drawn as a separator line

    ControlKind kind() const { return kind_; }
    const QString& text() const { return text_; }
    const BindingPtr& binding() const { return binding_; }
    const std::optional<DluPoint>& position() const { return pos_; }
    const std::optional<DluSize>& size() const { return size_; }
    int parent() const { return parent_; }
    int inlineTab() const { return inlineTab_; }
    bool isOnToolbar() const { return toolbar_; }
    const FontDef& fontDef() const { return font_; }
    const QColor& textColor() const { return textColor_; }
    const QColor& background() const { return background_; }
    const QString& tipText() const { return tip_; }
    const QString& accessibleNameText() const { return name_; }
    const QString& messageText() const { return message_; }
    bool isHidden() const { return hidden_; }
    bool isDisabled() const { return disabled_; }
    const QString& iconName() const { return icon_; }
    Align alignment() const { return align_; }
    bool isDefaultButton() const { return default_; }
    bool isReadOnly() const { return readOnly_; }
    const QString& tickedValue() const { return ticked_; }
    const QString& clearedValue() const { return cleared_; }
    bool hasOwnValues() const { return ownValues_; }
    QString radioValue() const;
    int buddy() const { return buddy_; }
    bool isPageAtATime() const { return pageAtATime_; }
    Bevel bevelStyle() const { return bevel_; }
    int low() const { return low_; }
    int high() const { return high_; }
    int step() const { return step_; }
    int places() const { return places_; }
    // Whether a spin box's text lies within its range.
    bool inRange(const QString& shown) const;
    const QStringList& choices() const { return choices_; }
    const std::vector<ListColumn>& columns() const { return columns_; }
    const QStringList& inlineTabs() const { return tabs_; }
    bool isSeparator() const { return separator_; }

private:
    explicit ControlDef(ControlKind kind)
        : kind_(kind)
    {
    }

    ControlKind kind_;
    QString text_;
    BindingPtr binding_;
    std::optional<DluPoint> pos_;
    std::optional<DluSize> size_;
    int parent_ = 0;
    int inlineTab_ = 0;
    bool toolbar_ = false;
    FontDef font_;
    QColor textColor_;
    QColor background_;
    QString tip_;
    QString name_;
    QString message_;
    bool hidden_ = false;
    bool disabled_ = false;
    QString icon_;
    Align align_ = Align::Default;
    bool default_ = false;
    bool readOnly_ = false;
    QString ticked_ = QStringLiteral("1");
    QString cleared_;
    bool ownValues_ = false;
    std::optional<QString> value_;
    int buddy_ = 0;
    bool pageAtATime_ = false;
    Bevel bevel_ = Bevel::None;
    int low_ = 0;
    int high_ = 100;
    int step_ = 1;
    int places_ = 0;
    QStringList choices_;
    std::vector<ListColumn> columns_;
    QStringList tabs_;
    bool separator_ = false;
};

// Text without its "&" mnemonic marks ("&&" stands for one "&").
QString withoutMnemonic(const QString& text);

} // namespace rt
