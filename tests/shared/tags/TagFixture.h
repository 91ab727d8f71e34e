#pragma once
// Tagging tests: a fresh data folder and count cache, tags set in bulk, and the tags on disk
// counted by a second station, apart from the services under test.

#include "shared/records/RecordFixture.h"

#include "runtime/ui/testing/TestApplication.h"
#include "shared/procedure/HeldFiles.h"
#include "shared/tags/Tagging.h"

#include <QFileInfo>

namespace testing_shared {

class TagFixture : public RecordFixture {
protected:
    void SetUp() override
    {
        RecordFixture::SetUp();
        rt::testing::ensureApplication(); // for the wait cursor
        shared::setCurrentTagUser(0);
        shared::tagCountCache() = {};
    }

    void TearDown() override
    {
        shared::setCurrentTagUser(0);
        RecordFixture::TearDown();
    }

    // Tags pointers first .. first + count - 1 of the table, as `owner`, values "T<pointer>".
    void tagMany(
        shared::TagTableNumber table, shared::RecordPointer first, int count, shared::TagUser owner = 0)
    {
        const shared::TagUser me = shared::CurrentTagUser();
        shared::setCurrentTagUser(owner);
        shared::HeldFiles held;
        held.acquire(data::TAGFILE);
        ASSERT_TRUE(data::TAGFILE.beginBulk());
        for (int i = 0; i < count; ++i)
            shared::SetTag_(table, first + i, QStringLiteral("T%1").arg(first + i));
        ASSERT_TRUE(data::TAGFILE.endBulk());
        shared::setCurrentTagUser(me);
    }

    // The tags of that table and user on disk.
    int tagsOnDisk(shared::TagTableNumber table, shared::TagUser owner = 0)
    {
        int n = 0;
        onOtherStation([&] {
            if (!data::TAGFILE.isOpen())
                openFile(data::TAGFILE);
            data::TAGFILE.setOrder();
            while (data::TAGFILE.next())
                n += data::TF__TBL.integer() == table && data::TF__USR.integer() == owner;
        });
        return n;
    }

    bool tagFileExists() const { return QFileInfo::exists(rt::dataFilePath(data::tagFileDiskName())); }
    int tagFileUses() const { return data::fileUseCounter(data::TAGFILE); }
};

} // namespace testing_shared
