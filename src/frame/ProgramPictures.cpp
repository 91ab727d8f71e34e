#include "frame/ProgramPictures.h"

#include "frame/ProgramResources.h"
#include "runtime/ui/Pictures.h"

#include <QApplication>
#include <QStyle>

namespace frame {

namespace {

QPixmap desktopIcon(QStyle::StandardPixmap which)
{
    QStyle* style = QApplication::style();
    const int size = style->pixelMetric(QStyle::PM_ToolBarIconSize);
    return style->standardIcon(which).pixmap(size, size);
}

QPixmap resolve(const QString& name)
{
    if (name.compare(QLatin1String(kStandardTransferIcon), Qt::CaseInsensitive) == 0)
        return desktopIcon(QStyle::SP_BrowserReload);
    return programPixmap(name);
}

} // namespace

void installProgramPictures()
{
    rt::setPictureResolver(resolve);
}

} // namespace frame
