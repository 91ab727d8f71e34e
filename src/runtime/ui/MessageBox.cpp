#include "runtime/ui/MessageBox.h"

#include <utility>

namespace rt {

namespace {
MessageHandler& handler()
{
    static MessageHandler h;
    return h;
}
} // namespace

int unattendedAnswer(const MessageRequest& r)
{
    if (r.defaultButton)
        return r.defaultButton;
    for (int b = 1; b <= ButtonHelp; b <<= 1)
        if (r.buttons & b)
            return b;
    return ButtonOk;
}

int showMessage(const MessageRequest& request)
{
    if (handler())
        return handler()(request);
    return unattendedAnswer(request);
}

MessageHandler setMessageHandler(MessageHandler h)
{
    return std::exchange(handler(), std::move(h));
}

} // namespace rt
