/*
 * Turns one file declaration into the SQL for its table, indexes, reads and writes. The
 * constructor checks the declaration, lists the columns and builds the texts used for whole
 * records; the other methods compose theirs when called, sharing the helpers for key terms, order
 * and the optional key's condition. The order of columns and question marks in each text is a
 * contract with the code that binds and reads by position, RowCodec above all. Fields and keys
 * count from 0, memos from 1, and where a negative key is accepted it means record order.
 */
#include "runtime/storage/TableSchema.h"

#include "runtime/storage/KeyCollation.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace rt {

namespace {

QString quoted(const QString& identifier)
{
    // Quoting lets a column bear the name of an SQL keyword. A quote inside the name is not
    // doubled; check() records a fault for such a name.
    return u'"' + identifier + u'"';
}

bool plainIdentifier(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

// These words go into declarationText_, so changing one changes that text for every declaration
// with a field of that kind.
const char* kindName(FieldKind k)
{
    switch (k) {
    case FieldKind::String:
        return "STRING";
    case FieldKind::Decimal:
        return "DECIMAL";
    case FieldKind::Byte:
        return "BYTE";
    case FieldKind::Short:
        return "SHORT";
    case FieldKind::Long:
        return "LONG";
    }
    return "?";
}

// Largest sizes the layer holds: strings as the values layer caps them, decimals as
// integers scaled within 64 bits.
constexpr int maxStringSize = 16000;
// Eighteen nines fit a signed 64-bit integer, whose largest value is about 9.22 * 10^18; nineteen
// nines do not.
constexpr int maxDecimalDigits = 18;

QString placeholders(int n)
{
    // 3 gives "?, ?, ?"; 0 gives an empty text.
    QString s;
    for (int i = 0; i < n; ++i)
        s += i ? QStringLiteral(", ?") : QStringLiteral("?");
    return s;
}

} // namespace

// Keeps a pointer to the declaration, which must therefore outlive the schema. A fault found by
// check() is recorded and construction goes on. What is built here uses the label, fields and
// memos but no key, so a key part with a bad field number is not followed.
TableSchema::TableSchema(const FileDecl& decl)
    : decl_(&decl)
    , table_(quoted(decl.label))
{
    check();
    listColumns();

    // Names, kinds, sizes and order of fields and memos all show in this text; keys do not, so a
    // change to keys alone leaves it the same.
    declarationText_ = decl.label + u'\n';
    for (const FieldDecl& f : decl.fields)
        declarationText_ += QStringLiteral("%1 %2 %3 %4\n")
                                .arg(f.bareName(), QLatin1String(kindName(f.kind)))
                                .arg(f.size)
                                .arg(f.places);
    for (const MemoDecl& m : decl.memos)
        declarationText_
            += QStringLiteral("%1 %2 %3\n")
                   .arg(m.bareName(), m.isBlob() ? QStringLiteral("BLOB") : QStringLiteral("MEMO"))
                   .arg(m.size);

    // This order fixes the column numbers that readers count on: recno is column 0, version column
    // 1, then the fields.
    QStringList select { QStringLiteral("recno"), QStringLiteral("version") };
    QStringList writeColumns;
    for (int i = 0; i < int(decl.fields.size()); ++i) {
        select << column(i);
        writeColumns << column(i);
    }
    // With 3 fields the first text memo is column 5. For memos declared text, blob, text,
    // memoColumns_ becomes 5, -1, 6, memoNumbers_ 1 and 3, and blobNumbers_ 2: a blob takes no
    // column in the select list.
    int next = int(select.size());
    for (int n = 1; n <= int(decl.memos.size()); ++n) {
        const MemoDecl& m = decl.memos[n - 1];
        if (m.isBlob()) {
            memoColumns_.push_back(-1);
            blobNumbers_.push_back(n);
        } else {
            memoColumns_.push_back(next++);
            memoNumbers_.push_back(n);
            select << quoted(m.bareName());
            writeColumns << quoted(m.bareName());
        }
    }
    selectList_ = select.join(u", ");
    selectByRecno_ = QStringLiteral("SELECT %1 FROM %2 WHERE recno = ?").arg(selectList_, table_);

    // Blobs go after all other columns wherever they were declared, which is the order bindRecord
    // binds them in. recno and version are not named, so SQLite assigns the number and the version
    // takes its default.
    QStringList insertColumns = writeColumns;
    for (int n : blobNumbers_)
        insertColumns << quoted(decl.memos[n - 1].bareName());
    insert_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table_, insertColumns.join(u", "), placeholders(int(insertColumns.size())));

