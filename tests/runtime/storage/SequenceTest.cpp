// Reading a file in a key's order or in record order, and positions within those orders.
#include "PeopleFile.h"

using namespace people;

namespace {

using SequenceTest = Fixture;

TEST_F(SequenceTest, KeysOrderWithoutRegardToCaseAndDuplicatesByRecordNumber)
{
    add(QStringLiteral("bob"));
    add(QStringLiteral("Ann"));
    add(QStringLiteral("carl"));
    add(QStringLiteral("ANN"));
    add(QString());
    EXPECT_EQ(namesIn(key(KEYNAME)),
        (Names { QString(), QStringLiteral("Ann"), QStringLiteral("ANN"), QStringLiteral("bob"),
            QStringLiteral("carl") }));
    EXPECT_EQ(namesIn(key(KEYNAME), false),
        (Names { QStringLiteral("carl"), QStringLiteral("bob"), QStringLiteral("ANN"), QStringLiteral("Ann"),
            QString() }));
}

TEST_F(SequenceTest, AnOptionalDescendingKeySkipsZeroAndReadsHighestFirst)
{
    add(QStringLiteral("none"), {}, 0);
    add(QStringLiteral("nine"), {}, 9);
    add(QStringLiteral("ten"), {}, 10);
    add(QStringLiteral("ten2"), {}, 10);
    EXPECT_EQ(namesIn(key(KEYAGE)),
        (Names { QStringLiteral("ten2"), QStringLiteral("ten"), QStringLiteral("nine") }));
    EXPECT_EQ(namesIn(key(KEYAGE), false),
        (Names { QStringLiteral("nine"), QStringLiteral("ten"), QStringLiteral("ten2") }));
}

TEST_F(SequenceTest, SetOrderFromStartsBetweenEntriesEitherWay)
{
    for (const char* n : { "Adam", "Bob", "bob", "Dora" })
        add(QString::fromLatin1(n));
    struct Case {
        const char16_t* from;
        const char* next;
        const char* previous;
    };
    const Case cases[] = {
        { u"B", "Bob", "Adam" },
        { u"bob", "Bob", "bob" }, // at a value: the first duplicate forward, the last backward
        { u"C", "Dora", "bob" },
        { u"", "Adam", nullptr },
        { u"Z", nullptr, "Dora" },
    };
    for (const Case& c : cases) {
        const QString from = QString::fromUtf16(c.from);
        for (bool forward : { true, false }) {
            const char* want = forward ? c.next : c.previous;
            people.clear();
            people.buffer().set(NAME, QStringView(from));
            ASSERT_TRUE(people.setOrderFrom(key(KEYNAME)));
            const bool read = forward ? people.next() : people.previous();
            EXPECT_EQ(read, want != nullptr) << from.toStdString() << (forward ? " next" : " previous");
            if (read && want) {
                EXPECT_EQ(name(), QString::fromLatin1(want)) << from.toStdString();
            }
        }
    }
}

TEST_F(SequenceTest, PreviousAfterSetOrderReadsTheLastEntryAndTheEndsTurnBack)
{
    for (const char* n : { "A", "B", "C" })
        add(QString::fromLatin1(n));
    ASSERT_TRUE(people.setOrder(key(KEYNAME)));
    ASSERT_TRUE(people.previous());
    EXPECT_EQ(name(), QStringLiteral("C"));

    ASSERT_TRUE(people.setOrder(key(KEYNAME)));
    while (people.next()) { }
    EXPECT_EQ(rt::errorCode(), rt::RecordNotAvailable);
    EXPECT_EQ(name(), QStringLiteral("C")); // the end leaves the last record in the buffer
    ASSERT_TRUE(people.previous());
    EXPECT_EQ(name(), QStringLiteral("B"));
    ASSERT_TRUE(people.next());
    EXPECT_EQ(name(), QStringLiteral("C"));
}

TEST_F(SequenceTest, ACompositeKeyOrdersByEachPartInTurn)
{
    add(QStringLiteral("Zed"), QStringLiteral("Oslo"));
    add(QStringLiteral("Amy"), QStringLiteral("rome"));
    add(QStringLiteral("Bea"), QStringLiteral("OSLO"));
    EXPECT_EQ(namesIn(key(KEYCITYNAME)),
        (Names { QStringLiteral("Bea"), QStringLiteral("Zed"), QStringLiteral("Amy") }));
}

TEST_F(SequenceTest, RecordOrderFollowsTheRecordNumbers)
{
    add(QStringLiteral("c"));
    add(QStringLiteral("a"));
    add(QStringLiteral("b"));
    Names names;
    ASSERT_TRUE(people.setOrder());
    while (people.next())
        names.push_back(name());
    EXPECT_EQ(names, (Names { QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b") }));
}

TEST_F(SequenceTest, ResetStartsAtThePositionsRecordOrItsNeighbour)
{
    for (const char* n : { "A", "B", "C", "D" })
        add(QString::fromLatin1(n));
    people.clear();
    people.buffer().set(NAME, u"B");
    ASSERT_TRUE(people.get(key(KEYNAME)));
    const QString atB = people.position(key(KEYNAME));

    for (bool forward : { true, false }) {
        ASSERT_TRUE(people.reset(key(KEYNAME), atB));
        ASSERT_TRUE(forward ? people.next() : people.previous());
        EXPECT_EQ(name(), QStringLiteral("B"));
    }

    ASSERT_TRUE(people.deleteRecord());
    ASSERT_TRUE(people.reset(key(KEYNAME), atB));
    ASSERT_TRUE(people.next());
    EXPECT_EQ(name(), QStringLiteral("C"));
    ASSERT_TRUE(people.reset(key(KEYNAME), atB));
    ASSERT_TRUE(people.previous());
    EXPECT_EQ(name(), QStringLiteral("A"));
    EXPECT_FALSE(people.reget(key(KEYNAME), atB));
    EXPECT_EQ(rt::errorCode(), rt::RecordNotFound);
}

TEST_F(SequenceTest, PositionsRegetTheirRecordAndRefuseStaleOrForgedTexts)
{
    const rt::RecordNumber ann = add(QStringLiteral("Ann"), QStringLiteral("Oslo"));
    add(QStringLiteral("Bob"));
    ASSERT_TRUE(people.get(ann));
    const QString inKey = people.position(key(KEYNAME));
    const QString inFile = people.position();
    // Callers keep positions in space-filled strings.
    ASSERT_TRUE(people.reget(key(KEYNAME), inKey + QString(300, u' ')));
    EXPECT_EQ(name(), QStringLiteral("Ann"));
    ASSERT_TRUE(people.reget(inFile));
    EXPECT_EQ(people.recordNumber(), ann);

    const QString forged[] = { QString(), QStringLiteral("   "), QStringLiteral("garbage"),
        QString(inFile).replace(QStringLiteral("PEOPLE"), QStringLiteral("OTHER")),
        QString(inKey).replace(QStringLiteral("KEYNAME"), QStringLiteral("KEYNONE")),
        QString(inKey).replace(QStringLiteral("|TAnn"), QStringLiteral("|N12")), QStringLiteral("PEOPLE||0"),
        QStringLiteral("PEOPLE||99999"), QStringLiteral("PEOPLE||1|TAnn"), inKey + QStringLiteral("\\") };
    for (const QString& text : forged) {
        people.clear();
        people.buffer().set(NAME, u"Kept");
        EXPECT_FALSE(people.reget(key(KEYNAME), text)) << text.toStdString();
        EXPECT_EQ(rt::errorCode(), rt::RecordNotFound) << text.toStdString();
        EXPECT_EQ(name(), QStringLiteral("Kept"));
    }
    EXPECT_FALSE(people.reset(key(KEYNAME), QStringLiteral("garbage")));
    EXPECT_EQ(rt::errorCode(), rt::RecordNotFound);

    // A record whose key value changed since the position was taken is not the same entry.
    ASSERT_TRUE(people.get(ann));
    people.buffer().set(NAME, u"Anna");
    ASSERT_TRUE(people.rewrite());
    EXPECT_FALSE(people.reget(key(KEYNAME), inKey));
    EXPECT_EQ(rt::errorCode(), rt::RecordNotFound);
    EXPECT_TRUE(people.reget(inFile));
}

TEST_F(SequenceTest, ALongScanMeetsEveryRecordOnceWhileItDeletesThem)
{
    ASSERT_TRUE(people.beginBulk());
    for (int i = 0; i < 3000; ++i)
        add(QStringLiteral("N%1").arg(i % 700, 4, 10, QChar(u'0')));
    ASSERT_TRUE(people.endBulk());
    int met = 0;
    QString last;
    ASSERT_TRUE(people.beginBulk());
    ASSERT_TRUE(people.setOrder(key(KEYNAME)));
    while (people.next()) {
        EXPECT_LE(last, name());
        last = name();
        ++met;
        if (met % 2 == 0) {
            ASSERT_TRUE(people.deleteRecord());
        }
    }
    ASSERT_TRUE(people.endBulk());
    EXPECT_EQ(met, 3000);
    EXPECT_EQ(people.records(), 1500);
}

TEST_F(SequenceTest, AScanWithoutSetOrderHasNoRecord)
{
    add(QStringLiteral("A"));
    EXPECT_FALSE(people.next());
    EXPECT_EQ(rt::errorCode(), rt::RecordNotAvailable);
}

} // namespace
