#include "runtime/ui/MessageWindow.h"

#include "runtime/ui/Pictures.h"
#include "runtime/ui/Scheduler.h"
#include "runtime/ui/Window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace rt {

namespace {
struct ButtonText {
    int value;
    const char* text;
};
// In the order the boxes show them.
constexpr std::array<ButtonText, 8> kButtons { {
    { ButtonOk, "OK" },
    { ButtonYes, "&Yes" },
    { ButtonNo, "&No" },
    { ButtonAbort, "&Abort" },
    { ButtonRetry, "&Retry" },
    { ButtonIgnore, "&Ignore" },
    { ButtonCancel, "Cancel" },
    { ButtonHelp, "&Help" },
} };

const char* iconName(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Exclamation:
        return "ICON:Exclamation";
    case MessageIcon::Question:
        return "ICON:Question";
    case MessageIcon::Information:
        return "ICON:Information";
    case MessageIcon::Stop:
        return "ICON:Stop";
    case MessageIcon::None:
        break;
    }
    return nullptr;
}

struct Shown {
    MessageRequest request;
    std::map<int, int> controlOfButton;
};
std::map<const Window*, Shown>& shown()
{
    static std::map<const Window*, Shown> s;
    return s;
}

// Esc and the close box answer Cancel, or OK when that is the only button; otherwise the
// box insists on a button.
int escapeAnswer(int buttons)
{
    if (buttons & ButtonCancel)
        return ButtonCancel;
    if (buttons == ButtonOk)
        return ButtonOk;
    return 0;
}

constexpr int kMargin = 7;
constexpr int kGap = 4;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kMaxTextWidth = 300;
} // namespace

int runMessageBox(const MessageRequest& request)
{
    if (!Scheduler::instance().inFiber())
        return unattendedAnswer(request);
    int buttons = request.buttons ? request.buttons : ButtonOk;

    WindowDef def;
    def.name = QLatin1String(kMessageBoxName);
    def.title = request.caption;
    def.font.family = QStringLiteral("MS Sans Serif");
    def.font.pointSize = 8;
    def.centred = true;
    DialogUnitScale scale = DialogUnitScale::forFont(toQFont(def.font, QApplication::font()));
    QFontMetrics metrics(toQFont(def.font, QApplication::font()));

    int x = kMargin;
    int top = kMargin;
    int iconHeight = 0;
    if (const char* icon = iconName(request.icon)) {
        DluSize s = scale.fromPixels(loadPicture(icon).size());
        def.add(ControlDef::image(icon).at(kMargin, kMargin, s.width, s.height));
        x += s.width + 2 * kGap;
        iconHeight = s.height;
    }
    QRect bounds = metrics.boundingRect(
        QRect(0, 0, scale.xToPixels(kMaxTextWidth), 10000), Qt::TextWordWrap | Qt::AlignLeft, request.text);
    DluSize text { scale.xFromPixels(bounds.width()) + 2, scale.yFromPixels(bounds.height()) + 1 };
    int textTop = top + std::max(0, (iconHeight - text.height) / 2);
    int textControl = def.add(ControlDef::string(request.text).at(x, textTop, text.width, text.height));

    int count = 0;
    for (const ButtonText& b : kButtons)
        count += (buttons & b.value) ? 1 : 0;
    int rowWidth = count * kButtonWidth + (count - 1) * kGap;
    int width = std::max({ x + text.width + kMargin, rowWidth + 2 * kMargin, 120 });
    int buttonsTop = std::max(textTop + text.height, top + iconHeight) + 10;
    int bx = (width - rowWidth) / 2;
    Shown info { request, {} };
    std::map<int, int> valueOfControl;
    int defaultControl = 0;
    for (const ButtonText& b : kButtons) {
        if (!(buttons & b.value))
            continue;
        bool isDefault = request.defaultButton ? request.defaultButton == b.value : defaultControl == 0;
        int n = def.add(ControlDef::button(QLatin1String(b.text))
                            .at(bx, buttonsTop, kButtonWidth, kButtonHeight)
                            .isDefault(isDefault));
        info.controlOfButton[b.value] = n;
        valueOfControl[n] = b.value;
        if (isDefault)
            defaultControl = n;
        bx += kButtonWidth + kGap;
    }
    def.size = DluSize { width, buttonsTop + kButtonHeight + kMargin };

    Window w(def);
    if (auto* label = qobject_cast<QLabel*>(w.widget(textControl)))
        label->setWordWrap(true);
    shown()[&w] = info;
    int answer = 0;
    w.open();
    while (Event ev = w.nextEvent()) {
        if (ev.kind == EventKind::OpenWindow && defaultControl)
            w.select(defaultControl);
        if (ev.kind == EventKind::Accepted && valueOfControl.count(ev.control)) {
            answer = valueOfControl[ev.control];
            break;
        }
        if (ev.kind == EventKind::CloseWindow || ev.kind == EventKind::CloseDown) {
            answer = escapeAnswer(buttons);
            if (!answer)
                w.stayOpen();
        }
    }
    w.close();
    shown().erase(&w);
    // An unwound thread has no user to answer: take what nobody-at-the-screen takes.
    return answer ? answer : unattendedAnswer(request);
}

MessageHandler installMessageBoxes()
{
    return setMessageHandler(runMessageBox);
}

const MessageRequest* messageShownBy(const Window& window)
{
    auto it = shown().find(&window);
    return it == shown().end() ? nullptr : &it->second.request;
}

int messageButtonControl(const Window& window, int button)
{
    auto it = shown().find(&window);
    if (it == shown().end())
        return 0;
    auto b = it->second.controlOfButton.find(button);
    return b == it->second.controlOfButton.end() ? 0 : b->second;
}

} // namespace rt
