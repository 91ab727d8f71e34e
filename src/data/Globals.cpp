#include "data/Globals.h"

#include "runtime/values/FixedString.h"

#include <algorithm>

namespace data {

namespace {

Globals startValues()
{
    Globals g;
    g.LastCheckNumber = rt::fitToWidth(u"", LastCheckNumberWidth);
    g.SelectedCompanyName = rt::fitToWidth(u"", SelectedCompanyTextWidth);
    g.SelectedCompanyAddress = rt::fitToWidth(u"", SelectedCompanyTextWidth);
    g.SelectedCompanyCityStateZip = rt::fitToWidth(u"", SelectedCompanyTextWidth);
    g.SelectedCompanyPhone = rt::fitToWidth(u"", SelectedCompanyPhoneWidth);
    g.SelectedCompanyFax = rt::fitToWidth(u"", SelectedCompanyPhoneWidth);
    g.TagFileName = rt::fitToWidth(u"TagFile_.TPS", TagFileNameWidth);
    g.HelpTopic = rt::fitToWidth(u"", HelpTopicWidth);
    return g;
}

} // namespace

Globals& globals()
{
    static Globals g = startValues();
    return g;
}

void initGlobals()
{
    globals() = startValues();
}

std::int32_t& fileUseCounter(const rt::DataFile& file)
{
    auto files = allFiles();
    auto it = std::find(files.begin(), files.end(), &file);
    Q_ASSERT(it != files.end());
    return globals().FileUseCounter[std::size_t(it - files.begin())];
}

QString tagFileDiskName()
{
    QString name = rt::clip(globals().TagFileName).toString();
    return name.isEmpty() ? QStringLiteral("TagFile_.TPS") : name;
}

} // namespace data
