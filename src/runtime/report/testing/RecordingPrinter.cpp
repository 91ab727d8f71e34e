#include "runtime/report/testing/RecordingPrinter.h"

namespace rt::testing {

RecordingPrinter::RecordingPrinter(QString name, std::set<int> paperCodes)
    : name_(std::move(name))
    , papers_(std::move(paperCodes))
{
}

PrintResult RecordingPrinter::print(const PageQueue& pages)
{
    if (failNext_) {
        failNext_ = false;
        return PrintResult::Failed;
    }
    jobs_.push_back({ name_, pages.copies(), pages.paper(), { pages.pages().begin(), pages.pages().end() }, pages.fonts() });
    return PrintResult::Printed;
}

} // namespace rt::testing
