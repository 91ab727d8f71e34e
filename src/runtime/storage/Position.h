#pragma once
// Record positions as texts: the file's label, the key (none for record order), the key's
// values and the record number. A position finds its record again, and its place in the
// key's order even after the record has gone. Texts that do not parse as a position of the
// file are refused.

#include "runtime/storage/Declaration.h"
#include "runtime/storage/RowCodec.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace rt {

struct Position {
    int key = -1; // -1: record order
    std::vector<KeyCell> cells; // one per key part
    std::int64_t recno = 0;
};

QString encodePosition(const FileDecl& decl, int key, const std::vector<KeyCell>& cells, std::int64_t recno);
// Trailing spaces are ignored (callers keep positions in padded strings). A position of
// another key of the file decodes too; the caller decides whether it serves.
std::optional<Position> decodePosition(const FileDecl& decl, QStringView text);

} // namespace rt
