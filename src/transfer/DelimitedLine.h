#pragma once
// The delimited-text line: fields separated by commas, a value in double quotes where it is
// text or formatted, a double quote inside quotes written twice. Reading also takes what
// spreadsheets and hand-made files write: unquoted text, line ends inside quotes, and bad
// quoting, which loses nothing (text after a closing quote stays in its field, a quote never
// closed runs to the end of the record) and is reported.

#include <QString>
#include <QStringView>

namespace transfer {

inline constexpr int MaxLineCharacters = 16000;
inline constexpr int MaxFieldCharacters = 4000;

enum class FieldShape { None = 0, Quoted = 1, Unquoted = 2 };

struct CutField {
    FieldShape shape = FieldShape::None;
    QString text;
    bool badQuoting = false;
};

// Cuts the fields of one record (a line, or several joined where quotes spanned them) in
// order. A record whose rest is blank has no further field, so "a,b," holds two.
class FieldCutter {
public:
    explicit FieldCutter(QStringView record = {})
        : record_(record)
    {
    }
    CutField next();
    bool atEnd() const { return pos_ < 0; }

private:
    QStringView record_;
    qsizetype pos_ = 0; // -1 once the record is used up
};

// Whether a quoted value is still open at the end of the text, read as the cutter reads it.
bool quoteOpenAtEnd(QStringView record);

// A value as written between its quotes, each double quote doubled.
QString quoted(QStringView value);
// The same, appended to the line being built.
void appendQuoted(QString& line, QStringView value);
// A field name of the header record: in a subscripted name X[1] every comma and "[" becomes
// "_" and every "]" a blank, so it is written as X_1.
QString headerName(QStringView name);

} // namespace transfer
