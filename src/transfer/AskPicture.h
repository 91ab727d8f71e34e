#pragma once
// The "Enter Picture..." dialog through which import and export ask for a field's picture.

#include <QString>

namespace transfer {

// The picture entered (30 characters at most), or blank when the user cancelled: the old
// picture then stays.
QString IMPORTEXPORT_ASKPICTURE(const QString& picture);

} // namespace transfer
