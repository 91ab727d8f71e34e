#pragma once
// Pictures and icons by the names the definitions use ("CHECK.ICO", "125021.JPG"), and
// the window system's standard icons ("ICON:Exclamation", "ICON:Question",
// "ICON:Information", "ICON:Stop", and for buttons "ICON:PrevPage", "ICON:NextPage",
// "ICON:Cross", "ICON:Print", "ICON:NewFolder"). Where the files live is the program's business: it
// installs a resolver; without one a name is read as a file or resource path.

#include <QPixmap>
#include <QString>
#include <functional>

namespace rt {

using PictureResolver = std::function<QPixmap(const QString& name)>;

// Installs the resolver and returns the previous one.
PictureResolver setPictureResolver(PictureResolver resolver);

// The picture for a name; a null pixmap when there is none (the control stays empty).
QPixmap loadPicture(const QString& name);

} // namespace rt
