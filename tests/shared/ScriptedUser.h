#pragma once
// A scripted user for the shared services' tests: records every message box, answers
// from a queue (else with the box's default), and turns the end of the program into an
// exception the test can catch.

#include "runtime/ui/MessageBox.h"
#include "shared/procedure/ProgramEnd.h"

#include <QString>
#include <deque>
#include <vector>

namespace testing_shared {

struct ProgramEnded {
    QString reason;
};

class ScriptedUser {
public:
    ScriptedUser()
    {
        previousMessages_ = rt::setMessageHandler([this](const rt::MessageRequest& r) {
            shown.push_back(r);
            if (!answers.empty()) {
                const int a = answers.front();
                answers.pop_front();
                return a;
            }
            return r.defaultButton ? r.defaultButton : int(rt::ButtonOk);
        });
        previousEnd_
            = shared::setProgramEndHandler([](const QString& reason) { throw ProgramEnded { reason }; });
    }
    ~ScriptedUser()
    {
        rt::setMessageHandler(std::move(previousMessages_));
        shared::setProgramEndHandler(std::move(previousEnd_));
    }
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    std::vector<rt::MessageRequest> shown;
    std::deque<int> answers;

private:
    rt::MessageHandler previousMessages_;
    shared::ProgramEndHandler previousEnd_;
};

} // namespace testing_shared
