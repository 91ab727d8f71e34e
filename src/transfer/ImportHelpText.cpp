/*
 * Holds the whole import and export help as one raw string literal and returns it as a QString.
 * The text repeats captions and promises that live elsewhere, such as "Shift Up", "Include header
 * record with field names" and the rule that only tagged records are written when there are any,
 * so a change to a window or to the export has to be carried over here by hand.
 */
#include "transfer/ImportHelpText.h"

namespace transfer {

// The result is built from data compiled into the program, so the call reads no file and cannot
// fail for want of one.
QString shippedImportHelpText()
{
    // The raw literal ends at the first closing parenthesis that is directly followed by a double
    // quote, so the help text must not hold that pair; "@P(###)-###-####P" passes because a hyphen
    // follows the parenthesis. Line breaks and indentation inside it reach the user as typed, and
    // quotes need no backslash. The text starts right behind the opening parenthesis, which keeps
    // a blank line from heading it.
    return QStringLiteral(R"(IMPORTING AND EXPORTING CLIENT AND CHECK RECORDS

Your client records and your checks can travel to and from other programs,
such as a spreadsheet, as delimited text files (often called CSV files).
Each line of such a file holds one record; its fields are separated by
commas.  A text value stands between double quotes ("Smith, Jr."); a quote
inside a value is written twice ("O""Neil").  A value in quotes may hold
commas and line breaks.

Files are read as UTF-8 when they are UTF-8 (with or without a byte-order
mark), otherwise as Windows-1252, so names with accents come through
either way.  Files are written as UTF-8.

EXPORTING

1. Press "Export Client Records" or "Export Check Records".
2. Mark the fields you want in "All Fields".  A click marks one field,
   Ctrl with a click or the Space bar marks one more, Shift with a click
   or Shift with the arrow keys marks a range.
3. Press "Add ->" to put the marked fields into "Export Fields".  Use
   "Remove", "Shift Up" and "Shift Down" to change the list and its order.
4. "Picture" changes how the selected field is written.  A picture must
   begin with "@": "@s30" is text, "@n10.2" a plain number, "@d1" a date
   such as 12/25/98, "@P(###)-###-####P" a telephone number.
5. Tick "Include header record with field names" when the first line of
   the file should name the fields.  Keep it ticked for files you mean to
   import again later.
6. Press "OK" and name the file.  When clients (or checks) are tagged, only
   the tagged records are written; otherwise all of them are.

The file is written completely before it takes the place of a file of the
same name, so a cancelled export leaves the old file as it was.  The
program never writes an export over one of its own data files.

IMPORTING

1. Press "Import Client Records" or "Import Check Records" and pick the
   file.
2. The left list shows the fields of the file's first line; the right list
   the fields of your records.  Select one of each and press "Assign".
   "Unassign" takes an assignment away again.
3. When the file's first line names the fields (as an export with its
   header record writes it), "Auto" assigns every field of that name and
   ticks "Strip header record", so the names are not added as a record.
4. "Next" shows the values of the following lines, so you can see what
   each field holds.
5. "Picture" tells how a field's text is read: a date written 12/25/1998
   needs the picture "@d1" to go into a date field.
6. Press "OK" to import.  The import adds one record per line.  Empty
   lines are skipped.

At the end the program tells you how many records were added, how many
lines were skipped, and which values it could not read: a number or a date
that does not read as one, or does not fit its field, is stored as 0 and
listed with its line.  When you cancel the import or a record cannot be
added, you choose whether to keep the records added so far or to take them
out again.

A check without a check id, or with one already in use, gets the next free
check id.
)");
}

} // namespace transfer
