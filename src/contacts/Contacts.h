#pragma once
// The contacts subsystem's entry procedures, as the main menu and the other subsystems call
// them (with SharedRequest set as each says).

namespace contacts {

// "Browse the Zip File": cities, states and zip codes. SharedRequest 4 opens it to select:
// "&Select" then copies the chosen city, state and zip code into the MAIL buffer and
// answers 1; otherwise it is for looking up and answers 2.
void ZIPCODE();

// "Browse the Area Code File": telephone area codes with state, city and time zone; for
// looking up only, it answers 2.
void AREACODES();

} // namespace contacts
