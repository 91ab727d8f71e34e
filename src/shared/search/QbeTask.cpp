#include "shared/search/QbeTask.h"

#include "runtime/ui/Window.h"

#include <array>

namespace shared {

namespace {

constexpr int margin = 8;
constexpr int buttonWidth = 45;
constexpr int buttonHeight = 14;
constexpr int buttonStep = 50; // from one button's left edge to the next
constexpr int buttonY = 36;

struct Controls {
    std::array<int, 4> buttons {}; // Edit, Select, Unselect, Cancel
};

// Each button's answer, in the order they stand.
constexpr std::array<SearchTaskAnswer, 4> answers { SearchEdit, SearchSelect, SearchUnselect, SearchCancel };

rt::WindowDef dialogDefinition(Controls& c)
{
    rt::WindowDef def;
    def.name = QStringLiteral("QBETASK_$WINDOW");
    def.title = QStringLiteral("Begin Search");
    def.add(rt::ControlDef::image(QStringLiteral("ICON:Exclamation")).at(margin, margin, 20, 20));
    def.add(rt::ControlDef::string(QStringLiteral("What do you want to do?"))
                .at(margin + 28, margin + 6, 150, 10));
    const std::array<const char*, 4> texts { "&Edit", "&Select", "&Unselect", "&Cancel" };
    for (std::size_t i = 0; i < texts.size(); ++i)
        c.buttons[i]
            = def.add(rt::ControlDef::button(QString::fromLatin1(texts[i]))
                          .at(margin + static_cast<int>(i) * buttonStep, buttonY, buttonWidth, buttonHeight));
    def.size
        = rt::DluSize { margin + 3 * buttonStep + buttonWidth + margin, buttonY + buttonHeight + margin };
    return def;
}

// Without tags there is nothing to unselect: "&Cancel" takes the place of "&Unselect"
// and the window narrows by one button, staying centred.
void leaveOutUnselect(rt::Window& w, const Controls& c)
{
    const int unselect = c.buttons[2];
    const int cancel = c.buttons[3];
    const int step = w.position(unselect).x - w.position(c.buttons[1]).x;
    w.setHidden(unselect, true);
    w.setPosition(cancel, w.position(unselect));
    rt::DluRect window = w.geometry();
    window.width -= step;
    window.x += step / 2;
    w.setMinimumSize(window.size()); // the designed size is no longer the least one
    w.setGeometry(window);
}

} // namespace

SearchTaskAnswer QBETASK_(int tagTable, std::int64_t firstTaggedPointer)
{
    if (tagTable == 0)
        return SearchEdit;
    Controls c;
    rt::Window w(dialogDefinition(c));
    SearchTaskAnswer answer = SearchCancel;
    w.open();
    while (rt::Event e = w.nextEvent()) {
        if (e.kind == rt::EventKind::OpenWindow) {
            if (firstTaggedPointer == 0)
                leaveOutUnselect(w, c);
            w.select(c.buttons[0]);
            continue;
        }
        if (e.kind != rt::EventKind::Accepted)
            continue;
        bool pressed = false;
        for (std::size_t i = 0; i < c.buttons.size(); ++i)
            if (e.control == c.buttons[i]) {
                answer = answers[i];
                pressed = true;
            }
        if (pressed)
            break;
    }
    w.close();
    return answer;
}

} // namespace shared
