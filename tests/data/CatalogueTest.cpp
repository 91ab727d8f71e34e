// The declarations of the data files, checked against the layouts the program is built on.
#include "data/Catalogue.h"
#include "runtime/storage/TableSchema.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct FileCase {
    const char* label;
    const char* prefix;
    const char* diskName;
    int fields;
    int keys;
    int memos; // memos and blobs
};

TEST(Catalogue, EveryFileWithItsPrefixDiskNameAndCounts)
{
    const FileCase cases[] = {
        { "MAIL", "MAI", "MAIL.TPS", 82, 15, 7 },
        { "CHECKS", "CHE", "CHECKS.TPS", 39, 11, 0 },
        { "BLANK", "CHE1", "BLANK.TPS", 39, 11, 0 },
        { "PAYEE", "PAY", "PAYEE.TPS", 8, 1, 0 },
        { "INVENTOR", "INV", "INVENTOR.TPS", 8, 2, 0 },
        { "COMPANY", "COM", "COMPANY.TPS", 11, 1, 0 },
        { "ORDERS", "ORD", "ORDERS.TPS", 77, 5, 1 },
        { "CONFIG", "CON", "CONFIG.TPS", 2, 0, 0 },
        { "AREACODE", "ARE", "AREACODE.TPS", 4, 3, 0 },
        { "CARDS", "CAR", "CARDS.TPS", 10, 2, 0 },
        { "ZIP", "ZIP", "ZIP.TPS", 4, 4, 0 },
        { "INFORMATION", "INF", "INFORMATION.TPS", 1, 1, 1 },
        { "HELP", "HEL", "HELP.TPS", 1, 1, 1 },
        { "DYNALBLS", "DYN", "DYNALBLS.TPS", 12, 2, 0 },
        { "WORD", "WOR", "WORD.TPS", 2, 1, 1 },
        { "TAGFILE", "TF_", "TagFile_.TPS", 4, 2, 0 },
    };
    const auto files = data::allFiles();
    ASSERT_EQ(files.size(), std::size(cases));
    int keys = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FileCase& c = cases[i];
        const rt::FileDecl& d = files[i]->decl();
        EXPECT_EQ(d.label, QLatin1String(c.label));
        EXPECT_EQ(d.prefix, QLatin1String(c.prefix)) << c.label;
        EXPECT_EQ(files[i]->diskName(), QLatin1String(c.diskName)) << c.label;
        EXPECT_EQ(int(d.fields.size()), c.fields) << c.label;
        EXPECT_EQ(int(d.keys.size()), c.keys) << c.label;
        EXPECT_EQ(int(d.memos.size()), c.memos) << c.label;
        EXPECT_TRUE(d.createAllowed && d.threaded) << c.label;
        EXPECT_TRUE(rt::TableSchema(d).declarationFault().isEmpty()) << c.label;
        for (const rt::FieldDecl& f : d.fields)
            EXPECT_TRUE(f.name.startsWith(d.prefix + u':')) << f.name.toStdString();
        keys += int(d.keys.size());
        EXPECT_EQ(data::fileByLabel(QString::fromLatin1(c.label).toLower()), files[i]);
    }
    EXPECT_EQ(keys, 62);
}

QString typeOf(const rt::FieldDecl& f)
{
    switch (f.kind) {
    case rt::FieldKind::String:
        return QStringLiteral("STRING(%1)").arg(f.size);
    case rt::FieldKind::Decimal:
        return QStringLiteral("DECIMAL(%1,%2)").arg(f.size).arg(f.places);
    case rt::FieldKind::Byte:
        return QStringLiteral("BYTE");
    case rt::FieldKind::Short:
        return QStringLiteral("SHORT");
    case rt::FieldKind::Long:
        return f.isDate ? QStringLiteral("LONG date") : QStringLiteral("LONG");
    }
    return {};
}

