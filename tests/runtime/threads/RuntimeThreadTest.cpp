#include "runtime/threads/RuntimeThread.h"

#include <gtest/gtest.h>

namespace {
struct Counter {
    int value = 0;
};
} // namespace

TEST(RuntimeThread, EachThreadHasItsOwnSlots)
{
    rt::RuntimeThread other(7);
    rt::threadLocal<Counter>().value = 3;
    rt::setCurrentThread(&other);
    EXPECT_EQ(rt::threadLocal<Counter>().value, 0);
    rt::threadLocal<Counter>().value = 9;
    rt::setCurrentThread(nullptr);
    EXPECT_EQ(rt::threadLocal<Counter>().value, 3);
    EXPECT_EQ(other.local<Counter>().value, 9);
    other.clearLocals();
    EXPECT_EQ(other.local<Counter>().value, 0);
}
