#include "shared/search/AskMatchType.h"

#include "runtime/ui/Window.h"
#include "shared/search/MatchType.h"

#include <QWidget>
#include <algorithm>
#include <array>

namespace shared {

namespace {

// What each kind of field changes in the dialog: the word of its title, the options it
// hides (inclusive code ranges), the options that move up into the gap and by how far,
// and the height freed, all in dialog units.
struct KindLayout {
    int kind;
    const char* word;
    std::array<std::pair<int, int>, 2> hidden; // {0, -1}: noCodes
    std::pair<int, int> movedUp; // codes; {0, -1}: noCodes
    int moveBy;
    int freedHeight;
};

constexpr std::pair<int, int> noCodes { 0, -1 };

constexpr std::array<KindLayout, 7> kindLayouts { {
    { StringField, "STRING", { { { 13, 17 }, noCodes } }, noCodes, 0, 51 },
    { NumberField, "NUMBER", { { { 9, 17 }, noCodes } }, noCodes, 0, 93 },
    { PictureField, "PICTURE", { { { 11, 17 }, noCodes } }, noCodes, 0, 69 },
    { DateField, "DATE", { { { 9, 12 }, noCodes } }, { 13, 17 }, 42, 42 },
    { TextField, "TEXT", { { { 3, 8 }, { 13, 17 } } }, { 9, 12 }, 60, 111 },
    { CheckField, "CHECK", { { { 3, 17 }, noCodes } }, noCodes, 0, 159 },
    { OptionField, "OPTION", { { { 3, 17 }, noCodes } }, noCodes, 0, 159 },
} };

const KindLayout* layoutFor(int kind)
{
    for (const KindLayout& l : kindLayouts)
        if (l.kind == kind)
            return &l;
    return nullptr;
}

bool inRange(std::pair<int, int> r, int code)
{
    return code >= r.first && code <= r.second;
}

// The designed window: the options one below the other in an option group, "OK" and
// "Cancel" beside it.
constexpr int groupX = 6;
constexpr int groupY = 4;
constexpr int groupTop = 12; // the group's title line
constexpr int optionMargin = 8; // from the group's left edge to the options
constexpr int optionStep = 10;
constexpr int optionWidth = 140;
constexpr int groupWidth = optionWidth + 2 * optionMargin;
constexpr int groupHeight = groupTop + matchTypeCount * optionStep + 10;
constexpr int buttonWidth = 45;
constexpr int buttonHeight = 14;
constexpr int gap = 8;

struct Controls {
    int group = 0;
    int firstOption = 0; // the option of code c is firstOption + c
    int ok = 0;
    int cancel = 0;
};

rt::WindowDef dialogDefinition(Controls& c)
{
    rt::WindowDef def;
    def.name = QStringLiteral("ASKMATCHTYPE_$WINDOW");
    def.title = QStringLiteral("Match Type for ...");
    c.group = def.add(rt::ControlDef::option(QStringLiteral("Select match type"), nullptr)
                          .at(groupX, groupY, groupWidth, groupHeight));
    for (int code = 0; code < matchTypeCount; ++code) {
        const int n = def.add(
            rt::ControlDef::radio(QString::fromUtf8(matchTypeTable()[static_cast<std::size_t>(code)].option))
                .at(groupX + optionMargin, groupY + groupTop + code * optionStep, optionWidth, optionStep)
                .in(c.group));
        if (code == 0)
            c.firstOption = n;
    }
    const int buttonX = groupX + groupWidth + gap;
    c.ok = def.add(rt::ControlDef::button(QStringLiteral("OK"))
                       .at(buttonX, groupY + 6, buttonWidth, buttonHeight)
                       .isDefault());
    c.cancel = def.add(rt::ControlDef::button(QStringLiteral("Cancel"))
                           .at(buttonX, groupY + 6 + buttonHeight + 4, buttonWidth, buttonHeight));
    def.size = rt::DluSize { buttonX + buttonWidth + groupX, groupY + groupHeight + groupY };
    return def;
}

void hideAndMoveOptions(rt::Window& w, const Controls& c, const KindLayout& l)
{
    for (int code = 0; code < matchTypeCount; ++code) {
        const int option = c.firstOption + code;
        if (inRange(l.hidden[0], code) || inRange(l.hidden[1], code))
            w.setHidden(option, true);
        if (inRange(l.movedUp, code)) {
            rt::DluRect r = w.position(option);
            r.y -= l.moveBy;
            w.setPosition(option, r);
        }
    }
}

// The widest option still shown, as its own text needs.
int widestShownOption(rt::Window& w, const Controls& c)
{
    int widest = 0;
    for (int code = 0; code < matchTypeCount; ++code) {
        const int option = c.firstOption + code;
        if (!w.isHidden(option))
            widest = std::max(widest, w.scale().xFromPixels(w.widget(option)->sizeHint().width()));
    }
    return widest;
}

// Fits the group and the window to the options shown, keeping the window centred where
// it stood.
void shrinkToShownOptions(rt::Window& w, const Controls& c, int freedHeight)
{
    rt::DluRect group = w.position(c.group);
    const int widthChange = widestShownOption(w, c) + 2 * optionMargin - group.width;
    group.width += widthChange;
    group.height -= freedHeight;
    w.setPosition(c.group, group);
    for (int button : { c.ok, c.cancel }) {
        rt::DluRect r = w.position(button);
        r.x += widthChange;
        w.setPosition(button, r);
    }
    rt::DluRect window = w.geometry();
    window.width += widthChange;
    window.height -= freedHeight;
    window.x -= widthChange / 2;
    window.y += freedHeight / 2;
    w.setMinimumSize(window.size()); // the designed size is no longer the least one
    w.setGeometry(window);
}

void adaptToKind(rt::Window& w, const Controls& c, int kind)
{
    const KindLayout* l = layoutFor(kind);
    if (!l)
        return;
    w.setTitle(QStringLiteral("Match Type for %1 Field").arg(QLatin1String(l->word)));
    hideAndMoveOptions(w, c, *l);
    shrinkToShownOptions(w, c, l->freedHeight);
}

} // namespace

int ASKMATCHTYPE_(int fieldKind, int currentMatchType)
{
    Controls c;
    rt::Window w(dialogDefinition(c));
    int recorded = currentMatchType;
    int answer = -1;
    w.open();
    while (rt::Event e = w.nextEvent()) {
        if (e.kind == rt::EventKind::OpenWindow) {
            adaptToKind(w, c, fieldKind);
            if (currentMatchType >= 0 && currentMatchType < matchTypeCount) {
                w.setChoice(c.group, currentMatchType + 1);
                w.select(c.firstOption + currentMatchType);
            }
        } else if (e.is(rt::EventKind::Accepted, c.group) || e.is(rt::EventKind::NewSelection, c.group)) {
            if (const int choice = w.choice(c.group); choice > 0)
                recorded = choice - 1;
        } else if (e.is(rt::EventKind::Accepted, c.ok)) {
            answer = recorded;
            break;
        } else if (e.is(rt::EventKind::Accepted, c.cancel)) {
            break;
        }
    }
    w.close();
    return answer;
}

} // namespace shared
