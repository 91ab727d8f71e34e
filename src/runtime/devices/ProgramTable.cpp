#include "runtime/devices/ProgramTable.h"

namespace rt {

const std::vector<ProgramKind>& programTable()
{
    static const std::vector<ProgramKind> table = {
        { QStringLiteral("calc.exe"), QStringLiteral("calculator"),
            { { QStringLiteral("gnome-calculator"), {} }, { QStringLiteral("galculator"), {} },
                { QStringLiteral("mate-calc"), {} }, { QStringLiteral("kcalc"), {} },
                { QStringLiteral("qalculate-gtk"), {} }, { QStringLiteral("xcalc"), {} } },
            ProgramArgument::None, {} },
        { QStringLiteral("winfile.exe"), QStringLiteral("file manager"),
            { { QStringLiteral("pcmanfm"), {} }, { QStringLiteral("nautilus"), {} },
                { QStringLiteral("thunar"), {} }, { QStringLiteral("caja"), {} },
                { QStringLiteral("nemo"), {} }, { QStringLiteral("dolphin"), {} },
                { QStringLiteral("xdg-open"), {} } },
            ProgramArgument::DataFolder, {} },
        { QStringLiteral("Pbrush.exe"), QStringLiteral("paint program"),
            { { QStringLiteral("kolourpaint"), {} }, { QStringLiteral("pinta"), {} },
                { QStringLiteral("mtpaint"), {} }, { QStringLiteral("gimp"), {} } },
            ProgramArgument::None, {} },
        { QStringLiteral("Write ruzedu.wri"), QStringLiteral("word processor for the manual"),
            { { QStringLiteral("libreoffice"), { QStringLiteral("--writer") } },
                { QStringLiteral("abiword"), {} }, { QStringLiteral("xdg-open"), {} } },
            ProgramArgument::DataFile, QStringLiteral("ruzedu.wri") },
    };
    return table;
}

namespace {
QStringView withoutTrailingBlanks(const QString& s)
{
    QStringView v(s);
    while (!v.isEmpty() && v.back() == QLatin1Char(' '))
        v.chop(1);
    return v;
}
} // namespace

const ProgramKind* findProgramKind(const QString& commandLine)
{
    const QStringView wanted = withoutTrailingBlanks(commandLine);
    for (const ProgramKind& kind : programTable())
        if (wanted.compare(kind.commandLine, Qt::CaseInsensitive) == 0)
            return &kind;
    return nullptr;
}

} // namespace rt
