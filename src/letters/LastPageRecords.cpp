/*
 * Holds one record buffer for each page file, made blank from the file's declaration at the first
 * call. Callers get a reference, so what one writes the next one reads.
 */
#include "letters/LastPageRecords.h"

#include "data/Catalogue.h"

namespace letters {

namespace {

rt::RecordBuffer blankRecordOf(rt::DataFile& file)
{
    rt::RecordBuffer blank(file.decl());
    blank.clear();
    return blank;
}

} // namespace

rt::RecordBuffer& LastHelpRecord()
{
    static rt::RecordBuffer record = blankRecordOf(data::HELP);
    return record;
}

rt::RecordBuffer& LastInformationRecord()
{
    static rt::RecordBuffer record = blankRecordOf(data::INFORMATION);
    return record;
}

} // namespace letters
