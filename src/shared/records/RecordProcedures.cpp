/*
 * Generates, from one list of files, the named delete, update and snapshot functions and a
 * constant table of pointers to them. The list is expanded twice, first into function definitions
 * and then into table rows, so an entry added to it gets both, while the header declares the
 * functions separately. Each delete or update hands its file and message text to
 * DeleteCurrentRecord or UpdateCurrentRecord, which do the work and report failures.
 */
#include "shared/records/RecordProcedures.h"

#include "data/Catalogue.h"

#include <algorithm>

namespace shared {

// The files a form changes, each with the name of its procedures, which is also the file's
// text in the messages.
#define DS_FORM_FILES(X)                                                                                     \
    X(Blank, BLANK)                                                                                          \
    X(COMPANY, COMPANY)                                                                                      \
    X(CONFIG, CONFIG)                                                                                        \
    X(Cards, CARDS)                                                                                          \
    X(Checks, CHECKS)                                                                                        \
    X(DynaLbls, DYNALBLS)                                                                                    \
    X(Help, HELP)                                                                                            \
    X(INVENTOR, INVENTOR)                                                                                    \
    X(Information, INFORMATION)                                                                              \
    X(MAIL, MAIL)                                                                                            \
    X(ORDERS, ORDERS)                                                                                        \
    X(Payee, PAYEE)                                                                                          \
    X(Word, WORD)

// NAME is pasted into the function names and becomes the message text, while FILE picks the object
// in data, so the two may differ in case: X(Cards, CARDS) gives DeleteCardsRecord, which acts on
// data::CARDS and reports it as "Cards". Any nonzero offerDitto counts as Yes.
#define DS_DEFINE_PROCEDURES(NAME, FILE)                                                                     \
    DeleteResult Delete##NAME##Record()                                                                      \
    {                                                                                                        \
        return DeleteCurrentRecord(data::FILE, QStringLiteral(#NAME));                                       \
    }                                                                                                        \
    UpdateResult Update##NAME##Record(std::uint8_t offerDitto)                                               \
    {                                                                                                        \
        return UpdateCurrentRecord(                                                                          \
            data::FILE, QStringLiteral(#NAME), offerDitto ? OfferDitto::Yes : OfferDitto::No);               \
    }                                                                                                        \
    void NAME##SnapshotHook()                                                                                \
    {                                                                                                        \
    }

DS_FORM_FILES(DS_DEFINE_PROCEDURES)

namespace {

// The values follow the member order of RecordProcedures. The empty u"" in front makes the
// stringized name a char16_t literal, which lives as long as the program.
#define DS_ROW(NAME, FILE)                                                                                   \
    { &data::FILE, u"" #NAME, &Delete##NAME##Record, &Update##NAME##Record, &NAME##SnapshotHook },

const RecordProcedures table[] = { DS_FORM_FILES(DS_ROW) };

} // namespace

#undef DS_ROW
#undef DS_DEFINE_PROCEDURES
#undef DS_FORM_FILES

// The span views the static table, so callers may keep it; rows come in list order, Blank first.
std::span<const RecordProcedures> recordProcedures()
{
    return table;
}

const RecordProcedures* recordProceduresOf(const rt::DataFile& file)
{
    // Files are matched by address, not by name or contents, so a copy of a DataFile finds no row.
    const auto* it = std::find_if(
        std::begin(table), std::end(table), [&](const RecordProcedures& r) { return r.file == &file; });
    return it == std::end(table) ? nullptr : it;
}

} // namespace shared
