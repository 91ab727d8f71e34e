// Assignment into the record buffer: every kind keeps what its declaration can hold.
#include "PeopleFile.h"

#include "runtime/storage/RecordBuffer.h"

using namespace people;

namespace {

struct TextCase {
    const char16_t* given;
    const char16_t* held; // as read back, padded to the field's width
};

class RecordBufferAssignment : public ::testing::Test {
protected:
    rt::RecordBuffer buffer { file().decl() };
};

TEST_F(RecordBufferAssignment, StringsAreFittedToTheirWidthInCharacters)
{
    const TextCase cases[] = {
        { u"Ann", u"Ann       " },
        { u"Zoë Nguyễn", u"Zoë Nguyễn" },
        { u"Zoë Nguyễn and more", u"Zoë Nguyễn" },
        { u"  lead", u"  lead    " },
        { u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
          u"\U0001F600x",
            u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
            u"\U0001F600" },
        { u"", u"          " },
    };
    for (const TextCase& c : cases) {
        buffer.set(NAME, QStringView(c.given));
        EXPECT_EQ(buffer.text(NAME), QString::fromUtf16(c.held)) << QString::fromUtf16(c.given).toStdString();
    }
}

TEST_F(RecordBufferAssignment, NumbersKeepWhatTheirKindHolds)
{
    struct Case {
        Field field;
        const char16_t* given;
        const char* held;
    };
    const Case cases[] = {
        { BALANCE, u"12.345", "12.35" }, // rounded half away from zero
        { BALANCE, u"-12.345", "-12.35" },
        { BALANCE, u"123456.78", "23456.78" }, // digits beyond DECIMAL(7,2) dropped
        { AGE, u"12.9", "12" }, // truncated toward zero
        { AGE, u"-12.9", "-12" },
        { AGE, u"32768", "-32768" }, // wrapped to 16 bits
        { COUNT, u"300", "44" }, // wrapped to 8 bits
        { COUNT, u"abc", "0" },
    };
    for (const Case& c : cases) {
        buffer.set(c.field, rt::Decimal::fromText(c.given));
        EXPECT_EQ(buffer.text(c.field), QString::fromLatin1(c.held))
            << QString::fromUtf16(c.given).toStdString();
    }
}

TEST_F(RecordBufferAssignment, TextIntoANumberIsReadAsANumberAndBack)
{
    buffer.set(BALANCE, u" 7.5 dollars");
    EXPECT_EQ(buffer.scaled(BALANCE), 750);
    buffer.set(NAME, rt::Decimal::fromText(u"12.50"));
    EXPECT_EQ(buffer.text(NAME).trimmed(), QStringLiteral("12.5"));
}

TEST_F(RecordBufferAssignment, MemosAreCutAtTheirSizeAndClearBlanksEverything)
{
    buffer.setMemo(NOTES, QString(60, u'x'));
    EXPECT_EQ(buffer.memo(NOTES), QString(50, u'x'));
    buffer.blob(PHOTO).bytes = "abc";
    buffer.set(AGE, std::int64_t(4));
    buffer.clear();
    EXPECT_EQ(buffer.memo(NOTES), QString(50, u' '));
    EXPECT_TRUE(buffer.blob(PHOTO).bytes.isEmpty());
    EXPECT_TRUE(buffer.isBlank(AGE));
    EXPECT_TRUE(buffer.isBlank(NAME));
}

TEST_F(RecordBufferAssignment, CopiesCompareByFieldsAndMemos)
{
    buffer.set(NAME, u"Ann");
    rt::RecordBuffer copy = buffer;
    EXPECT_TRUE(copy == buffer);
    copy.setMemo(NOTES, u"changed");
    EXPECT_FALSE(copy == buffer);
}

} // namespace