TEST(Catalogue, FieldsHaveTheirTypesAndPlaces)
{
    struct Case {
        rt::FieldRef field;
        int place; // from 1, in declaration order
        const char* type;
    };
    const Case cases[] = {
        { data::MAI_FIRSTNAME, 1, "STRING(15)" },
        { data::MAI_AMOUNT, 3, "DECIMAL(7,2)" },
        { data::MAI_CHECKDATE, 16, "SHORT" },
        { data::MAI_LASTNAME, 18, "STRING(15)" },
        { data::MAI_HOMEPHONE, 24, "DECIMAL(11,0)" },
        { data::MAI_DATE, 29, "LONG date" },
        { data::MAI_NOTE2, 32, "STRING(80)" },
        { data::MAI_PHONE1, 33, "STRING(10)" },
        { data::MAI_APPOITMENTTYPE, 64, "STRING(20)" },
        { data::MAI_APPOINTMENTDATE, 65, "STRING(20)" },
        { data::MAI_LEVEL, 71, "SHORT" },
        { data::MAI_DRAFTDAY, 72, "DECIMAL(3,0)" },
        { data::MAI_X10, 82, "STRING(20)" },
        { data::CHE_CHECKID, 2, "DECIMAL(7,0)" },
        { data::CHE_CHECKNAME, 6, "STRING(31)" },
        { data::CHE_CHECKDATE, 18, "LONG date" },
        { data::CHE_DONE, 22, "STRING(1)" },
        { data::CHE1_FUNDS, 29, "STRING(30)" },
        { data::CHE1_X10, 39, "STRING(20)" },
        { data::INV_PRICE, 3, "DECIMAL(7,2)" },
        { data::COM_SALESTAX, 6, "DECIMAL(5,4)" },
        { data::ORD_ORDERDATE, 8, "LONG date" },
        { data::ORD_Q1, 29, "BYTE" },
        { data::ORD_T8, 56, "DECIMAL(7,2)" },
        { data::ORD_TAX, 62, "DECIMAL(5,2)" },
        { data::ORD_INVOICENUMBER, 64, "LONG" },
        { data::ORD_X3, 70, "STRING(20)" },
        { data::CON_DIALTIME, 2, "BYTE" },
        { data::ARE_AREACODE, 1, "DECIMAL(3,0)" },
        { data::ZIP_POPULATION, 4, "DECIMAL(7,0)" },
        { data::DYN_LABELTYPE, 2, "BYTE" },
        { data::DYN_YPRINTADJ, 12, "DECIMAL(5,3)" },
        { data::WOR_AAAA, 2, "STRING(20)" },
        { data::TF__USR, 1, "LONG" },
        { data::TF__TBL, 2, "SHORT" },
        { data::TF__VAL, 4, "STRING(10)" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.field.index + 1, c.place) << c.field.name().toStdString();
        EXPECT_EQ(typeOf(c.field.decl()), QLatin1String(c.type)) << c.field.name().toStdString();
    }
    EXPECT_EQ(data::MAI_EXT3.decl().picture, QStringLiteral("@N3"));
    EXPECT_TRUE(data::MAI_PHONE3.decl().picture.isEmpty());
}

QString describe(const rt::KeyDecl& k, const rt::FileDecl& d)
{
    QStringList parts;
    for (const rt::KeyPart& p : k.parts)
        parts << d.fields[p.field].name + (p.descending ? QStringLiteral(" desc") : QString());
    QStringList attrs { k.duplicates ? QStringLiteral("dup") : QStringLiteral("unique") };
    if (k.optional)
        attrs << QStringLiteral("opt");
    if (k.primary)
        attrs << QStringLiteral("primary");
    return k.name + u' ' + parts.join(u',') + u' ' + attrs.join(u',');
}