    QStringList sets;
    for (const QString& c : writeColumns)
        sets << c + QStringLiteral(" = ?");
    // The version rises within the statement itself and takes no parameter, so the record number
    // comes right after the last written column.
    sets << QStringLiteral("version = version + 1");
    update_ = QStringLiteral("UPDATE %1 SET %2 WHERE recno = ?").arg(table_, sets.join(u", "));
    // If the version has moved on since it was read, this matches no row: the statement still
    // succeeds but changes nothing, so the count of changed rows tells the two cases apart.
    updateWatched_ = update_ + QStringLiteral(" AND version = ?");
}

// Goes through the whole declaration but keeps only the first fault, as a short word for its kind.
void TableSchema::check()
{
    const FileDecl& d = *decl_;
    auto fail = [this](const QString& why) {
        if (fault_.isEmpty())
            fault_ = why;
    };
    if (!plainIdentifier(d.label))
        fail(QStringLiteral("label"));
    // The two columns the schema adds itself are taken from the start. Names are compared in upper
    // case because SQLite ignores case in column names: "Name" and "NAME" would collide in CREATE
    // TABLE.
    QSet<QString> columns { QStringLiteral("RECNO"), QStringLiteral("VERSION") };
    auto claim = [&](const QString& name) {
        if (!plainIdentifier(name) || columns.contains(name.toUpper()))
            fail(QStringLiteral("column name"));
        columns.insert(name.toUpper());
    };
    for (const FieldDecl& f : d.fields) {
        claim(f.bareName());
        if (f.kind == FieldKind::String && (f.size < 1 || f.size > maxStringSize))
            fail(QStringLiteral("string size"));
        // The places are part of the size: size 7 with 2 places has 5 digits before the point, and
        // places equal to the size leave none.
        if (f.kind == FieldKind::Decimal
            && (f.size < 1 || f.size > maxDecimalDigits || f.places < 0 || f.places > f.size))
            fail(QStringLiteral("decimal size"));
    }
    for (const MemoDecl& m : d.memos) {
        claim(m.bareName());
        // A blob's size is not checked, as no limit on it is applied here.
        if (!m.isBlob() && (m.size < 1 || m.size > maxMemoSize))
            fail(QStringLiteral("memo size"));
    }
    QSet<QString> indexes;
    for (const KeyDecl& k : d.keys) {
        if (!plainIdentifier(k.bareName()) || indexes.contains(k.bareName().toUpper()))
            fail(QStringLiteral("key name"));
        indexes.insert(k.bareName().toUpper());
        if (k.parts.empty())
            fail(QStringLiteral("key without parts"));
        for (const KeyPart& p : k.parts) {
            if (p.field < 0 || p.field >= int(d.fields.size()))
                fail(QStringLiteral("key part"));
            // One direction per key: a key's order is then one range of its index.
            if (p.descending != k.parts.front().descending)
                fail(QStringLiteral("key direction"));
        }
    }
}

QString TableSchema::column(int field) const
{
    return quoted(decl_->fields[field].bareName());
}

bool TableSchema::descending(int key) const
{
    // The first part speaks for the whole key, since check() faults a key of mixed directions.
    // Record order, a negative key, is ascending.
    return key >= 0 && decl_->keys[key].parts.front().descending;
}

QStringList TableSchema::createStatements() const
{
    // The table comes before its indexes, which cannot be created without it. The second table is
    // only created here, not filled.
    QStringList all {
        createTable(),
        QStringLiteral("CREATE TABLE \"%1\" (layout TEXT NOT NULL)").arg(QLatin1String(declarationTableName))
    };
    for (int k = 0; k < int(decl_->keys.size()); ++k)
        all << createIndex(k);
    return all;
}

