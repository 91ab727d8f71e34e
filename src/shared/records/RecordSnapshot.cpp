#include "shared/records/RecordSnapshot.h"

namespace shared {

RecordSnapshot::RecordSnapshot(rt::DataFile& file)
    : file_(&file)
{
}

void RecordSnapshot::take()
{
    copy_ = file_->buffer();
}

void RecordSnapshot::restore()
{
    // Assigned in place: the window's controls hold on to the buffer itself.
    if (copy_)
        file_->buffer() = *copy_;
}

bool RecordSnapshot::differs() const
{
    return !copy_ || !(file_->buffer() == *copy_);
}

} // namespace shared
