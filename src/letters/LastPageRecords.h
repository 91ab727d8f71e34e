#pragma once
// The page as it was at the last save attempt in a page form during this run, title and
// text, shared by every call of the form on every runtime thread; blank at start.

#include "runtime/storage/RecordBuffer.h"

namespace letters {

rt::RecordBuffer& LastHelpRecord();
rt::RecordBuffer& LastInformationRecord();

} // namespace letters
