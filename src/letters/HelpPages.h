#pragma once
// The help pages the program comes with (the resource folder ":/help/"), put into the HELP
// file while it holds no page, so that a user's own pages and edits are never overwritten.

namespace letters {

// HELP must be open on this thread. Each page is one resource file: the topic on its first
// line, then a blank line, then the text.
void loadHelpPagesWhenEmpty();

} // namespace letters
