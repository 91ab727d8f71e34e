#pragma once
// The record form a search form hands every request but a search to, and "&Edit This": the
// form installs itself here. Until one is installed such a request is answered "cancelled",
// as a form that did nothing would answer it.

#include "data/Globals.h"
#include "shared/procedure/RequestCodes.h"

#include <functional>
#include <utility>

namespace shared {

class RecordFormHandOver {
public:
    void install(std::function<void()> form) { form_ = std::move(form); }

    void operator()() const
    {
        if (form_) {
            form_();
            return;
        }
        data::globals().SharedRequest = shared::NoRequest;
        data::globals().SharedResponse = shared::Cancelled;
    }

private:
    std::function<void()> form_;
};

} // namespace shared