// Lists each column with its type and full definition in the table's order, for createTable() to
// join.
void TableSchema::listColumns()
{
    auto add = [this](const QString& name, const char* type, const char* constraints, bool quote) {
        const QString t = QLatin1String(type);
        columns_.push_back(
            { name, t, (quote ? quoted(name) : name) + u' ' + t + QLatin1String(constraints) });
    };
    // As INTEGER PRIMARY KEY, recno is SQLite's own rowid, so finding a record by number needs no
    // further index. AUTOINCREMENT keeps the number of a deleted record from being given out
    // again.
    add(QStringLiteral("recno"), "INTEGER", " PRIMARY KEY AUTOINCREMENT", false);
    add(QStringLiteral("version"), "INTEGER", " NOT NULL DEFAULT 1", false);
    // Fields must not be NULL: a seek compares them with bound values, and a comparison that meets
    // NULL is not true, so such a row could drop out of a key's order.
    for (const FieldDecl& f : decl_->fields)
        f.isString() ? add(f.bareName(), "TEXT", " NOT NULL DEFAULT ''", true)
                     : add(f.bareName(), "INTEGER", " NOT NULL DEFAULT 0", true);
    for (const MemoDecl& m : decl_->memos)
        m.isBlob() ? add(m.bareName(), "BLOB", "", true)
                   : add(m.bareName(), "TEXT", " NOT NULL DEFAULT ''", true);
}

QString TableSchema::createTable() const
{
    QStringList cols;
    for (const TableColumn& c : columns_)
        cols << c.definition;
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table_, cols.join(u", "));
}

QString TableSchema::indexName(int key) const
{
    return decl_->keys[key].bareName();
}

QString TableSchema::keyColumns(int key) const
{
    QStringList cols;
    for (const KeyPart& p : decl_->keys[key].parts)
        cols << column(p.field);
    return cols.join(u", ");
}

// True for a row with at least one part filled, as in ("Name" <> '' OR "Code" <> 0). It serves
// both as the condition of the partial index and as a term in the queries on that key: SQLite uses
// a partial index only when the query's own condition implies the index's, so the two must stay
// the same text.
QString TableSchema::optionalCondition(int key) const
{
    QStringList any;
    for (const KeyPart& p : decl_->keys[key].parts)
        any << column(p.field)
                + (decl_->fields[p.field].isString() ? QStringLiteral(" <> ''") : QStringLiteral(" <> 0"));
    return u'(' + any.join(QStringLiteral(" OR ")) + u')';
}

QString TableSchema::createIndex(int key) const
{
    const KeyDecl& k = decl_->keys[key];
    QStringList cols;
    for (const KeyPart& p : k.parts) {
        QString c = column(p.field);
        // The index and the queries must name the same collation, else SQLite cannot use the index
        // for their text comparisons and order.
        if (decl_->fields[p.field].isString())
            c += QStringLiteral(" COLLATE ") + QLatin1String(keyCollationName);
        if (p.descending)
            c += QStringLiteral(" DESC");
        cols << c;
    }
    // The record number breaks ties among duplicates in the key's own direction.
    if (k.duplicates && descending(key))
        cols << QStringLiteral("recno DESC");
    QString sql = QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                      .arg(k.duplicates ? QString() : QStringLiteral("UNIQUE "), quoted(indexName(key)),
                          table_, cols.join(u", "));
    if (k.optional)
        sql += QStringLiteral(" WHERE ") + optionalCondition(key);
    return sql;
}

QString TableSchema::orderBy(int key, bool ascending) const
{
    const QString dir = ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    QStringList cols;
    if (key >= 0)
        for (const KeyPart& p : decl_->keys[key].parts) {
            QString c = column(p.field);
            if (decl_->fields[p.field].isString())
                c += QStringLiteral(" COLLATE ") + QLatin1String(keyCollationName);
            cols << c + dir;
        }
    // With the record number last no two rows rank equal, so a read can resume from a key value
    // and number without repeating or skipping duplicates. It runs the same way as the key, to
    // match the single comparison in seek().
    cols << QStringLiteral("recno") + dir;
    return cols.join(u", ");
}

QString TableSchema::seek(int key, bool forward) const
{
    return seek(key, forward, selectList_);
}

QString TableSchema::selectListOf(const std::vector<int>& fields, const std::vector<int>& memos) const
{
    // Has no version column, unlike the full select list: the fields start at column 1, in the
    // order given.
    QStringList select { QStringLiteral("recno") };
    for (int f : fields)
        select << column(f);
    for (int n : memos)
        select << quoted(decl_->memos[n - 1].bareName());
    return select.join(u", ");
}

