/*
 * Keeps one HELP record for the whole run, made blank at the first call and handed out by
 * reference.
 */
#include "letters/LastHelpRecord.h"

#include "data/Catalogue.h"

namespace letters {

rt::RecordBuffer& LastHelpRecord()
{
    static rt::RecordBuffer record = [] {
        rt::RecordBuffer blank(data::HELP.decl());
        blank.clear();
        return blank;
    }();
    return record;
}

} // namespace letters
