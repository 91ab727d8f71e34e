/*
 * Turns a message number and up to two texts into a message box and returns the answer. Each call
 * first takes the error report, then finds the table entry, picks its normal or alternative
 * wording, fills the placeholders and shows the box. An entry with a halt text can then end the
 * program through EndProgram instead of returning.
 */
#include "shared/procedure/StandardMessage.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/values/FixedString.h"
#include "shared/procedure/ProgramEnd.h"
#include "shared/procedure/SavedErrorState.h"
#include "shared/procedure/StandardMessageTable.h"

namespace shared {

namespace {

constexpr int errWidth = 150;

struct ErrorReport {
    QString text; // ERR
    int code = 0; // the code message 15 looks at
};

QString codeText(const QString& text, const QString& code)
{
    // The text "abc" with the code 7 gives "abc (7)".
    return rt::clip(text).toString() + QStringLiteral(" (") + code + u')';
}

// ERR from the saved state when there is one, else from the current error; either way
// the saved state is consumed.
ErrorReport takeErrorReport()
{
    SavedErrorState& saved = savedErrorState();
    ErrorReport r;
    // A saved code other than 0 is what marks a saved error; its texts alone do not count.
    if (saved.code != 0) {
        r.code = saved.code;
        // For a file system error the storage engine's own text and code are reported in place of
        // the general ones.
        r.text = saved.code == rt::FileSystemError ? codeText(saved.fileText, QString::number(saved.fileCode))
                                                   : codeText(saved.text, QString::number(saved.code));
    } else {
        const rt::ErrorState& e = rt::errorState();
        r.code = e.code;
        r.text = e.code == rt::FileSystemError ? codeText(e.fileText, rt::clip(e.fileCode).toString())
                                               : codeText(e.text, QString::number(e.code));
    }
    saved = SavedErrorState();
    r.text = rt::clip(rt::fitToWidth(r.text, errWidth)).toString();
    return r;
}

bool caseHolds(MessageCase c, const ErrorReport& err, const QString& b)
{
    switch (c) {
    case MessageCase::None:
        return false;
    case MessageCase::ChangedByAnotherStation:
        // No error at all also counts as a change by another station, so message 15 then leaves
        // out its "({ERR})" wording.
        return err.code == rt::NoError || err.code == rt::RecordChangedByAnotherStation;
    case MessageCase::BIsDown:
        return rt::compareStrings(b, u"Down") == 0;
    case MessageCase::BIsPut:
        return rt::compareStrings(b, u"Put") == 0;
    }
    return false;
}

// Fills {A}, {B} and {ERR} in one pass, so a text passed in is never read as a placeholder.
QString fill(QStringView wording, const QString& a, const QString& b, const QString& err)
{
    // The second value is the index into values below, so the two arrays must keep the same order.
    static constexpr struct {
        QStringView mark;
        int which;
    } marks[] = { { u"{A}", 0 }, { u"{B}", 1 }, { u"{ERR}", 2 } };
    const QString* values[] = { &a, &b, &err };
    QString out;
    out.reserve(wording.size() + a.size() + b.size() + err.size());
    qsizetype i = 0;
    while (i < wording.size()) {
        bool replaced = false;
        if (wording[i] == u'{') {
            for (const auto& m : marks) {
                // With A "10" and B "Qty", message 8 reads "The value of Qty must be lower than
                // 10." A brace that starts none of the marks is copied as it stands.
                if (wording.sliced(i).startsWith(m.mark)) {
                    out += *values[m.which];
                    i += m.mark.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out += wording[i++];
    }
    return out;
}

} // namespace

int ShowStandardMessage(int number)
{
    return ShowStandardMessage(number, QString(), QString());
}

int ShowStandardMessage(int number, const QString& b)
{
    return ShowStandardMessage(number, QString(), b);
}

int ShowStandardMessage(int number, const QString& a, const QString& b)
{
    // Comes before the lookup because an unknown number returns early and must still consume the
    // saved state.
    const ErrorReport err = takeErrorReport();
    const StandardMessageDef* def = findStandardMessage(number);
    if (!def)
        return 0;

    const QString clippedA = rt::clip(a).toString();
    const QString clippedB = rt::clip(b).toString();
    const bool alt = caseHolds(def->altCase, err, clippedB);
    // An alternative without a caption keeps the normal one: message 15 stays "Update Operation
    // Error", while message 29 changes to "End of File Error".
    const char16_t* caption = alt && def->altCaption ? def->altCaption : def->caption;
    const char16_t* wording = alt ? def->altText : def->text;

    rt::MessageRequest box;
    box.caption = QString::fromUtf16(caption);
    // Bars are replaced after the filling, so a bar inside A, B or the error text also becomes a
    // line break.
    box.text = fill(QStringView(wording), clippedA, clippedB, err.text).replace(u'|', u'\n');
    box.icon = def->icon;
    box.buttons = def->buttons;
    box.defaultButton = def->defaultButton;
    const int answer = rt::showMessage(box);

    // A halt answer of 0 ends the program whatever button was pressed. Message 2 names No, so Yes
    // returns to the caller, which goes on to rebuild the keys.
    if (def->haltText && (def->haltAnswer == 0 || answer == def->haltAnswer))
        EndProgram(QString::fromUtf16(def->haltText));
    return answer;
}

} // namespace shared