QString TableSchema::selectByRecno(const QString& selectList) const
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE recno = ?").arg(selectList, table_);
}

QString TableSchema::selectByRecnos(int count) const
{
    // A place left unbound is NULL, which IN never matches, so one text serves fewer numbers than
    // it has places. The rows come by number, not in the order bound.
    return QStringLiteral("SELECT %1 FROM %2 WHERE recno IN (%3) ORDER BY recno")
        .arg(selectList_, table_, placeholders(count));
}

QString TableSchema::seek(int key, bool forward, const QString& selectList) const
{
    // Forward on a descending key goes down in value, so it takes "<=" and DESC; backward on the
    // same key takes ">=" and ASC.
    const bool ascending = forward != descending(key);
    const QString op = ascending ? QStringLiteral(">=") : QStringLiteral("<=");
    if (key < 0)
        return QStringLiteral("SELECT %1 FROM %2 WHERE recno %3 ? ORDER BY %4")
            .arg(selectList, table_, op, orderBy(key, ascending));
    // The collation goes on the values: on the columns it would keep SQLite from seeking
    // in the index.
    QStringList values;
    for (const KeyPart& p : decl_->keys[key].parts)
        values << (decl_->fields[p.field].isString()
                ? QStringLiteral("? COLLATE ") + QLatin1String(keyCollationName)
                : QStringLiteral("?"));
    values << QStringLiteral("?");
    // The parts and the record number are compared as one row value, left to right. For a key on A
    // and B this is ("A", "B", recno) >= (?, ?, ?), so (1, 9, 5) is past (1, 8, 7) because 9 > 8
    // settles it before the numbers are looked at. The record number is bound last.
    QString where = QStringLiteral("(%1, recno) %2 (%3)").arg(keyColumns(key), op, values.join(u", "));
    if (decl_->keys[key].optional)
        where += QStringLiteral(" AND ") + optionalCondition(key);
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
        .arg(selectList, table_, where, orderBy(key, ascending));
}

// Reads on within one key value: equality fixes every part and only the record number ranges, so
// SQLite can go straight to the place in a long run of duplicates. The parameters are those of
// seek(), the parts and then the number. It ends with the run; entries with other values need
// seek(). The key must be a real one, not record order.
QString TableSchema::seekInRun(int key, bool forward, const QString& selectList) const
{
    const bool ascending = forward != descending(key);
    QStringList terms = keyTerms(key, int(decl_->keys[key].parts.size()));
    terms << (ascending ? QStringLiteral("recno >= ?") : QStringLiteral("recno <= ?"));
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY recno %4")
        .arg(selectList, table_, terms.join(QStringLiteral(" AND ")),
            ascending ? QStringLiteral("ASC") : QStringLiteral("DESC"));
}

QString TableSchema::keyEnd(int key, bool last) const
{
    // The same order as the seek, so that among equal key values the same record comes
    // first; only the key's columns, so that the index alone answers.
    const bool ascending = !last != descending(key);
    const QString where
        = decl_->keys[key].optional ? QStringLiteral(" WHERE ") + optionalCondition(key) : QString();
    return QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4 LIMIT 1")
        .arg(keyColumns(key), table_, where, orderBy(key, ascending));
}

QStringList TableSchema::keyTerms(int key, int parts) const
{
    QStringList terms;
    const std::vector<KeyPart>& all = decl_->keys[key].parts;
    // `parts` may be less than the key has, for a prefix, and anything above is cut to the key's
    // own count. Each term takes one parameter, in the order of the parts.
    for (int i = 0; i < parts && i < int(all.size()); ++i) {
        const int f = all[std::size_t(i)].field;
        terms << column(f)
                + (decl_->fields[f].isString()
                        ? QStringLiteral(" = ? COLLATE ") + QLatin1String(keyCollationName)
                        : QStringLiteral(" = ?"));
    }
    // Takes no parameter, so what a caller binds next still follows the last part. It lets the
    // partial index be used and leaves out rows with no entry in the key, so searching an optional
    // key for all blanks finds nothing.
    if (decl_->keys[key].optional)
        terms << optionalCondition(key);
    return terms;
}

QString TableSchema::keyEquals(int key) const
{
    return keyTerms(key, int(decl_->keys[key].parts.size())).join(QStringLiteral(" AND "));
}

