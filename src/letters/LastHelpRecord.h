#pragma once
// The help page as it was at the last save attempt in the page form during this run, topic
// and text, shared by every call of the form on every runtime thread; blank at start.

#include "runtime/storage/RecordBuffer.h"

namespace letters {

rt::RecordBuffer& LastHelpRecord();

} // namespace letters
