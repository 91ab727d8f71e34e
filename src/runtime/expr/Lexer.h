#pragma once
// Splits a filter text into tokens. Names may hold letters, digits, "_" and ":"
// ("Report:Save::CHE:FirstName"); AND, OR and NOT are words of the language.

#include "runtime/expr/Token.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace rt::expr {

// The tokens of text, ending with an End token; nullopt and a message on a character
// that starts no token, an unterminated quote or a malformed number.
std::optional<std::vector<Token>> tokenize(QStringView text, QString* error);

} // namespace rt::expr
