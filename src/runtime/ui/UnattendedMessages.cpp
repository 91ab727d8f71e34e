#include "runtime/ui/UnattendedMessages.h"

#include "runtime/ui/MessageBox.h"

#include <QGuiApplication>
#include <cstdio>

namespace rt {

bool answerMessagesUnattendedWhenAsked()
{
    if (qEnvironmentVariable("DIRECTSALES_UNATTENDED") != QLatin1String("1")
        || QGuiApplication::platformName() != QLatin1String("offscreen"))
        return false;
    setMessageHandler([](const MessageRequest& r) {
        const QString line = r.caption + QStringLiteral(": ") + QString(r.text).replace(u'\n', u'|') + u'\n';
        std::fputs(line.toUtf8().constData(), stdout);
        // The program may be ended hard by the test; what it said must be out by then.
        std::fflush(stdout);
        return unattendedAnswer(r);
    });
    return true;
}

} // namespace rt
