#pragma once
// The delete and update procedures of every file a form can change, and the empty snapshot
// hook each form calls right before it copies the record for its change check. Each acts on
// this runtime thread's current record of its file (RecordUpdate.h); offerDitto is 0 or 1.

#include "shared/records/RecordUpdate.h"

#include <cstdint>
#include <span>

namespace shared {

DeleteResult DeleteBlankRecord();
UpdateResult UpdateBlankRecord(std::uint8_t offerDitto);
void BlankSnapshotHook();

DeleteResult DeleteCOMPANYRecord();
UpdateResult UpdateCOMPANYRecord(std::uint8_t offerDitto);
void COMPANYSnapshotHook();

DeleteResult DeleteCONFIGRecord();
UpdateResult UpdateCONFIGRecord(std::uint8_t offerDitto);
void CONFIGSnapshotHook();

DeleteResult DeleteCardsRecord();
UpdateResult UpdateCardsRecord(std::uint8_t offerDitto);
void CardsSnapshotHook();

DeleteResult DeleteChecksRecord();
UpdateResult UpdateChecksRecord(std::uint8_t offerDitto);
void ChecksSnapshotHook();

DeleteResult DeleteDynaLblsRecord();
UpdateResult UpdateDynaLblsRecord(std::uint8_t offerDitto);
void DynaLblsSnapshotHook();

DeleteResult DeleteHelpRecord();
UpdateResult UpdateHelpRecord(std::uint8_t offerDitto);
void HelpSnapshotHook();

DeleteResult DeleteINVENTORRecord();
UpdateResult UpdateINVENTORRecord(std::uint8_t offerDitto);
void INVENTORSnapshotHook();

DeleteResult DeleteInformationRecord();
UpdateResult UpdateInformationRecord(std::uint8_t offerDitto);
void InformationSnapshotHook();

DeleteResult DeleteMAILRecord();
UpdateResult UpdateMAILRecord(std::uint8_t offerDitto);
void MAILSnapshotHook();

DeleteResult DeleteORDERSRecord();
UpdateResult UpdateORDERSRecord(std::uint8_t offerDitto);
void ORDERSSnapshotHook();

DeleteResult DeletePayeeRecord();
UpdateResult UpdatePayeeRecord(std::uint8_t offerDitto);
void PayeeSnapshotHook();

DeleteResult DeleteWordRecord();
UpdateResult UpdateWordRecord(std::uint8_t offerDitto);
void WordSnapshotHook();

// The same procedures as a table, one row a file, for frames that are handed a file.
struct RecordProcedures {
    rt::DataFile* file;
    const char16_t* fileText; // names the file in the messages; not always its label
    DeleteResult (*deleteRecord)();
    UpdateResult (*updateRecord)(std::uint8_t offerDitto);
    void (*snapshotHook)();
};

std::span<const RecordProcedures> recordProcedures();
// The row of that file; nullptr for a file no form changes.
const RecordProcedures* recordProceduresOf(const rt::DataFile& file);

} // namespace shared
