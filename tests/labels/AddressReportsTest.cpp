// The shipping labels, return-address labels and envelopes: what each prints where, from
// which records and in which order, and the sender they keep for their whole run.
#include "LabelsFixture.h"

namespace {

using testing_labels::Contact;
using testing_labels::Definition;
using testing_labels::LabelsFixture;
using testing_labels::ScriptedUser;

// Every test here prints with the same sender unless it changes it itself. setCompany plays the
// part of a company selector, and relative turns page positions into label positions, so the
// expected numbers don't depend on the sheet's margins.
class AddressReports : public LabelsFixture {
protected:
    void SetUp() override
    {
        LabelsFixture::SetUp();
        setCompany(QStringLiteral("Rovuza Supplies"), QStringLiteral("9 Market St"),
            QStringLiteral("Dallas, TX 75201"));
    }

    // What a company selector leaves in the globals.
    static void setCompany(const QString& name, const QString& address, const QString& cityStateZip)
    {
        data::Globals& g = data::globals();
        // The names are padded with blanks to 30 characters, yet the tests expect the printed
        // texts without the padding. leftJustified does not shorten a longer text.
        g.SelectedCompanyName = name.leftJustified(30);
        g.SelectedCompanyAddress = address.leftJustified(30);
        g.SelectedCompanyCityStateZip = cityStateZip.leftJustified(30);
    }

