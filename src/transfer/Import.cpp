// IMPORT and IMPORTCHECK: what the contact and the check import differ in.
#include "transfer/Transfer.h"

#include "data/Catalogue.h"
#include "transfer/RecordImport.h"

namespace transfer {

namespace {

// The highest check id so far; a check whose id is missing, 0 or taken gets the next one.
rt::Decimal highestCheckId;

void findHighestCheckId()
{
    rt::RecordBuffer& buffer = data::CHECKS.buffer();
    data::CHECKS.clear();
    highestCheckId
        = data::CHECKS.lastOfKey(data::CHE_KEYCHECKID, buffer) ? data::CHE_CHECKID.decimal() : rt::Decimal();
    data::CHECKS.clear();
}

bool numberCheck()
{
    const rt::Decimal id = data::CHE_CHECKID.decimal();
    if (!id.isZero() && !data::CHECKS.duplicate(data::CHE_KEYCHECKID)) {
        if (id > highestCheckId)
            highestCheckId = id;
        return false;
    }
    highestCheckId += rt::Decimal::fromInt(1);
    data::CHE_CHECKID.set(highestCheckId);
    return true;
}

} // namespace

void IMPORT()
{
    RecordImportDef def;
    def.procedure = QStringLiteral("IMPORT");
    def.file = &data::MAIL;
    def.targets = contactImportTargets();
    def.exportFields = contactExportFields();
    def.addErrorCaption = QStringLiteral("Cannot ADD to MAIL!");
    def.showsLineNumber = true;
    runRecordImport(def);
}

void IMPORTCHECK()
{
    RecordImportDef def;
    def.procedure = QStringLiteral("IMPORTCHECK");
    def.file = &data::CHECKS;
    def.targets = checkImportTargets();
    def.exportFields = checkExportFields();
    def.addErrorCaption = QStringLiteral("Cannot ADD to Checks!");
    def.beforeImport = findHighestCheckId;
    def.beforeAdd = numberCheck;
    def.beforeAddReport = QStringLiteral("Checks given a new check id: %1");
    runRecordImport(def);
}

} // namespace transfer
