#pragma once
// A small report for the engine's tests: three-line address labels over an in-memory list
// of addresses, the current one chosen by index.

#include "runtime/report/ReportDef.h"

#include <QString>
#include <vector>

namespace report_testing {

struct Address {
    QString name;
    QString street;
    QString city;
};

struct LabelFixture {
    std::vector<Address> addresses;
    std::size_t current = 0;

    rt::ReportValue field(QString Address::*member)
    {
        return [this, member] { return rt::Value(addresses[current].*member); };
    }

    // Labels 2625 by 1000 in a letter page's area at (250, 500), 8250 by 10500: three across
    // and ten down, thirty to a page.
    rt::ReportDef labels()
    {
        rt::ReportDef def;
        def.name = QStringLiteral("PRINTLABELS$REPORT");
        def.area = rt::milsRect(250, 500, 8250, 10500);
        def.detail.at(0, 0, 2625, 1000);
        def.detail.add(rt::ReportControl::string(field(&Address::name), "@s30").at(344, 115, 2200, 156));
        def.detail.add(rt::ReportControl::string(field(&Address::street), "@s30").at(344, 302, 2200, 167));
        def.detail.add(rt::ReportControl::string(field(&Address::city), "@s30").at(344, 500, 2200, 156));
        return def;
    }

    void fill(int count)
    {
        addresses.clear();
        for (int i = 1; i <= count; ++i)
            addresses.push_back({ QStringLiteral("Name %1").arg(i), QStringLiteral("%1 Main Street").arg(i),
                QStringLiteral("Dallas, TX 752%1").arg(i % 100, 2, 10, QLatin1Char('0')) });
    }
};

} // namespace report_testing
