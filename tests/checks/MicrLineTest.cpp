// The lines a check report computes from the check in the buffer: the MICR line, the city,
// state and zip line, and which MICR field holds what the line cannot print.
#include "checks/MicrLine.h"

#include "data/Catalogue.h"
#include "shared/TempDataFolder.h"

namespace {

using checks::CheckRecord;

// Checks the text that goes on a printed check: the MICR line, the city line and the name of a
// field that can't be printed. Each test clears a record buffer, sets its fields, wraps the buffer
// in a CheckRecord and compares what the line functions return, so no check has to be stored
// first. The same functions take the CHECKS buffer or the BLANK one, which have fields of their
// own.
struct MicrFields {
    const char* onUs;
    const char* number;
    const char* transitSign;
    const char* transit;
    const char* account;
};

// Clears the buffer before setting the five MICR fields, so a value left over from an earlier case
// can't slip into the line.
void fill(const MicrFields& m)
{
    using namespace data;
    CHECKS.clear();
    CHE_CKSIGN.set(QString::fromLatin1(m.onUs));
    CHE_CHECKNUMBER.set(QString::fromLatin1(m.number));
    CHE_ANSIGN.set(QString::fromLatin1(m.transitSign));
    CHE_TRANSIT.set(QString::fromLatin1(m.transit));
    CHE_ACCOUNTNUMBER.set(QString::fromLatin1(m.account));
}

struct LineCase {
    const char* name;
    MicrFields fields;
    const char* line; // without its trailing blanks
};

class ChecksMicrLine : public testing_shared::TempDataFolder,
                       public ::testing::WithParamInterface<LineCase> { };

TEST_P(ChecksMicrLine, JoinsTheSymbolsAndNumbers)
{
    fill(GetParam().fields);
    const QString line = checks::micrLine(CheckRecord(data::CHECKS));
    // The line has a fixed width of 70, so its length is checked before the blanks are trimmed for
    // the comparison.
    EXPECT_EQ(line.size(), 70);
    EXPECT_EQ(line.trimmed(), QString::fromLatin1(GetParam().line));
}

// The on-us symbol goes on both sides of the number and after the account, the transit symbol on
// both sides of the transit. Symbols keep their case, and a blank number leaves the two on-us
// symbols side by side, as CC.
INSTANTIATE_TEST_SUITE_P(Lines, ChecksMicrLine,
    ::testing::Values(LineCase { "LowerCaseSymbols", { "c", "1001", "a", "123456789", "12345678" },
                          "c1001c a123456789a 12345678c" },
        // The transit keeps all nine places; the number and the account lose their trailing blanks.
        LineCase { "ShortTransit", { "C", "7", "A", "1234", "99" }, "C7C A1234     A 99C" },
        LineCase { "BlankNumber", { "C", "", "A", "123456789", "5" }, "CC A123456789A 5C" }),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    MicrFields fields;
    const char* field; // "" when the line prints
};

class ChecksMicrRefusal : public testing_shared::TempDataFolder,
                          public ::testing::WithParamInterface<RefusalCase> { };

TEST_P(ChecksMicrRefusal, NamesTheFieldTheLineCannotPrint)
{
    fill(GetParam().fields);
    EXPECT_EQ(checks::unprintableMicrField(CheckRecord(data::CHECKS)), QString::fromLatin1(GetParam().field));
}

// Each refused case has a single wrong field, so the name returned doesn't depend on which is
// looked at first. A dash passes in the account but not in the number, and symbols may be in
// either case.
INSTANTIATE_TEST_SUITE_P(Fields, ChecksMicrRefusal,
    ::testing::Values(RefusalCase { "Sound", { "C", "1001", "A", "123456789", "12345678" }, "" },
        RefusalCase { "LowerCaseSymbols", { "c", "1001", "a", "123456789", "12345678" }, "" },
        RefusalCase { "DashInTheAccount", { "C", "1001", "A", "123456789", "12-345" }, "" },
        RefusalCase { "LetterInTheAccount", { "C", "1001", "A", "123456789", "12B45" }, "Account Number" },
        RefusalCase { "PointInTheNumber", { "C", "12.5", "A", "123456789", "12345678" }, "Check Number" },
        RefusalCase { "DashInTheNumber", { "C", "10-1", "A", "123456789", "12345678" }, "Check Number" },
        RefusalCase { "LetterInTheTransit", { "C", "1001", "A", "1234S6789", "12345678" }, "Transit" },
        RefusalCase { "AmountSignForOnUs", { "B", "1001", "A", "123456789", "12345678" }, "On-Us Symbol" },
        RefusalCase { "BlankOnUs", { "", "1001", "A", "123456789", "12345678" }, "On-Us Symbol" },
        RefusalCase { "BlankTransitSign", { "C", "1001", "", "123456789", "12345678" }, "Transit Symbol" },
        RefusalCase { "OnUsForTransit", { "C", "1001", "C", "123456789", "12345678" }, "Transit Symbol" }),
    [](const auto& info) { return std::string(info.param.name); });

class ChecksPrintedLines : public testing_shared::TempDataFolder { };

TEST_F(ChecksPrintedLines, TheCityLineAndTheDashGlyph)
{
    data::CHECKS.clear();
    data::CHE_CITY.set(u"Dallas");
    data::CHE_STATE.set(u"TX");
    data::CHE_ZIP.set(u"75201");
    // The line is padded to 30 places: the 16 characters of the text are followed by 14 blanks.
    EXPECT_EQ(checks::cityStateZipLine(CheckRecord(data::CHECKS)),
        QStringLiteral("Dallas, TX 75201").leftJustified(30));
    // The font draws the E-13B dash for "D".
    EXPECT_EQ(checks::micrGlyphs(QStringLiteral("C1C A123456789A 12-345C")),
        QStringLiteral("C1C A123456789A 12D345C"));
}

TEST_F(ChecksPrintedLines, BlankStockReadsItsOwnFields)
{
    // CHECKS is cleared too, so a city line read from it by mistake would come out without Waco.
    // The letter in the transit's ninth place shows that the refusal reads the BLANK record as
    // well.
    data::CHECKS.clear();
    data::BLANK.clear();
    data::CHE1_CITY.set(u"Waco");
    data::CHE1_STATE.set(u"TX");
    data::CHE1_ZIP.set(u"76701");
    data::CHE1_TRANSIT.set(u"12345678X");
    EXPECT_EQ(checks::cityStateZipLine(CheckRecord(data::BLANK)).trimmed(), QStringLiteral("Waco, TX 76701"));
    EXPECT_EQ(checks::unprintableMicrField(CheckRecord(data::BLANK)), QStringLiteral("Transit"));
}

} // namespace