    // Where each text landed on a page, relative to the area's corner, in drawing order.
    std::vector<Placed> relative(std::size_t page, int left, int top) const
    {
        // texts gives the positions on the whole page; the shift is made on this local vector, so
        // the recorded job stays as it was. Positions are in thousandths of an inch.
        std::vector<Placed> placed = texts(page);
        for (Placed& p : placed) {
            p.x -= left;
            p.y -= top;
        }
        return placed;
    }
};

// Each contact covers a case. Zoe has a company and amy has none, and amy's small letter shows
// whether the order ignores case: by plain character codes "Zoe" would come before "amy". Cal
// differs by not being tagged.
const std::vector<Contact> kContacts {
    { "Zoe", "Adams", "Acme Corp", "1 Elm St", "Springfield", "IL", "62704" },
    { "amy", "Young", "", "2 Oak Ave", "Boston", "MA", "02108" },
    { "Cal", "Nobody", "Untagged Inc", "4 Bay Ln", "Austin", "TX", "73301" },
};
// The flags go with the contacts by position, so the two lists must keep the same length and
// order.
const std::vector<bool> kTagged { true, true, false };

// A business envelope on its own paper: the sender top left, the addressee from 3.365 inches
// across; the sender is the one chosen when the run started, whatever is chosen meanwhile.
TEST_F(AddressReports, EnvelopesOfTheTaggedContactsKeepTheirSender)
{
    // Both margins are 0 and the label is as large as the paper, so one envelope fills one page.
    addDefinitions({ { QStringLiteral("Envelope #10"), 2, QStringLiteral("256  Custom"), 9.5, 4.125, 9.5,
        4.125, 0, 0 } });
    addContacts(kContacts, kTagged);
    ScriptedUser::run(labels::PRINTENVELOPE, [](ScriptedUser& user) {
        chooseDefinition(user);
        // Another window chooses another company while this run waits.
        setCompany(
            QStringLiteral("Other Company"), QStringLiteral("1 Other Way"), QStringLiteral("Elsewhere"));
        answerPreview(user, rt::ButtonNo);
        noFurtherMessage(user);
    });
    ASSERT_EQ(office->jobs().size(), 1u);
    const rt::testing::PrintJob& job = office->jobs()[0];
    // The recorded paper size is in tenths of a millimetre: 9.5 inches * 254 = 2413, and 4.125 *
    // 254 = 1047.75, rounded to 1048. The 256 is the number that begins the paper's name in the
    // definition.
    EXPECT_EQ(job.paper, (rt::Paper { 256, 2413, 1048 }));
    ASSERT_EQ(job.pages.size(), 2u); // one envelope a page, by first name: amy, then Zoe
    using P = Placed;
    // Page 1 is the second page, Zoe's. The addressee's lines are 156 apart: 1292, 1448, 1604,
    // 1760.
    EXPECT_EQ(relative(1, 0, 0),
        (std::vector<P> { { "Rovuza Supplies", 42, 31 }, { "9 Market St", 52, 281 },
            { "Dallas, TX 75201", 52, 458 }, { "Acme Corp", 3365, 1292 }, { "Zoe Adams", 3365, 1448 },
            { "1 Elm St", 3365, 1604 }, { "Springfield, IL 62704", 3365, 1760 } }));
    const std::vector<P> amy = relative(0, 0, 0);
    // Seven texts, as many as for Zoe: an empty company still puts an item on the page, so the
    // indexes below mean the same lines for both contacts.
    ASSERT_EQ(amy.size(), 7u);
    EXPECT_EQ(amy[3], (P { "", 3365, 1292 })); // no company: the line is blank, the others stay
    EXPECT_EQ(amy[4], (P { "amy Young", 3365, 1448 }));
    EXPECT_EQ(amy[0].text, "Rovuza Supplies");
    // An item holds only a font number, which is looked up in the job's own font table. Item 0 is
    // the sender's name because the sender is drawn first.
    const std::uint16_t senderFont = job.pages[0].items[0].font;
    EXPECT_EQ(job.fonts.at(senderFont).family, "Aldine721 Lt BT");
}

TEST_F(AddressReports, TheContactsShippingLabelPlacesEachFieldApart)
{
    addDefinitions(
        { { QStringLiteral("Avery 5196"), 2, QStringLiteral("1    8.5x11"), 8.5, 11, 2.75, 3, 0.5, 0.25 } });
    addContacts(kContacts, kTagged);
    print(labels::PRINTSHIPPINGLABEL);
    ASSERT_EQ(office->jobs().size(), 1u);
    const rt::testing::PrintJob& job = office->jobs()[0];
    ASSERT_EQ(job.pages.size(), 1u);
    using P = Placed;
    // The definition's last two measures are the top and left margins: 0.5 inch becomes 500 and
    // 0.25 inch becomes 250.
    const std::vector<P> placed = relative(0, 250, 500);
    ASSERT_EQ(placed.size(), 22u); // eleven texts a label, two labels side by side
    // Skipping eleven texts passes over amy's label. Zoe's is the second across, so each x is the
    // label width, 2.75 inches or 2750, plus the place within the label; the first and last names
    // are separate texts here.
    EXPECT_EQ(std::vector<P>(placed.begin() + 11, placed.end()),
        (std::vector<P> { { "Rovuza Supplies", 2750 + 115, 333 }, { "9 Market St", 2750 + 333, 573 },
            { "Dallas, TX 75201", 2750 + 333, 729 }, { "Acme Corp", 2750 + 156, 1563 },
            { "Zoe", 2750 + 156, 1719 }, { "Adams", 2750 + 1302, 1719 }, { "1 Elm St", 2750 + 156, 1885 },
            { "Springfield", 2750 + 156, 2042 }, { ",", 2750 + 1250, 2052 }, { "IL", 2750 + 1323, 2042 },
            { "62704", 2750 + 1604, 2042 } }));
    std::size_t boxes = 0;
    for (const rt::PageItem& item : job.pages[0].items)
        if (item.kind == rt::PageItemKind::Box) {
            EXPECT_EQ(item.rect.height.value(), 52);
            ++boxes;
        }
    // One box per label. The count also makes sure that the height check in the loop has run at
    // all.
    EXPECT_EQ(boxes, 2u);
}

TEST_F(AddressReports, TheOrdersShippingLabelsAddressTheTaggedOrders)
{
    addDefinitions(
        { { QStringLiteral("Avery 5196"), 2, QStringLiteral("1    8.5x11"), 8.5, 11, 2.75, 3, 0.5, 0.25 } });
    ASSERT_TRUE(data::ORDERS.create());
    ASSERT_TRUE(data::ORDERS.open());
    std::vector<std::int32_t> orders;
    for (const char* first : { "Pat", "Kim", "Lee" }) {
        data::ORDERS.clear();
        data::ORD_FIRSTNAME.set(QString::fromLatin1(first));
        data::ORD_LASTNAME.set(u"Buyer");
        data::ORD_CITY.set(u"Tulsa");
        data::ORD_STATE.set(u"OK");
        data::ORD_ZIP.set(u"74101");
        ASSERT_TRUE(data::ORDERS.add());
        // The record number is known once the order has been added, and the tags below are set by
        // that number.
        orders.push_back(std::int32_t(data::ORDERS.recordNumber()));
    }
    ASSERT_TRUE(data::ORDERS.close());
    // Tags belong to a numbered list: 10 is the one the order labels read. Kim's order carries a
    // tag in list 1 only, so she must not appear among the labels.
    shared::SetTag_(10, orders[0], QString());
    shared::SetTag_(10, orders[2], QString());
    shared::SetTag_(1, orders[1], QString()); // the contact list's tag of the same number
    print(labels::PRINTSHIPPINGLABELS);
    ASSERT_EQ(office->jobs().size(), 1u);
    const std::vector<Placed> placed = relative(0, 250, 500);
    QStringList firsts;
    // First names are drawn 177 from the left of their label. The remainder by the label width
    // 2750 folds the columns together: 177 and 2927 both give 177. The fixed y keeps to the top
    // row of labels.
    for (const Placed& p : placed)
        if (p.y == 1917 && p.x % 2750 == 177)
            firsts << p.text;
    // Pat was added before Lee, so this order comes from sorting and not from the order of the
    // records.
    EXPECT_EQ(firsts, (QStringList { "Lee", "Pat" }));
    EXPECT_EQ(placed[0], (Placed { "Rovuza Supplies", 83, 281 }));
    EXPECT_EQ(placed[8], (Placed { "OK", 1375, 2229 }));
}

TEST_F(AddressReports, ReturnAddressLabelsOfEveryCardInBusinessNameOrder)
{
    addDefinitions({ {} });
    ASSERT_TRUE(data::CARDS.create());
    ASSERT_TRUE(data::CARDS.open());
    // The names are added out of order, and "acme" has a small letter, so it comes first only if
    // the order ignores case. No card is tagged, yet all three are printed.
    for (const char* business : { "Zenith Sales", "acme Direct", "Midway Goods" }) {
        data::CARDS.clear();
        data::CAR_BUSINESSNAME.set(QString::fromLatin1(business));
        data::CAR_NAME.set(u"Jo Seller");
        data::CAR_ADDRESS.set(u"5 Main St");
        data::CAR_CITYSTATEZIP.set(u"Waco, TX 76701");
        ASSERT_TRUE(data::CARDS.add());
    }
    ASSERT_TRUE(data::CARDS.close());
    print(labels::PRINTRETURNADDRESSLABELS);
    ASSERT_EQ(office->jobs().size(), 1u);
    const std::vector<Placed> placed = relative(0, 250, 500);
    // Three cards of four texts each, which makes 0, 4 and 8 the first text of each label. The
    // labels lie 2625 apart across the sheet.
    ASSERT_EQ(placed.size(), 12u);
    EXPECT_EQ(placed[0], (Placed { "acme Direct", 42, 135 }));
    EXPECT_EQ(placed[3], (Placed { "Waco, TX 76701", 42, 615 }));
    EXPECT_EQ(placed[4], (Placed { "Midway Goods", 2625 + 42, 135 }));
    EXPECT_EQ(placed[8], (Placed { "Zenith Sales", 2 * 2625 + 42, 135 }));
}

TEST_F(AddressReports, NothingToPrintEndsWithoutAMessage)
{
    addDefinitions({ {} });
    addContacts(kContacts, { false, false, false });
    // The card file exists but holds no record, while the contacts exist without a tag: two ways
    // of having nothing to print.
    ASSERT_TRUE(data::CARDS.create());
    for (auto* report :
        { labels::PRINTSHIPPINGLABEL, labels::PRINTENVELOPE, labels::PRINTRETURNADDRESSLABELS })
        print(report);
    // Not even an empty job may reach the printer.
    EXPECT_TRUE(office->jobs().empty());
}

} // namespace
