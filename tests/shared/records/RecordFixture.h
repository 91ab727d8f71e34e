#pragma once
// A fresh data folder per test with the scripted user at the screen, and another runtime
// thread to play a second station: its own record buffers, connection and transaction.

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/storage/Transaction.h"
#include "runtime/threads/RuntimeThread.h"
#include "shared/procedure/SavedErrorState.h"
#include "shared/ScriptedUser.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testing_shared {

class RecordFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        rt::setDataFolder(dir.path());
        data::initGlobals();
        shared::savedErrorState() = {};
        rt::clearFaults();
        rt::clearError();
    }

    void TearDown() override
    {
        rt::clearFaults();
        onOtherStation([] { drop(); });
        drop();
    }

    // Creates the file when missing and opens it on the running thread.
    static void openFile(rt::DataFile& file)
    {
        ASSERT_TRUE(file.create());
        ASSERT_TRUE(file.open()) << rt::errorState().text.toStdString();
    }

    // Runs f as the second station, then returns to the main thread.
    template <class F> void onOtherStation(F f)
    {
        rt::setCurrentThread(&other);
        f();
        rt::setCurrentThread(nullptr);
    }

    QTemporaryDir dir;
    ScriptedUser user;
    rt::RuntimeThread other { 7 };

private:
    // Ends whatever the running thread still has: its transaction, files and buffers.
    static void drop()
    {
        if (rt::transactionActive())
            rt::rollbackTransaction();
        rt::currentThread().clearLocals();
    }
};

} // namespace testing_shared
