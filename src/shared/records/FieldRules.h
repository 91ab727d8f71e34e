#pragma once
// What a few fields may hold beyond what their pictures allow: the bank numbers that print in
// a check's MICR line, which the bank's reader reads, and the count of monthly drafts left.
// An entry bound through a rule refuses, as a picture does, what the rule does not allow, both
// when typed and in the accept pass of OK (a value copied in from an older record).

#include "runtime/storage/FieldRef.h"
#include "runtime/ui/Binding.h"

#include <QString>
#include <QStringView>

namespace shared {

enum class FieldRule {
    MicrDigits, // transit and check numbers: digits only
    MicrOnUs, // the account number: digits, spaces and the dash of the on-us field
    DraftCount, // drafts left: blank or a whole number of 0 or more (999: every month)
};

// Whether the text, trailing blanks aside, is what the rule allows; blank always is.
bool fieldRuleAllows(FieldRule rule, QStringView text);

// The field through its picture, refusing what the rule does not allow.
rt::BindingPtr bindRuledField(rt::FieldRef field, const QString& picture, FieldRule rule);

// Tells the user why the field named `caption` ("Transit") refused its value.
void showFieldRuleRefusal(FieldRule rule, const QString& caption);

} // namespace shared
