#pragma once
// A fixture for the procedure-frame tests: an empty data folder of the test's own, the
// globals at their start values, and the application object windows need.

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/ui/testing/TestApplication.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testing_shared {

class TempDataFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        rt::testing::ensureApplication();
        ASSERT_TRUE(folder.isValid());
        rt::setDataFolder(folder.path());
        data::initGlobals();
    }
    void TearDown() override
    {
        rt::clearFaults();
        rt::setDataFolder(QString());
        data::initGlobals();
    }

    // The business-card file with that many cards, "Card 01" onwards in name order.
    void makeCards(int count)
    {
        ASSERT_TRUE(data::CARDS.create());
        ASSERT_TRUE(data::CARDS.open());
        for (int i = 1; i <= count; ++i) {
            data::CARDS.clear();
            data::CAR_NAME.set(QStringLiteral("Card %1").arg(i, 2, 10, QLatin1Char('0')));
            ASSERT_TRUE(data::CARDS.add());
        }
        ASSERT_TRUE(data::CARDS.close());
    }

    // Every card's title, in name order.
    QStringList cardTitles()
    {
        QStringList titles;
        EXPECT_TRUE(data::CARDS.open());
        data::CARDS.setOrder(data::CAR_KEYNAME);
        while (data::CARDS.next())
            titles << data::CAR_TITLE.text().trimmed();
        data::CARDS.close();
        return titles;
    }

    QTemporaryDir folder;
};

} // namespace testing_shared
