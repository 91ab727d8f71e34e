#pragma once
// The real program run in a child process by a test: on the offscreen platform, where
// nobody can see a message box, let alone answer it, DIRECTSALES_UNATTENDED=1 in the
// environment makes every box answer its default button at once and write its caption and
// text to standard output, one line each ("caption: text", line breaks as "|"). On any
// other platform the variable does nothing, so no user at a screen meets such boxes.

namespace rt {

// Installs those boxes when the program is run so; returns whether it did.
bool answerMessagesUnattendedWhenAsked();

} // namespace rt
