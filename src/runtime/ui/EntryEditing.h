#pragma once
// How an entry control edits its variable as a user meets it: the value shows without the
// blanks that pad it to its field, typing inserts at the caret until the field's width in
// characters is reached, a shown zero gives way to the first key typed, and a pattern keeps
// its fixed characters while its digit positions are typed over.

#include "runtime/ui/Binding.h"

#include <QString>

class QKeyEvent;
class QLineEdit;

namespace rt {

// Sets the entry's typing rules: a character limit, or the pattern's input mask.
void setUpEntry(QLineEdit& entry, const EntryRules& rules);

// Shows the variable's value (as display() gives it) in the entry. What the user has typed
// into the entry with the focus and not yet left is not overwritten.
void showInEntry(QLineEdit& entry, const EntryRules& rules, const QString& shown);

// What the user typed, to be stored: a pattern entry gives its positions as shown.
QString entryContents(const QLineEdit& entry);

// Called before the entry sees a key: the first character typed over a shown zero replaces it.
void beforeEntryKey(QLineEdit& entry, const EntryRules& rules, const QKeyEvent& key);

} // namespace rt
