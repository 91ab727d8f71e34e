/*
 * Copies records and key values between buffers and statements by position alone. Nothing here
 * looks at a column name, so the walks over fields, text memos and blobs must keep the order in
 * which TableSchema writes its column lists. The bind calls return the next free parameter, so a
 * caller can chain them and bind a record number after them. Text bound from records and cells is
 * not copied by SQLite: it stays in the caller's `keep`, which must outlive the statement's run.
 */
#include "runtime/storage/RowCodec.h"

#include "runtime/storage/KeyCollation.h"

namespace rt {

void RowCodec::readRow(const SqlStatement& st, const TableSchema& schema, RecordBuffer& into)
{
    const FileDecl& d = schema.decl();
    const int nFields = int(d.fields.size());
    for (int i = 0; i < nFields; ++i) {
        const int c = TableSchema::firstFieldColumn + i;
        RecordBuffer::Slot& s = into.slots_[i];
        if (d.fields[i].isString()) {
            s.text = st.columnText(c);
            // Written by this layer it fits already; cut what another writer left longer.
            if (s.text.size() > d.fields[i].size)
                into.set(i, QStringView(s.text));
        } else {
            into.setScaled(i, st.columnInt(c));
        }
    }
    for (int n : schema.memoNumbers()) {
        // Memo slots follow the field slots and memos count from 1: with 3 fields, memo 2 is in
        // slot 3 + 2 - 1 = 4.
        RecordBuffer::Slot& s = into.slots_[nFields + n - 1];
        s.text = st.columnText(schema.memoColumn(n));
        if (s.text.size() > d.memos[n - 1].size)
            into.setMemo(n, QStringView(s.text));
    }
    // The select list has no blob columns, so each blob is emptied here; otherwise the bytes of
    // the record held before would stay in the buffer beside the new row.
    for (int n : schema.blobNumbers())
        into.blobs_[n - 1] = RecordBuffer::Blob { QByteArray(), false, false };
}

void RowCodec::readField(const SqlStatement& st, int c, int field, RecordBuffer& into)
{
    const FieldDecl& f = into.decl().fields[field];
    if (!f.isString()) {
        into.setScaled(field, st.columnInt(c));
        return;
    }
    QString& text = into.slots_[field].text;
    text = st.columnText(c);
    if (text.size() > f.size)
        into.set(field, QStringView(text));
}

void RowCodec::readMemo(const SqlStatement& st, int c, int number, RecordBuffer& into)
{
    QString& text = into.slots_[into.decl().fields.size() + number - 1].text;
    text = st.columnText(c);
    if (text.size() > into.decl().memos[number - 1].size)
        into.setMemo(number, QStringView(text));
}

void RowCodec::readKeyFields(const SqlStatement& st, int first, const KeyDecl& key, RecordBuffer& into)
{
    const FileDecl& d = into.decl();
    int c = first;
    // Columns follow the key's parts, slots follow the declaration: with parts on fields 4 and 1,
    // column `first` fills slot 4 and the next column slot 1.
    for (const KeyPart& part : key.parts) {
        const int i = part.field;
        if (d.fields[i].isString()) {
            RecordBuffer::Slot& s = into.slots_[i];
            s.text = st.columnText(c++);
            if (s.text.size() > d.fields[i].size)
                into.set(i, QStringView(s.text));
        } else {
            into.setScaled(i, st.columnInt(c++));
        }
    }
}

int RowCodec::bindRecord(SqlStatement& st, int first, const TableSchema& schema, const RecordBuffer& from,
    std::vector<QByteArray>& keep, bool withBlobs)
{
    const FileDecl& d = schema.decl();
    const int nFields = int(d.fields.size());
    int p = first;
    for (int i = 0; i < nFields; ++i, ++p) {
        const RecordBuffer::Slot& s = from.slots_[i];
        if (d.fields[i].isString()) {
            // SQLite is given a pointer to these bytes. A QByteArray keeps them on the heap, so
            // when `keep` grows only the handles move and the pointers bound earlier stay valid.
            keep.push_back(s.text.toUtf8());
            st.bindTextStatic(p, keep.back());
        } else {
            st.bind(p, s.number);
        }
    }
    for (int n : schema.memoNumbers()) {
        keep.push_back(from.slots_[nFields + n - 1].text.toUtf8());
        st.bindTextStatic(p++, keep.back());
    }
    // Blobs come last, as in the insert's column list. The update has no places for them, so
    // binding them there would push the record number out of its place.
    if (withBlobs)
        for (int n : schema.blobNumbers()) {
            const QByteArray& bytes = from.blobs_[n - 1].bytes;
            if (bytes.isEmpty())
                st.bindZeroBlob(p++);
            else
                st.bindBlob(p++, bytes);
        }
    // With 2 fields, 1 text memo, `first` 1 and no blobs this is 4, the place of the record number
    // in the update.
    return p;
}

std::vector<KeyCell> RowCodec::keyCells(const RecordBuffer& b, const KeyDecl& key)
{
    std::vector<KeyCell> cells;
    cells.reserve(key.parts.size());
    for (const KeyPart& part : key.parts) {
        KeyCell c;
        c.isText = b.decl().fields[part.field].isString();
        if (c.isText)
            c.text = b.slots_[part.field].text;
        else
            c.number = b.slots_[part.field].number;
        cells.push_back(std::move(c));
    }
    return cells;
}

bool RowCodec::allBlank(const std::vector<KeyCell>& cells)
{
    for (const KeyCell& c : cells)
        if (c.isText ? !c.text.isEmpty() : c.number != 0)
            return false;
    return true;
}

bool RowCodec::sameKey(const std::vector<KeyCell>& a, const std::vector<KeyCell>& b)
{
    // Cells for the leading parts alone, say 1 against 2, are not the same key as a full set.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].isText != b[i].isText)
            return false;
        if (a[i].isText ? keyCompare(a[i].text, b[i].text) != 0 : a[i].number != b[i].number)
            return false;
    }
    return true;
}

int RowCodec::bindCells(
    SqlStatement& st, int first, const std::vector<KeyCell>& cells, std::vector<QByteArray>& keep)
{
    int p = first;
    for (const KeyCell& c : cells) {
        if (c.isText) {
            keep.push_back(c.text.toUtf8());
            st.bindTextStatic(p++, keep.back());
        } else {
            st.bind(p++, c.number);
        }
    }
    return p;
}

int RowCodec::bindLimit(
    SqlStatement& st, int first, const KeyDecl& key, const FileDecl& decl, bool highest, std::size_t fromPart)
{
    // Static because it is bound without a copy and has to outlive this call.
    static const QByteArray empty("");
    int p = first;
    // `fromPart` skips the parts already bound: in a key of 3 parts with 1 leading value at
    // parameter 1, `first` is 2 and `fromPart` 1, parameters 2 and 3 get limits, and 4 is
    // returned.
    for (std::size_t i = fromPart; i < key.parts.size(); ++i) {
        const KeyPart& part = key.parts[i];
        if (!decl.fields[part.field].isString())
            st.bind(p++, highest ? INT64_MAX : INT64_MIN);
        else if (highest)
            st.bindZeroBlob(p++); // SQLite orders every blob after every text
        else
            st.bindTextStatic(p++, empty);
    }
    return p;
}

} // namespace rt