QString TableSchema::getByKey(int key) const
{
    // Among duplicates the first in the key's order; a unique key has one at most.
    const QString order = decl_->keys[key].duplicates
        ? QStringLiteral(" ORDER BY ") + orderBy(key, !descending(key))
        : QString();
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3%4 LIMIT 1")
        .arg(selectList_, table_, keyEquals(key), order);
}

QString TableSchema::insertRows(int rows) const
{
    // Must equal the number of columns named in insert_, which is also what bindRecord binds with
    // blobs, so records can be bound one after another from parameter 1.
    const int perRow = int(decl_->fields.size() + memoNumbers_.size() + blobNumbers_.size());
    const QString row = QStringLiteral(", (") + placeholders(perRow) + u')';
    // Each record in turn as its own insert would be: a failure stops there and keeps
    // those before it, which spares the statement a journal of its own to undo them.
    return QStringLiteral("INSERT OR FAIL") + insert_.mid(int(qstrlen("INSERT")))
        + row.repeated(std::max(rows - 1, 0));
}

QString TableSchema::deleteByKeyValues(int key, int rows) const
{
    // One bracketed group for each key value, with the parameters running group by group: for 2
    // parts and 3 rows, the second value starts at parameter 3 of 6. `rows` must be at least 1, as
    // WHERE needs a condition.
    QStringList any;
    for (int r = 0; r < rows; ++r)
        any << u'(' + keyEquals(key) + u')';
    return QStringLiteral("DELETE FROM %1 WHERE %2").arg(table_, any.join(QStringLiteral(" OR ")));
}

QString TableSchema::duplicate(int key) const
{
    // The number bound last leaves the record itself out, so that a record keeping its key value
    // is not taken for its own duplicate.
    return QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND recno <> ? LIMIT 1").arg(table_, keyEquals(key));
}

QString TableSchema::updateBlob(int number) const
{
    // The bytes are parameter 1 and the record number 2. Unlike update_, this leaves the version
    // as it is.
    return QStringLiteral("UPDATE %1 SET %2 = ? WHERE recno = ?")
        .arg(table_, quoted(decl_->memos[number - 1].bareName()));
}

QString TableSchema::selectBlob(int number) const
{
    return QStringLiteral("SELECT %2 FROM %1 WHERE recno = ?")
        .arg(table_, quoted(decl_->memos[number - 1].bareName()));
}

QString TableSchema::blobLength(int number) const
{
    // Counts bytes for a blob. A blob never stored is NULL and so is its length, which columnInt
    // reads as 0.
    return QStringLiteral("SELECT length(%2) FROM %1 WHERE recno = ?")
        .arg(table_, quoted(decl_->memos[number - 1].bareName()));
}

QString TableSchema::deleteByRecno() const
{
    return QStringLiteral("DELETE FROM %1 WHERE recno = ?").arg(table_);
}

QString TableSchema::deleteAll() const
{
    // The AUTOINCREMENT counter is kept apart from the rows, so numbering goes on from where it
    // was.
    return QStringLiteral("DELETE FROM %1").arg(table_);
}

QString TableSchema::count() const
{
    return QStringLiteral("SELECT count(*) FROM %1").arg(table_);
}

QString TableSchema::countKeyPrefix(int key, int parts) const
{
    // With 0 parts there is no value to bind and the whole key is counted; for an optional key
    // that still leaves out the records blank in every part, so it can be less than count().
    const QStringList terms = keyTerms(key, parts);
    return QStringLiteral("SELECT count(*) FROM %1%2")
        .arg(table_,
            terms.isEmpty() ? QString() : QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND ")));
}

QString TableSchema::deleteFirstOfKeyPrefix(int key, int parts) const
{
    const QStringList terms = keyTerms(key, parts);
    // The inner select picks the records in the key's forward order, because a plain SQLite build
    // takes no ORDER BY or LIMIT on DELETE itself. The limit is bound after the values of the
    // prefix.
    return QStringLiteral("DELETE FROM %1 WHERE recno IN (SELECT recno FROM %1%2 ORDER BY %3 LIMIT ?)")
        .arg(table_,
            terms.isEmpty() ? QString() : QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND ")),
            orderBy(key, !descending(key)));
}

QString TableSchema::exists() const
{
    return QStringLiteral("SELECT 1 FROM %1 WHERE recno = ?").arg(table_);
}

} // namespace rt
