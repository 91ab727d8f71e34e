#pragma once
// The fields that import and export move, by the names the user sees ("MAI:FirstName"),
// each with the contact or check field or memo it reads and writes; the export lists also
// give each field's default picture. The lists are data: the procedures only walk them.

#include "runtime/storage/FieldRef.h"

#include <QString>
#include <span>
#include <variant>

namespace transfer {

using FieldOrMemo = std::variant<rt::FieldRef, rt::MemoRef>;

struct TransferField {
    const char16_t* name;
    FieldOrMemo where;
    const char16_t* picture = u""; // export lists only
};

std::span<const TransferField> contactImportTargets();
std::span<const TransferField> checkImportTargets();
std::span<const TransferField> contactExportFields();
std::span<const TransferField> checkExportFields();

// The field of that name in a list (names compared as written); nullptr when none.
const TransferField* findField(std::span<const TransferField> list, QStringView name);

} // namespace transfer
