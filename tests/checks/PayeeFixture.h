#pragma once
// A data folder of the test's own with a payee file the test fills, and ways to run the payee
// procedures with the scripted user and read back what landed in PAYEE.TPS.

#include "checks/Checks.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/TempDataFolder.h"

#include <QStringList>

namespace testing_checks {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

inline const QString kPayeeList = QStringLiteral("PAYEE$QUICKWINDOW");
inline const QString kPayeeForm = QStringLiteral("UPDATEPAYEE$FORMWINDOW");
inline const QString kBankForm = QStringLiteral("BANKINFORMATION$FORMWINDOW");
inline const QString kPayeeDisk = QStringLiteral("PAYEE.TPS");

struct Payee {
    QString payTo;
    QString address;
    friend bool operator==(const Payee&, const Payee&) = default;
};

inline void PrintTo(const Payee& p, std::ostream* os)
{
    *os << '{' << p.payTo.toStdString() << ", " << p.address.toStdString() << '}';
}

class PayeeFixture : public testing_shared::TempDataFolder {
protected:
    void addPayees(const std::vector<Payee>& payees)
    {
        data::PAYEE.create(); // kept when it exists
        ASSERT_TRUE(data::PAYEE.open());
        for (const Payee& p : payees) {
            data::PAYEE.clear();
            data::PAY_PAYTO.set(p.payTo);
            data::PAY_ADDRESS.set(p.address);
            ASSERT_TRUE(data::PAYEE.add());
        }
        ASSERT_TRUE(data::PAYEE.close());
    }

    // Every stored payee, in Pay To order.
    std::vector<Payee> storedPayees()
    {
        std::vector<Payee> payees;
        data::PAYEE.create();
        EXPECT_TRUE(data::PAYEE.open());
        data::PAYEE.setOrder(data::PAY_KEYPAYTO);
        while (data::PAYEE.next())
            payees.push_back({ data::PAY_PAYTO.text().trimmed(), data::PAY_ADDRESS.text().trimmed() });
        data::PAYEE.close();
        return payees;
    }

    // Runs the payee list with that request; keeps its answer and the payee in the buffer.
    void runPayeeList(std::int32_t request, const ScriptedUser::Script& script)
    {
        ScriptedUser::run(
            [&] {
                data::globals().SharedRequest = request;
                checks::PAYEE();
                response = data::globals().SharedResponse;
                payeeInBuffer = data::PAY_PAYTO.text().trimmed();
                checkAddress = data::CHE_CKADDRESS.text().trimmed();
            },
            script);
    }

    // The payee the list highlights.
    static QString highlighted(const WindowDriver& w) { return w.contents(1).trimmed(); }

    std::int32_t response = -1;
    QString payeeInBuffer;
    QString checkAddress;
};

} // namespace testing_checks
