#pragma once
// The tag tables of the three contact lists, each the lists' own: the follow-ups keep theirs
// apart from the check register's, so a tagged check never marks the contact that happens to
// share its record number, and opening the register leaves the follow-up tags alone.

#include "shared/tags/Tagging.h"

namespace contacts {

inline constexpr shared::TagTableNumber ContactListTags = 1;
inline constexpr shared::TagTableNumber AppointmentTags = 3;
inline constexpr shared::TagTableNumber FollowUpTags = 5;

} // namespace contacts
