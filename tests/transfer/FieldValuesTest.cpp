// One value across the line: a field's piece of an export line under its picture, and an
// import field's text stored into its target, with the values that must be reported.
#include "transfer/FieldValues.h"

#include "data/Catalogue.h"
#include "runtime/values/Dates.h"
#include "shared/TempDataFolder.h"

namespace {

using transfer::FieldOrMemo;

class TransferFieldValues : public testing_shared::TempDataFolder {
protected:
    void SetUp() override
    {
        TempDataFolder::SetUp();
        ASSERT_TRUE(data::MAIL.create());
        ASSERT_TRUE(data::MAIL.open());
        data::MAIL.clear();
    }
    void TearDown() override
    {
        data::MAIL.close();
        TempDataFolder::TearDown();
    }
};

const rt::Decimal christmas98 = rt::Decimal::fromInt(rt::dateFromYmd(1998, 12, 25));

struct ExportCase {
    const char* name;
    FieldOrMemo field;
    std::variant<const char16_t*, rt::Decimal> value;
    const char16_t* picture;
    const char16_t* piece;
};

const ExportCase exportCases[] = {
    { "TextKeepsLeadingBlanksOnly", data::MAI_FIRSTNAME, u" Ann  ", u"@s15", uR"(" Ann")" },
    { "TextDoublesItsQuotes", data::MAI_LASTNAME, u"O\"Neil", u"@s15", uR"("O""Neil")" },
    { "NumberGoesOutPlain", data::MAI_AMOUNT, rt::Decimal::fromScaled(-1250, 2), u"@n-10.2", u"-12.5" },
    { "CurrencyPictureAddsNothing", data::MAI_MONTHLYAMOUNT, rt::Decimal::fromScaled(123456, 2), u"@n$-10.2",
        u"1234.56" },
    { "DateIsFormattedInQuotes", data::MAI_DATE, christmas98, u"@d1", uR"("12/25/98")" },
    { "PhoneIsLaidOut", data::MAI_HOMEPHONE, rt::Decimal::fromInt(2125551234), u"@P(###)-###-####P",
        uR"("(212)-555-1234")" },
    { "TextUnderAPatternKeepsItsDigits", data::MAI_APPOINTMENTTIME, u"02:00", u"@P##:##P", uR"("02:00")" },
    { "MemoKeepsCommasQuotesAndLineEnds", data::MAI_NOTES3, u"a, \"b\"\r\nc", u"@s255",
        u"\"a, \"\"b\"\"\r\nc\"" },
    { "TextUnderANumberPictureIsQuotedWhenItMustBe", data::MAI_PHONE1, u"1,2", u"@n3", uR"("1,2")" },
};

class TransferExportPiece : public TransferFieldValues, public ::testing::WithParamInterface<ExportCase> { };

TEST_P(TransferExportPiece, WritesTheValueThroughItsPicture)
{
    const ExportCase& c = GetParam();
    if (const auto* text = std::get_if<const char16_t*>(&c.value)) {
        if (const auto* memo = std::get_if<rt::MemoRef>(&c.field))
            memo->set(QString::fromUtf16(*text));
        else
            std::get<rt::FieldRef>(c.field).set(QString::fromUtf16(*text));
    } else {
        std::get<rt::FieldRef>(c.field).set(std::get<rt::Decimal>(c.value));
    }
    EXPECT_EQ(transfer::exportPiece(c.field, c.picture), QString::fromUtf16(c.piece));
}

INSTANTIATE_TEST_SUITE_P(Fields, TransferExportPiece, ::testing::ValuesIn(exportCases),
    [](const auto& info) { return std::string(info.param.name); });

struct ImportCase {
    const char* name;
    rt::FieldRef target;
    const char16_t* text;
    const char16_t* picture;
    bool reads;
    QString stored; // the field's text, trailing blanks removed
};

const ImportCase importCases[] = {
    { "ADateTextUnderTheDefaultPictureIsReported", data::MAI_DATE, u"12/25/1998", u"@S1000", false, "0" },
    { "ADateTextThroughADatePicture", data::MAI_DATE, u"12/25/1998", u"@d1", true,
        QString::number(rt::dateFromYmd(1998, 12, 25)) },
    { "ABadDate", data::MAI_DATE, u"2/30/1999", u"@d1", false, "0" },
    { "ADecimalIsRounded", data::MAI_AMOUNT, u"12.345", u"@N30.9", true, "12.35" },
    { "ADecimalTooLargeForItsField", data::MAI_AMOUNT, u"100000", u"@N30.9", false, "0" },
    { "AShortOutOfRange", data::MAI_LEVEL, u"40000", u"@N30.9", false, "0" },
    { "ALongOutOfRange", data::MAI_ACCESSDATE, u"3000000000", u"@N30.9", false, "0" },
    { "LettersInANumber", data::MAI_CONTDAY, u"12abc", u"@S1000", false, "0" },
    { "BlankIsZero", data::MAI_AMOUNT, u"  ", u"@N30.9", true, "0" },
    { "AnExponent", data::MAI_AMOUNT, u"1.5e2", u"@N30.9", true, "150" },
    { "APhoneThroughItsPattern", data::MAI_HOMEPHONE, u"(212)-555-1234", u"@P(###)-###-####P", true,
        "2125551234" },
    { "ATextUnderAPatternStaysAsShown", data::MAI_APPOINTMENTTIME, u"02:00", u"@P##:##P", true, "02:00" },
    { "ATextIsCutToItsWidth", data::MAI_FIRSTNAME, u"Zoë Nguyễn-Abercrombie", u"@S1000", true,
        QStringLiteral(u"Zoë Nguyễn-Aber") },
};

class TransferImportValue : public TransferFieldValues, public ::testing::WithParamInterface<ImportCase> { };

TEST_P(TransferImportValue, StoresTheTextOrReportsIt)
{
    const ImportCase& c = GetParam();
    c.target.set(rt::Decimal::fromInt(7));
    EXPECT_EQ(transfer::importInto(c.target, c.text, c.picture), c.reads);
    EXPECT_EQ(c.target.clippedText(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Targets, TransferImportValue, ::testing::ValuesIn(importCases),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
