#include "runtime/report/Paper.h"

#include <QSizeF>

namespace rt {

std::optional<QPageSize> pageSizeOf(const Paper& paper)
{
    if (paper.code == Paper::Custom) {
        if (paper.widthTenthsMm <= 0 || paper.lengthTenthsMm <= 0)
            return std::nullopt;
        return QPageSize(QSizeF(paper.widthTenthsMm / 10.0, paper.lengthTenthsMm / 10.0),
            QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    }
    if (paper.code <= Paper::None)
        return std::nullopt;
    // Qt knows the Windows paper codes.
    const QPageSize::PageSizeId id = QPageSize::id(paper.code);
    if (id == QPageSize::Custom)
        return std::nullopt;
    return QPageSize(id);
}

MilsSize milsSizeOf(const QPageSize& size)
{
    if (size.definitionUnits() == QPageSize::Millimeter) {
        const QSizeF mm = size.definitionSize();
        return { milsFromTenthsOfMillimetre(std::int32_t(qRound(mm.width() * 10))),
            milsFromTenthsOfMillimetre(std::int32_t(qRound(mm.height() * 10))) };
    }
    const QSizeF inches = size.size(QPageSize::Inch);
    return { Mils(std::int32_t(qRound(inches.width() * 1000))),
        Mils(std::int32_t(qRound(inches.height() * 1000))) };
}

} // namespace rt
