#include "runtime/ui/Pictures.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <utility>

namespace rt {

namespace {
PictureResolver& resolver()
{
    static PictureResolver r;
    return r;
}

int iconSize()
{
    return QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
}

// The style has no printer of its own: the desktop theme's, else the one of Qt's print
// preview (there once Qt's printing is linked), else a plain page.
QPixmap printIcon()
{
    QIcon qtPrinter(QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/printer-32.png"));
    if (qtPrinter.availableSizes().isEmpty())
        qtPrinter = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    return QIcon::fromTheme(QStringLiteral("document-print"), qtPrinter).pixmap(iconSize(), iconSize());
}

QPixmap standardIcon(const QString& which)
{
    QStyle::StandardPixmap sp;
    if (which.compare("Exclamation", Qt::CaseInsensitive) == 0)
        sp = QStyle::SP_MessageBoxWarning;
    else if (which.compare("Question", Qt::CaseInsensitive) == 0)
        sp = QStyle::SP_MessageBoxQuestion;
    else if (which.compare("Information", Qt::CaseInsensitive) == 0
        || which.compare("Asterisk", Qt::CaseInsensitive) == 0)
        sp = QStyle::SP_MessageBoxInformation;
    else if (which.compare("Stop", Qt::CaseInsensitive) == 0
        || which.compare("Hand", Qt::CaseInsensitive) == 0)
        sp = QStyle::SP_MessageBoxCritical;
    else if (which.compare("PrevPage", Qt::CaseInsensitive) == 0)
        sp = QStyle::SP_ArrowBack;
    else if (which.compare("NextPage", Qt::CaseInsensitive) == 0)
        sp = QStyle::SP_ArrowForward;
    else if (which.compare("Cross", Qt::CaseInsensitive) == 0)
        sp = QStyle::SP_DialogCloseButton;
    else if (which.compare("NewFolder", Qt::CaseInsensitive) == 0)
        sp = QStyle::SP_FileDialogNewFolder;
    else if (which.compare("Print", Qt::CaseInsensitive) == 0)
        return printIcon();
    else
        return {};
    return QApplication::style()->standardIcon(sp).pixmap(iconSize(), iconSize());
}
} // namespace

PictureResolver setPictureResolver(PictureResolver r)
{
    return std::exchange(resolver(), std::move(r));
}

QPixmap loadPicture(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (name.startsWith(QLatin1String("ICON:"), Qt::CaseInsensitive))
        return standardIcon(name.mid(5));
    if (resolver()) {
        QPixmap p = resolver()(name);
        if (!p.isNull())
            return p;
    }
    return QPixmap(name);
}

} // namespace rt
