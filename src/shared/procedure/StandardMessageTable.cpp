/*
 * Holds the wording, icon, buttons and ending behaviour of the standard messages as one constant
 * table, and finds an entry by its number. The number is turned straight into an array index, so
 * the table must stay in order without gaps, which is checked while compiling. The entries hold
 * only data: ShowStandardMessage fills the placeholders, chooses between the wordings and acts on
 * the halt text.
 */
#include "shared/procedure/StandardMessageTable.h"

#include <array>

namespace shared {

namespace {

using rt::MessageIcon;
// Short names that keep the table entries readable.
constexpr MessageIcon excl = MessageIcon::Exclamation;
constexpr MessageIcon ques = MessageIcon::Question;
// The button values are combined with | to say which buttons a box offers. Used singly, they also
// name the default button and the answer that ends the program.
constexpr int ok = rt::ButtonOk;
constexpr int yes = rt::ButtonYes;
constexpr int no = rt::ButtonNo;
constexpr int retry = rt::ButtonRetry;
constexpr int cancel = rt::ButtonCancel;

// The values stand in the order number, caption, text, icon, buttons, default button, halt text,
// halt answer, alternative case, its caption and its text, and trailing ones may be left out.
// Messages 1 to 5 and 22 have a halt text and so can end the program. Messages 15, 29 and 31 have
// a second wording, with nullptr and 0 filling the halt places before it. Messages 8 to 11, 31 and
// 34 use {A}, so they need the call with two texts; for message 10 that one text must carry both
// limits, such as "1 and 5".
constexpr std::array<StandardMessageDef, 38> messages { {
    { 1, u"Invalid File", u"Error: ({ERR}) accessing {B}.  Press OK to end this application.", excl, ok, ok,
        u"Invalid File!" },
    { 2, u"Invalid Key", u"{B} key file is invalid.  Do you want to rebuild the key?", ques, yes | no, yes,
        u"Invalid Key!", no },
    { 3, u"Key Rebuild Error", u"Error: ({ERR}) repairing key for {B}.  Press OK to end this application.",
        excl, ok, ok, u"Error Rebuilding Key!" },
    { 4, u"File Creation Error", u"Error: ({ERR}) creating {B}.  Press OK to end this application.", excl, ok,
        ok, u"File Creation Error!" },
    { 5, u"File Creation Error",
        u"Error: ({ERR}) opening created file:{B}.  Press OK to end this application.", excl, ok, ok,
        u"File Creation Error!" },
    { 6, u"Procedure not defined", u"The Procedure {B} has not been defined.", excl, ok, ok },
    { 7, u"", u"Unable to read keyed record.  Error: {ERR}.  Insert Aborted", excl, ok, 0 },
    { 8, u"Range Error", u"The value of {B} must be lower than {A}.", excl, ok, ok },
    { 9, u"Range Error", u"The value of {B} must be higher than {A}.", excl, ok, ok },
    { 10, u"Range Error", u"The value of {B} must be between {A}.", excl, ok, ok },
    { 11, u"Field Contents Error", u"The value for {B} must be found in the {A} file.", excl, ok, ok },
    { 12, u"Referential Integrity Update Error",
        u"This record is referenced from the file {B}.  Linking field(s) have been restricted from change "
        u"and "
        u"have been reset to original values.",
        excl, ok, ok },
    { 13, u"Referential Integrity Delete Error",
        u"This record is referenced from the file {B}.  This record cannot be deleted while these references "
        u"exist.",
        excl, ok, ok },
    { 14, u"Record Insert Error", u"An error was experienced during the update of record.  Error: {ERR}.",
        excl, ok, ok },
    { 15, u"Update Operation Error",
        u"An error ({ERR}) was experienced when attempting to update a record from the file.  Probable "
        u"Cause: "
        u"{B}.",
        excl, ok, ok, nullptr, 0, MessageCase::ChangedByAnotherStation, nullptr,
        u"This record was changed by another station." },
    { 16, u"Record Update Error",
        u"An error was experienced changing this record.  Do you want to try to save again?", excl,
        yes | no | cancel, cancel },
    { 17, u"Delete Operation Error",
        u"An error ({ERR}) was experienced when attempting to delete a record from the file {B}.", excl, ok,
        ok },
    { 18, u"Record Update Error",
        u"An error was experienced deleting this record.  Do you want to try to save again?", excl,
        yes | no | cancel, cancel },
    { 19, u"Invalid Request",
        u"This procedure was called to insert a record, however inserts are not allowed for this procedure.  "
        u"Press OK to return to the calling procedure",
        excl, ok, ok },
    { 20, u"Invalid Request",
        u"This procedure was called to change a record, however changes are not allowed for this procedure.  "
        u"Press OK to return to the calling procedure",
        excl, ok, ok },
    { 21, u"Invalid Request",
        u"This procedure was called to delete a record, however deletions are not allowed for this "
        u"procedure.  "
        u"Press OK to return to the calling procedure",
        excl, ok, ok },
    { 22, u"File Creation Not Allowed",
        u"The File {B}was not found, and creation of the file is not allowed.  Press OK to end this "
        u"application.",
        excl, ok, ok, u"File Creation Error!" },
    { 23, u"Update Cancelled", u"Are you sure you want to cancel?", ques, yes | no, no },
    { 24, u"Duplicate Key Error", u"Adding this record creates a duplicate entry for the key:{B}", excl, ok,
        ok },
    { 25, u"Auto Increment Error",
        u"Attempts to automatically number this record have failed.  Error: {ERR}.", excl, retry | cancel,
        cancel },
    { 26, u"File Load Error", u"{B} File Load Error.  Error: {ERR}.", excl, ok, ok },
    { 27, u"Cancel Request", u"Are you certain you want to stop loading {B}?", ques, ok | cancel, cancel },
    { 28, u"File Load Error", u"{B} File Load Error.  The file you've requested contains no text.", excl, ok,
        ok },
    { 29, u"Beginning of File Error",
        u"The beginning of the viewed file was encountered.  Do you want to start again from the end of the "
        u"file?",
        ques, yes | no, yes, nullptr, 0, MessageCase::BIsDown, u"End of File Error",
        u"The end of the viewed file was encountered.  Do you want to start again from the beginning?" },
    { 30, u"File Access Error", u"File ({B}) could not be opened.  Error: {ERR}.", excl, ok, ok },
    { 31, u"Process DELETE Error",
        u"An error was experienced when deleting a record from the {A} file.  Error: {ERR}", excl, ok, ok,
        nullptr, 0, MessageCase::BIsPut, u"Process PUT Error",
        u"An error was experienced when making changes to the {A} file.  Error: {ERR}" },
    { 32, u"Confirm Delete",
        u"You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.",
        ques, ok | cancel, cancel },
    { 33, u"Update Cancelled", u"Do you want to save the changes to this record?", ques, yes | no | cancel,
        no },
    { 34, u"Transaction Framing Error",
        u"Error: ({ERR}) attempting to frame the {B} transaction on {A}.  {B} transaction cancelled.", excl,
        ok, ok },
    { 35, u"Record Retrieval Error",
        u"Error: ({ERR}) attempting to access a record from the {B} file.  Returning to previous window.",
        excl, ok, ok },
    { 36, u"View Open Error",
        u"Error: ({ERR}) attempting to open the current VIEW. Filter and Range Limits ignored.", excl, ok,
        ok },
    { 37, u"Record Added", u"This record has been added to the file. Do you want to add another record?",
        ques, yes | no, yes },
    { 38, u"Record Was Not Updated",
        u"This record was changed by another station. Those changes will now be displayed. Use the Ditto "
        u"Button "
        u"or Ctrl+' to recall your changes.",
        excl, ok, ok },
} };

// Tells whether each entry's number matches its place. If entries 17 and 18 were swapped, index 16
// would hold 18 instead of 17 and the answer would be false.
constexpr bool numberedInOrder()
{
    // Index 0 has to hold the first message number, index 1 the next, and so on to the end of the
    // array.
    for (std::size_t i = 0; i < messages.size(); ++i)
        if (messages[i].number != int(i) + firstStandardMessage)
            return false;
    return true;
}
// Stops the build on a gap, a repeated number or a misplaced entry, any of which would make the
// lookup below return the wrong message.
static_assert(numberedInOrder(), "a message's place in the table is its number");

} // namespace

// Returns a pointer into the constant table, which stays valid for the whole run and is not the
// caller's to free. The caller must check for null, the answer to a number out of range.
const StandardMessageDef* findStandardMessage(int number)
{
    // Checked before the subtraction below, which would otherwise index outside the array. A
    // message added at the end also needs the array size and lastStandardMessage raised, or it is
    // never found.
    if (number < firstStandardMessage || number > lastStandardMessage)
        return nullptr;
    // Message 15 is at index 14.
    return &messages[number - firstStandardMessage];
}

} // namespace shared
