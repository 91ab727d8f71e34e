#pragma once
// Where CurrentTagUser comes from: a positive number kept per user account in the program's
// settings, made once at the first start. Stations that share a data folder thus keep tag sets
// of their own, and one's clearing never touches another's tags.

#include "shared/tags/Tagging.h"

class QSettings;

namespace shared {

// The tag user kept in the settings, made and kept there when they hold none (or a number that
// is not a positive LONG).
TagUser tagUserFromSettings(QSettings& settings);

// At start-up: the tag user kept in the program's settings for this user account becomes
// CurrentTagUser.
void takeTagUserFromSettings();

} // namespace shared
