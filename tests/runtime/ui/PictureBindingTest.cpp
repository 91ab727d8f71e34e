#include "runtime/ui/PictureBinding.h"
#include "runtime/values/Decimal.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace rt;

namespace {

TEST(UiPictureBinding, EntryShowsAndStoresThroughThePicture)
{
    Value amount = Decimal::fromText(u"12.5");
    BindingPtr b = bindPicture(amount, "CHE:AMOUNT", "@n-10.2");
    EXPECT_EQ(b->display(), "     12.50");
    EXPECT_EQ(b->width(), 10);
    EXPECT_TRUE(b->accept("1234.5"));
    EXPECT_EQ(b->display(), "  1,234.50");
    EXPECT_FALSE(b->accept("12x"));
    EXPECT_EQ(b->display(), "  1,234.50") << "a refused entry keeps the value";

    Value name = QString("Zoë");
    BindingPtr s = bindPicture(name, "MAI:FIRSTNAME", "@s5");
    EXPECT_TRUE(s->accept("Anh"));
    EXPECT_EQ(std::get<QString>(name).trimmed(), "Anh");
    EXPECT_FALSE(s->accept("Nguyễn Văn")) << "more than the picture's width";
}

TEST(UiPictureBinding, APictureThatIsNoneIsADefinitionError)
{
    Value v;
    EXPECT_THROW(bindPicture(v, "X", "@n"), std::invalid_argument);
}

} // namespace
