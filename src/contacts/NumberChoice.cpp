// DIAL_: "Select Number to Dial...", the choice among a contact's telephone numbers, each on
// a button with an access key of its own; the chosen one is rung by DIAL__.
#include "contacts/Contacts.h"

#include "contacts/Dialler.h"
#include "runtime/values/FixedString.h"
#include "shared/procedure/ProcedureFrame.h"
#include "shared/procedure/ProcedureWindow.h"

#include <array>
#include <functional>
#include <vector>

namespace contacts {

namespace {

enum ChoiceControl : int {
    Number1Button = 1,
    Number2Button,
    Number3Button,
    CancelButton,
};

constexpr int kButtonStep = 14; // dialog units from one number button to the next
constexpr int kFirstButtonY = 10;
constexpr int kCancelY = 56;
constexpr int kWindowHeight = 73;

struct Number {
    QString number;
    QString label;
};

QString buttonText(const Number& n)
{
    const QString text = rt::clip(n.label).toString() + QStringLiteral("  ") + rt::clip(n.number).toString();
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    return text.mid(start);
}

// The buttons' keys differ, compared as capitals: the first button takes its first
// character, each later one the first of its characters (blanks aside) that no earlier
// button took. A button without such a character gets no key.
QStringList withAccessKeys(const QStringList& texts)
{
    QStringList marked;
    QList<QChar> taken;
    for (const QString& text : texts) {
        const bool first = marked.isEmpty();
        qsizetype at = -1;
        for (qsizetype i = 0; i < text.size() && at < 0; ++i) {
            const QChar c = text.at(i).toUpper();
            if (first || (c != u' ' && !taken.contains(c)))
                at = i;
        }
        if (at < 0) {
            marked << text;
            continue;
        }
        taken << text.at(at).toUpper();
        marked << text.left(at) + u'&' + text.mid(at);
    }
    return marked;
}

// The texts are those of the given numbers, in order, on the top buttons.
rt::WindowDef choiceWindow(const QStringList& texts)
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("DIAL_$WINDOW");
    w.title = QStringLiteral("Select Number to Dial...");
    w.size = rt::DluSize { 132, kWindowHeight };
    for (int place = 0; place < 3; ++place)
        w.add(ControlDef::button(texts.value(place)).at(8, kFirstButtonY + kButtonStep * place, 116, 12));
    w.add(ControlDef::button(QStringLiteral("&Cancel")).at(48, kCancelY, 36, 12));
    return w;
}

// The buttons of the numbers given fill the window from the top; the window loses the
// height of each button left over, and moves down by half of it so that its centre stays.
void closeUp(rt::Window& w, int buttons)
{
    const int shrink = kButtonStep * (3 - buttons);
    if (shrink == 0)
        return;
    for (int b = Number1Button + buttons; b <= Number3Button; ++b)
        w.setHidden(b, true);
    rt::DluRect cancel = w.position(CancelButton);
    cancel.y -= shrink;
    w.setPosition(CancelButton, cancel);
    rt::DluRect r = w.geometry();
    r.height -= shrink;
    r.y += shrink / 2;
    w.setMinimumSize(r.size());
    w.setGeometry(r);
}

// Shows the choice; the button in place i rings the slot given[i] through dialChosen.
void choose(const std::vector<int>& given, const std::array<Number, 3>& numbers,
    const std::function<void(int slot)>& dialChosen)
{
    QStringList texts;
    for (int slot : given)
        texts << buttonText(numbers[std::size_t(slot)]);
    shared::ProcedureFrame frame;
    frame.enter(shared::TakesRequest::No);
    shared::ProcedureWindow window(choiceWindow(withAccessKeys(texts)));
    window.realize();
    rt::Window& w = window.window();
    closeUp(w, int(given.size()));
    while (rt::Event e = w.nextEvent()) {
        window.handle(e);
        if (e.kind != rt::EventKind::Accepted)
            continue;
        // The choice stays up behind the dialling window until that has closed.
        if (e.control >= Number1Button && e.control < Number1Button + int(given.size()))
            dialChosen(given[std::size_t(e.control - Number1Button)]);
        w.post(rt::EventKind::CloseWindow);
    }
    frame.leave();
    w.close();
}

} // namespace

std::uint8_t DIAL_(const QString& number1, const QString& number2, const QString& number3,
    const QString& label1, const QString& label2, const QString& label3, const QString& prefix,
    const QString& suffix)
{
    const std::array<Number, 3> numbers { Number { number1, label1 }, Number { number2, label2 },
        Number { number3, label3 } };
    // A blank slot is no number to ring: it gets no button.
    std::vector<int> given;
    for (int slot = 0; slot < 3; ++slot)
        if (!rt::isBlank(numbers[std::size_t(slot)].number))
            given.push_back(slot);
    std::uint8_t result = 0;
    auto dial = [&](int slot) {
        const Number& n = numbers[std::size_t(slot)];
        result = DIAL__(n.number, n.label, prefix, suffix);
    };
    if (given.empty())
        return 0;
    if (given.size() == 1) {
        dial(given.front());
        return result;
    }
    choose(given, numbers, dial);
    return result;
}

} // namespace contacts
