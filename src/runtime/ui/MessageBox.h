#pragma once
// Message boxes as the procedures ask for them: caption, text, icon, buttons and the
// default button, answered with the value of the button pressed. Every box goes
// through one replaceable handler so that tests can script the answers.

#include <QString>
#include <functional>

namespace rt {

// Button values, as the procedures compare them; a box's buttons are an OR of them.
enum MessageButton : int {
    ButtonOk = 1,
    ButtonYes = 2,
    ButtonNo = 4,
    ButtonAbort = 8,
    ButtonRetry = 16,
    ButtonIgnore = 32,
    ButtonCancel = 64,
    ButtonHelp = 128,
};

enum class MessageIcon { None, Exclamation, Question, Information, Stop };

struct MessageRequest {
    QString caption;
    QString text; // "|" already turned into line breaks
    MessageIcon icon = MessageIcon::None;
    int buttons = ButtonOk;
    int defaultButton = 0; // 0: none
};

using MessageHandler = std::function<int(const MessageRequest&)>;

// Shows the box through the current handler and returns the button pressed.
int showMessage(const MessageRequest& request);

// Installs a handler and returns the previous one. The window layer installs the real
// boxes; tests install a scripted user.
MessageHandler setMessageHandler(MessageHandler handler);

// The answer when nobody can be asked: the default button, else the first one.
int unattendedAnswer(const MessageRequest& request);

} // namespace rt
