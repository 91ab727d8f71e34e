// Reading an import file a record at a time: line ends, values over several lines, a quote
// that never closes, blank lines, and the field limit.
#include "transfer/LineFile.h"

#include "shared/TempDataFolder.h"

#include <QFile>
#include <QStringList>

namespace {

struct RecordsCase {
    const char* name;
    QByteArray bytes;
    QStringList records; // each record's fields joined by "|"
    int blankLines;
};

class TransferImportFile : public testing_shared::TempDataFolder,
                           public ::testing::WithParamInterface<RecordsCase> {
protected:
    QStringList read(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("in.csv"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QStringList records;
        EXPECT_EQ(transfer::PickImportFile(path), bytes.size());
        while (transfer::ReadImportRecord() != 0) {
            QStringList fields;
            while (transfer::NextImportField() != 0)
                fields << transfer::ImportFieldText;
            records << fields.join(u'|');
        }
        blank = transfer::importRecordInfo().blankLinesSkipped;
        transfer::CloseImportFile();
        return records;
    }
    std::int64_t blank = 0;
};

TEST_P(TransferImportFile, ReadsTheRecordsOfAFile)
{
    EXPECT_EQ(read(GetParam().bytes), GetParam().records);
    EXPECT_EQ(blank, GetParam().blankLines);
}

const RecordsCase recordsCases[] = {
    { "LfAndCrLf", "a,b\nc,d\r\ne", { "a|b", "c|d", "e" }, 0 },
    { "BlankLinesAreSkippedAndCounted", "a\n\n   \r\nb\n", { "a", "b" }, 2 },
    { "AQuotedValueOverTwoLines", "\"one\r\ntwo\",x\nnext", { "one\r\ntwo|x", "next" }, 0 },
    { "AQuoteNeverClosedEndsWithItsLine", "\"open,x\nb,c\nd", { "open,x", "b|c", "d" }, 0 },
    { "ADoubledQuoteAcrossALineEnd", "\"say \"\"hi\r\nthere\"\"\"\n", { "say \"hi\r\nthere\"" }, 0 },
};
INSTANTIATE_TEST_SUITE_P(Files, TransferImportFile, ::testing::ValuesIn(recordsCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferImportFile, ALongFieldIsCutAndTheRestOfTheLineStays)
{
    const QByteArray line = QByteArray(5000, 'x') + ",y\n";
    const QStringList records = read(line);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0], QString(4000, u'x') + QStringLiteral("|y"));
}

TEST_F(TransferImportFile, AnEmptyNamedFileGivesNothingWithoutAMessage)
{
    const QString path = folder.filePath(QStringLiteral("empty.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(transfer::PickImportFile(path), 0);
}

} // namespace
