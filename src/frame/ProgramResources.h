#pragma once
// The program's own icons and pictures, found by the names the windows use ("CHECK1.ICO",
// "~PC04.ICO", "125021.JPG"). Names match without regard to case, as file names did on the
// original system; a leading "~" (a resource linked into the program) is dropped.

#include <QImage>
#include <QPixmap>
#include <QString>

namespace frame {

// The resource path of NAME in FOLDER (":/icons"), or "" when the program has none.
QString resourcePath(const QString& folder, const QString& name);

// The named icon; a null pixmap when there is none.
QPixmap programIcon(const QString& name);

// The named JPEG picture, decoded with libjpeg; a null image (and the reason) when it is
// missing or damaged.
QImage programPicture(const QString& name, QString* error = nullptr);

// Any of the program's icons and pictures by name, for the window runtime's picture
// resolver; a null pixmap for a name the program has nothing for.
QPixmap programPixmap(const QString& name);

} // namespace frame