TEST(Catalogue, EveryKeyInItsFilesOrderWithItsPartsAndAttributes)
{
    const char* const expected[] = {
        "MAI:KEYFIRSTNAME MAI:FIRSTNAME dup",
        "MAI:KEYDATE MAI:DATE dup,opt",
        "MAI:KEYCONTACT MAI:CONTDATE,MAI:CONTDAY,MAI:FIRSTNAME,MAI:FOLLOWUP dup,opt",
        "MAI:KEYFOLLOWUP MAI:FOLLOWUP dup,opt",
        "MAI:KEYLASTNAME MAI:LASTNAME dup",
        "MAI:KEYCOMPANYNAME MAI:COMPANYNAME dup",
        "MAI:KEYCITY MAI:CITY dup",
        "MAI:KEYSTATE MAI:STATE dup",
        "MAI:KEYZIP MAI:ZIP dup",
        "MAI:KEYAPPOINTMENT MAI:APPOINTMENTDATE,MAI:APPOINTMENTTIME,MAI:AM,MAI:PM dup,opt",
        "MAI:KEYLEVEL MAI:LEVEL,MAI:SPONSOR,MAI:DATE dup,opt",
        "MAI:KEYSPONSOR MAI:SPONSOR dup,opt",
        "MAI:KEYPAYTO MAI:PAYTO dup,opt",
        "MAI:KEYDRAFTDAY MAI:DRAFTDAY dup,opt",
        "MAI:KEYAMOUNT MAI:MONTHLYAMOUNT dup,opt",
        "CHE:KEYFIRSTNAME CHE:FIRSTNAME dup",
        "CHE:KEYCHECKNUMBER CHE:CHECKNUMBER dup,opt",
        "CHE:KEYPAYTO CHE:PAYTO dup,opt",
        "CHE:KEYLASTNAME CHE:LASTNAME dup",
        "CHE:KEYCOMPANYNAME CHE:COMPANYNAME dup",
        "CHE:KEYBANKNAME CHE:BANKNAME dup",
        "CHE:KEYCITY CHE:CITY dup,opt",
        "CHE:KEYSTATE CHE:STATE dup,opt",
        "CHE:KEYZIP CHE:ZIP dup,opt",
        "CHE:KEYCHECKID CHE:CHECKID unique,opt",
        "CHE:KEYCHECKDATE CHE:CHECKDATE dup,opt",
        "CHE1:KEYFIRSTNAME CHE1:FIRSTNAME dup",
        "CHE1:KEYCHECKNUMBER CHE1:CHECKNUMBER desc dup,opt",
        "CHE1:KEYPAYTO CHE1:PAYTO dup,opt",
        "CHE1:KEYLASTNAME CHE1:LASTNAME dup",
        "CHE1:KEYCOMPANYNAME CHE1:COMPANYNAME dup",
        "CHE1:KEYBANKNAME CHE1:BANKNAME dup",
        "CHE1:KEYCITY CHE1:CITY dup,opt",
        "CHE1:KEYSTATE CHE1:STATE dup,opt",
        "CHE1:KEYZIP CHE1:ZIP dup,opt",
        "CHE1:KEYCHECKID CHE1:CHECKID unique,opt",
        "CHE1:KEYCHECKDATE CHE1:CHECKDATE dup,opt",
        "PAY:KEYPAYTO PAY:PAYTO dup",
        "INV:KEYITEM INV:ITEM unique,opt",
        "INV:KEYDISC INV:DISC dup",
        "COM:KEYCOMPANY COM:COMPANYNAME dup,opt",
        "ORD:KEYFIRSTNAME ORD:FIRSTNAME dup",
        "ORD:KEYLASTNAME ORD:LASTNAME dup",
        "ORD:KEYCOMPANY ORD:COMPANY dup",
        "ORD:KEYORDERDATE ORD:ORDERDATE dup,opt",
        "ORD:KEYINVOICENUMBER ORD:INVOICENUMBER unique,opt",
        "ARE:KEYAREACODE ARE:AREACODE dup",
        "ARE:KEYSTATE ARE:STATE dup",
        "ARE:KEYCITY ARE:CITY dup",
        "CAR:KEYBUSINESSNAME CAR:BUSINESSNAME dup",
        "CAR:KEYNAME CAR:NAME dup",
        "ZIP:KEYCITY ZIP:CITY dup",
        "ZIP:KEYSTATE ZIP:STATE dup",
        "ZIP:KEYZIP ZIP:ZIP dup",
        "ZIP:KEYPOPULATION ZIP:POPULATION dup",
        "INF:KEYINFORMATIONFILE INF:INFORMATIONFILE unique,opt",
        "HEL:KEYHELP HEL:HELP unique,opt",
        "DYN:LABELNAMEKEY DYN:LABELNAME dup,opt",
        "DYN:LABELTYPENAMEKEY DYN:LABELTYPE,DYN:PAPERNAME dup,opt",
        "WOR:KEYLETTER WOR:LETTERNAME unique,opt",
        "TF_:PTRKEY TF_:USR,TF_:TBL,TF_:PTR unique,opt,primary",
        "TF_:VALKEY TF_:USR,TF_:TBL,TF_:VAL dup,opt",
    };
    QStringList actual;
    for (const rt::DataFile* f : data::allFiles())
        for (const rt::KeyDecl& k : f->decl().keys)
            actual << describe(k, f->decl());
    ASSERT_EQ(actual.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < actual.size(); ++i)
        EXPECT_EQ(actual[i], QLatin1String(expected[i]));
    EXPECT_EQ(data::MAI_KEYLASTNAME.name(), QStringLiteral("MAI:KEYLASTNAME"));
    EXPECT_EQ(data::CHE1_KEYCHECKNUMBER.file, &data::BLANK);
}

TEST(Catalogue, MemosAndBlobsWithTheirNumbersAndSizes)
{
    struct Case {
        rt::MemoRef memo;
        int number;
        int size;
    };
    const Case memos[] = {
        { data::MAI_NOTES3, 1, 1000 },
        { data::MAI_CONTACTNOTES, 2, 1000 },
        { data::MAI_CONTACTLETTER, 3, 2000 },
        { data::MAI_CONTACTRESULTS, 4, 1000 },
        { data::MAI_LETTER, 5, 2000 },
        { data::MAI_APPOINTMENTNOTES, 6, 1000 },
        { data::ORD_MEMO, 1, 1000 },
        { data::INF_INFO, 1, 6000 },
        { data::HEL_HELPINFO, 1, 6000 },
    };
    for (const Case& c : memos) {
        EXPECT_EQ(c.memo.number, c.number) << c.memo.name().toStdString();
        EXPECT_FALSE(c.memo.decl().isBlob()) << c.memo.name().toStdString();
        EXPECT_EQ(c.memo.decl().size, c.size) << c.memo.name().toStdString();
    }
    EXPECT_EQ(data::MAI_LETTERS.number, 7);
    EXPECT_TRUE(data::MAI_LETTERS.decl().isBlob());
    EXPECT_EQ(data::WOR_LETTER.number, 1);
    EXPECT_TRUE(data::WOR_LETTER.decl().isBlob());
}

} // namespace
