#pragma once
// What every procedure shares from its entry to its single exit: taking the request from
// the caller, holding its data files, its scope of bound names, and answering the caller
// through SharedResponse on the way out. A procedure keeps one for its whole call:
//
//     ProcedureFrame frame;
//     frame.enter(TakesRequest::No);
//     frame.acquire({ &data::CARDS });
//     ... window and event loop ...
//     frame.leave(); // also run by the destructor when the procedure ends otherwise

#include "runtime/expr/Bindings.h"
#include "shared/procedure/BoundNameScope.h"
#include "shared/procedure/HeldFiles.h"

#include <cstdint>
#include <initializer_list>

namespace shared {

// Whether a kind acts on requests (forms, lists, search forms) and so keeps the caller's.
enum class TakesRequest { No, Yes };

class ProcedureFrame {
public:
    ProcedureFrame() = default;
    ~ProcedureFrame();
    ProcedureFrame(const ProcedureFrame&) = delete;
    ProcedureFrame& operator=(const ProcedureFrame&) = delete;

    // Opens the scope of bound names, copies SharedRequest into EntryRequest when the kind
    // takes requests, sets OutcomeCode to cancelled, clears SharedRequest and
    // SharedResponse, and drops a right mouse click that led here so that the new window
    // does not act on it.
    void enter(TakesRequest takes);
    // Holds the procedure's files, in this order, and sets FilesHeldFlag.
    void acquire(std::initializer_list<rt::DataFile*> files);
    // Binds a name in the procedure's scope.
    void bind(const QString& name, rt::Bindings::Getter getter);
    // Releases the files in the order acquired, answers the caller (OutcomeCode, or
    // cancelled when it is still 0) and closes the scope. Only the first call acts.
    void leave();
    bool hasLeft() const { return left_; }

    std::int32_t EntryRequest = 0;
    std::int32_t OutcomeCode = 0;
    std::int32_t FilesHeldFlag = 0;

private:
    HeldFiles files_;
    BoundNameScope names_;
    bool left_ = false;
};

} // namespace shared
