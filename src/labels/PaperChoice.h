#pragma once
// What the paper of a label definition does in the definition form: the letter paper always
// measures 8.5 by 11, a custom paper shows its width and height to be entered, any other text
// keeps the stored size. The paper code is the first three characters of DYN:PAPERNAME.

#include <QString>
#include <optional>

namespace labels {

// The paper names the form offers.
inline const QString kLetterPaper = QStringLiteral("1    8.5x11");
inline const QString kCustomPaper = QStringLiteral("256  Custom");

// On opening: the letter size for letter paper; whether the custom size shows.
bool applyPaperOnOpening();

// ApplyPaperChoice, on a new choice in the paper combo: the letter size for letter paper
// and, as a starting point, for a custom one; whether the custom size shows, or nullopt when
// the choice changes nothing.
std::optional<bool> ApplyPaperChoice();

} // namespace labels
