#pragma once
// The contacts subsystem's entry procedures, as the main menu and the other subsystems call
// them (with SharedRequest set as each says).

#include <QString>

#include <cstdint>
#include <functional>

namespace contacts {

// "Browse the Zip File": cities, states and zip codes. SharedRequest 4 opens it to select:
// "&Select" then copies the chosen city, state and zip code into the MAIL buffer and
// answers 1; otherwise it is for looking up and answers 2.
void ZIPCODE();

// "Browse the Area Code File": telephone area codes with state, city and time zone; for
// looking up only, it answers 2.
void AREACODES();

// "Select Number to Dial...": rings one of up to three telephone numbers through the modem.
// Each number comes as it is to be dialled (blank for none) with its label (the kind of the
// number); prefix and suffix go in front of and behind the chosen number. Answers 1 when the
// ring time ran out, 0 when nothing was dialled (no number, a cancelled choice or a port that
// would not open).
std::uint8_t DIAL_(const QString& number1, const QString& number2, const QString& number3,
    const QString& label1, const QString& label2, const QString& label3, const QString& prefix,
    const QString& suffix);

// "Names And Information": the contact list, called by the main menu without a request. It
// browses only, and answers 2.
void BROWSEMAIL();

// The list of contacts a check or order form picks its client from. With SharedRequest 4
// "&Select" answers 1, "Close" 2; either way the highlighted contact is left whole in the
// MAIL buffer (blank when the file is empty), and the callers copy it from there.
void SELECTCLIENT();

// "Report By Search Selection": the contacts tagged in the contact list (table 1), the
// follow-ups (table 2) and the appointments (table 3), in last-name order, previewed or
// printed.
void PRINTMAI_KEYFIRSTNAME();
void CONTACTREPORT();
void APPOINTMENTREPORT();

// "Update the Configuration": the modem's port and ring time, in the one CONFIG record. It
// always changes that record, whatever SharedRequest says; an edit it does not save leaves
// the CONFIG buffer as it found the record.
void UPDATECONFIG();

// The search forms of the contact, follow-up and appointment lists. SharedRequest 8 opens
// the search window: a search that tags or untags answers minus the number of matches, any
// other end answers 2. Every other request goes to the list's record form unchanged, whose
// answer is the answer; "&Edit This" opens that form on the found contact with request 2.

// "Update Records...": contacts, tagged in table 1; record form UPDATEMAIL.
void UPDATEMAILSEARCH();
// "Search Contacts": follow-ups, tagged in table 2; record form UPDATECONTACTS.
void SEARCHCONTACTS();
// "Search Appointments": appointments, tagged in table 3; record form UPDATEAPPOINTMENTS.
void SEARCHAPPOINTMENTS();

// The follow-up form (UPDATECONTACTS, "Contact Information" first) and the appointment form
// (UPDATEAPPOINTMENTS, "Appointments" first): the whole contact, added (1), changed (2) or
// deleted (3) as SharedRequest says; the answer is 1 once saved or deleted, else 2.
void UPDATECONTACTS();
void UPDATEAPPOINTMENTS();

// "Browse the Contact File" and "Browse the Appointment File": the follow-up and appointment
// lists, called by the main menu without a request; they answer 2.
void CHECKCONTACTS();
void CHECKAPPOINTMENTS();

// The record forms those search forms hand over to; each form installs itself here. Until
// one is installed, a request other than 8 answers "cancelled" and "&Edit This" does nothing.
void setMailRecordForm(std::function<void()> form);
void setContactsRecordForm(std::function<void()> form);
void setAppointmentsRecordForm(std::function<void()> form);

// The company selectors the list's invoice and envelope buttons start (with SharedRequest 4).
// They belong to the orders, which pick their clients here: installed at start-up; until
// then those buttons are disabled.
void setCompanySelectors(std::function<void()> forInvoices, std::function<void()> forEnvelopes);
// The genealogy, which the list's "Genealogy" button calls; until it is installed the button
// stays disabled.
void setGenealogy(std::function<void()> genealogy);

// The contact form: adds (1), changes (2) or deletes (3) the contact in the MAIL buffer, its
// letter included. UPDATEMAILSEARCH hands it over; install it there with setMailRecordForm.
void UPDATEMAIL();

// "Additional Notes": the further notes of the contact in the MAIL buffer, edited there for
// the calling form to save. Called without a request; answers 2.
void ADDLNOTES();

// "View Phone Numbers": the contact's first four telephone numbers, and "&Dial Phone" through
// DIAL_ with slots 1, 2 and 4. Shows the buffer without changing it; answers 2.
void PHONES();

} // namespace contacts
