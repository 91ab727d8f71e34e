// Export then import is lossless: contacts filling every exported field go out with the
// header record, come back through "A&uto" into an empty data folder equal field by field,
// and go out again byte for byte the same. Checks come back into their own file with new ids.
#include "TransferFixture.h"

#include "runtime/storage/DataFolder.h"
#include "runtime/storage/Declaration.h"
#include "runtime/values/Dates.h"
#include "shared/procedure/RequestCodes.h"
#include "transfer/Transfer.h"

namespace {

using namespace testing_transfer;
using transfer::TransferField;

// What each kind of field holds in contact i: texts with commas, quotes and any letter.
void fill(const TransferField& f, int i)
{
    // Drops the four characters of the prefix, so "MAI:City" becomes "City".
    const QString name = QString::fromUtf16(f.name).mid(4);
    // Memos are handled first and left early, since the std::get below would throw for a memo. The
    // text mixes both kinds of line break with quotes and commas, which the export has to quote
    // and the import has to restore.
    if (const auto* memo = std::get_if<rt::MemoRef>(&f.where)) {
        memo->set(QStringLiteral(u"Line one of %1, with \"quotes\"\r\nline two,\nthree of Zoë Nguyễn %2")
                      .arg(name)
                      .arg(i));
        return;
    }
    const rt::FieldRef field = std::get<rt::FieldRef>(f.where);
    const rt::FieldDecl& d = field.decl();
    const QString picture = QString::fromUtf16(f.picture);
    // The order of the branches matters: the special texts must be caught before the general
    // string branch. For contact 2 they give "02:30", "12/22/1998" and "222"; a date is March 1,
    // 2022, and a decimal with places is -2469.12. The patterns expect i to be a single digit from
    // 1. General texts are cut to the declared size of the field, so that what is set also fits.
    if (name == u"AppointmentTime")
        field.set(QStringLiteral("0%1:30").arg(i));
    else if (name == u"AppointmentDate")
        field.set(QStringLiteral("12/2%1/1998").arg(i));
    else if (picture == u"@P###P")
        field.set(QStringLiteral("%1%1%1").arg(i));
    else if (d.isString())
        field.set(QStringLiteral(u"Zoë Nguyễn, \"%1\" %2").arg(i).arg(name).left(d.size));
    else if (picture.compare(u"@d1", Qt::CaseInsensitive) == 0 && d.kind == rt::FieldKind::Long)
        field.set(std::int64_t(rt::dateFromYmd(2020 + i, 3, 1)));
    else if (picture.startsWith(u"@P("))
        field.set(rt::Decimal::fromInt(2125550100 + i));
    else if (d.kind == rt::FieldKind::Decimal && d.places > 0)
        field.set(rt::Decimal::fromScaled(-123456 * i, 2));
    else if (picture.compare(u"@d1", Qt::CaseInsensitive)
        != 0) // a SHORT under a date picture can hold no day of our time
        field.set(rt::Decimal::fromInt(10 + i));
}

class TransferRoundTrip : public TransferFixture {
protected:
    void addContacts(int count)
    {
        ASSERT_TRUE(data::MAIL.create());
        ASSERT_TRUE(data::MAIL.open());
        for (int i = 1; i <= count; ++i) {
            // Clears what the previous contact left, because fill() sets nothing in some fields
            // and those would otherwise carry over.
            data::MAIL.clear();
            for (const TransferField& f : transfer::contactExportFields())
                fill(f, i);
            ASSERT_TRUE(data::MAIL.add());
        }
        // Closed here so that the export procedure can open the file itself.
        ASSERT_TRUE(data::MAIL.close());
    }

    // Every field, marked with a click and Shift+End, with the header record.
    void exportAll(void (*procedure)(), const QString& window, const QString& path)
    {
        runProcedure(procedure, [&](ScriptedUser& user) {
            auto w = user.window(window);
            w.pickRow(1, 1);
            // Extends the mark from row 1 to the last row, so one press of the button adds the
            // whole list.
            w.key(1, int(Qt::Key_End) | int(Qt::ShiftModifier));
            w.press(QStringLiteral("&Add ->"));
            w.tick(10);
            w.press(QStringLiteral("&OK"));
            // The save dialog comes up after OK, unlike the import, which asks for its file first.
            pickFile(user, path, true);
        });
        ASSERT_EQ(response, shared::Completed);
    }

