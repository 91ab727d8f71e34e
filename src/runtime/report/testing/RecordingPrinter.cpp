#include "runtime/report/testing/RecordingPrinter.h"

namespace rt::testing {

RecordingPrinter::RecordingPrinter(QString name, std::set<int> paperCodes)
    : name_(std::move(name))
    , papers_(std::move(paperCodes))
{
}

bool RecordingPrinter::print(const PageQueue& pages)
{
    if (failNext_) {
        failNext_ = false;
        return false;
    }
    jobs_.push_back({ name_, pages.copies(), pages.paper(), pages.pages(), pages.fonts() });
    return true;
}

} // namespace rt::testing
