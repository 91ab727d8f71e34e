/*
 * Sets the stored size of a label definition from the code at the start of its paper name, and
 * tells the form whether to show the width and height. Both entry functions look the code up in
 * one table and differ in which flag of the rule lets the letter size be written.
 */
#include "labels/PaperChoice.h"

#include "data/Catalogue.h"
#include "runtime/values/FixedString.h"

namespace labels {

namespace {

struct PaperRule {
    const char* code;
    bool letterSizeOnOpening; // a custom paper keeps the size it was given
    bool letterSizeOnChoice;
    bool sizeShown;
};

constexpr PaperRule kPaperRules[] = {
    { "1", true, true, false },
    { "256", false, true, true },
};

const PaperRule* ruleOfBuffer()
{
    // "1    8.5x11" gives "1  ", which must be clipped to "1" to match the table.
    const QString code = rt::clip(data::DYN_PAPERNAME.text().left(3)).toString();
    for (const PaperRule& r : kPaperRules)
        if (code == QLatin1String(r.code))
            return &r;
    return nullptr;
}

void setLetterSize()
{
    data::DYN_PAPERWIDTH.set(rt::Decimal::fromScaled(8500, 3));
    data::DYN_PAPERHEIGHT.set(rt::Decimal::fromScaled(11000, 3));
}

} // namespace

bool applyPaperOnOpening()
{
    const PaperRule* rule = ruleOfBuffer();
    if (rule && rule->letterSizeOnOpening)
        setLetterSize();
    return rule && rule->sizeShown;
}

std::optional<bool> ApplyPaperChoice()
{
    const PaperRule* rule = ruleOfBuffer();
    if (!rule)
        return std::nullopt;
    if (rule->letterSizeOnChoice)
        setLetterSize();
    return rule->sizeShown;
}

} // namespace labels