    QString importAuto(void (*procedure)(), const QString& window, const QString& path)
    {
        QString summary;
        runProcedure(procedure, [&](ScriptedUser& user) {
            pickFile(user, path);
            auto w = user.window(window);
            w.press(QStringLiteral("A&uto"));
            w.press(QStringLiteral("&OK"));
            summary = answer(user, rt::ButtonOk);
        });
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(response, shared::Completed);
        return summary;
    }
};

TEST_F(TransferRoundTrip, ContactsComeBackFieldByFieldAndGoOutAgainByteForByte)
{
    addContacts(3);
    // Read before the data folder changes, as the same data::MAIL then stands for the file in the
    // new folder.
    const QStringList sent = stored(data::MAIL, transfer::contactExportFields());
    exportAll(transfer::EXPORT, QStringLiteral("EXPORT$WINDOW"), userFile(QStringLiteral("first.csv")));

    // Declared in the test body so that the folder lasts until the second export is done. The
    // exported files lie in the fixture's own folder and are not touched by the switch.
    QTemporaryDir other;
    rt::setDataFolder(other.path());
    const QString summary = importAuto(
        transfer::IMPORT, QStringLiteral("IMPORT$WINDOW"), userFile(QStringLiteral("first.csv")));
    EXPECT_TRUE(summary.contains(QStringLiteral("Lines added: 3\nLines skipped: 0\nValues reported: 0")))
        << summary.toStdString();
    const QStringList back = stored(data::MAIL, transfer::contactExportFields());
    // An ASSERT, because the loop indexes both lists with the same i.
    ASSERT_EQ(back.size(), sent.size());
    for (qsizetype i = 0; i < sent.size(); ++i) {
        // Splitting works because the filled texts contain no "|". Part n belongs to export field
        // n, which lets a failure name the field, and value(n) gives an empty text where a part is
        // missing.
        const QStringList a = sent[i].split(u'|'), b = back[i].split(u'|');
        for (qsizetype n = 0; n < a.size(); ++n)
            EXPECT_EQ(b.value(n), a[n])
                << QString::fromUtf16(transfer::contactExportFields()[std::size_t(n)].name).toStdString();
    }

    // This export reads the imported records in the new folder, so equal bytes show that nothing
    // changed on the way through.
    exportAll(transfer::EXPORT, QStringLiteral("EXPORT$WINDOW"), userFile(QStringLiteral("second.csv")));
    EXPECT_EQ(readUserFile(QStringLiteral("second.csv")), readUserFile(QStringLiteral("first.csv")));
}

TEST_F(TransferRoundTrip, ChecksComeBackIntoTheirOwnFileWithNewIds)
{
    ASSERT_TRUE(data::CHECKS.create());
    ASSERT_TRUE(data::CHECKS.open());
    for (int i = 1; i <= 2; ++i) {
        data::CHECKS.clear();
        for (const TransferField& f : transfer::checkExportFields())
            fill(f, i);
        // Set after fill(), which also writes to these fields, so that the ids are exactly 1 and
        // 2.
        data::CHE_CHECKID.set(rt::Decimal::fromInt(i));
        data::CHE_PHONE.set(QStringLiteral("212-555-010%1").arg(i));
        ASSERT_TRUE(data::CHECKS.add());
    }
    ASSERT_TRUE(data::CHECKS.close());
    const QStringList sent = stored(data::CHECKS, transfer::checkExportFields());
    exportAll(
        transfer::EXPORTCHECK, QStringLiteral("EXPORTCHECK$WINDOW"), userFile(QStringLiteral("checks.csv")));
    const QString summary = importAuto(
        transfer::IMPORTCHECK, QStringLiteral("IMPORTCHECK$WINDOW"), userFile(QStringLiteral("checks.csv")));
    EXPECT_TRUE(summary.contains(QStringLiteral("Checks given a new check id: 2"))) << summary.toStdString();

    // The data folder stays the same here, so the two sent checks are still in the file and the
    // imported ones follow them.
    QStringList expected = sent;
    for (const QString& s : sent) {
        QStringList fields = s.split(u'|');
        // Part 1 is the check id. Ids 1 and 2 are taken, so the copies are numbered on from the
        // highest as 3 and 4, which is 2 more than each had.
        fields[1] = QString::number(fields[1].toInt() + 2);
        expected << fields.join(u'|');
    }
    const QStringList back = stored(data::CHECKS, transfer::checkExportFields());
    EXPECT_EQ(back, expected);
    // Prints each differing pair of records in full, one above the other, and stops at the end of
    // the shorter list.
    for (qsizetype i = 0; i < back.size() && i < expected.size(); ++i)
        if (back[i] != expected[i])
            ADD_FAILURE() << back[i].toStdString() << "\n" << expected[i].toStdString();
}

} // namespace
