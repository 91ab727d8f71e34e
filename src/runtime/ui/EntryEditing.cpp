#include "runtime/ui/EntryEditing.h"

#include "runtime/values/FixedString.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace rt {

namespace {

// Takes any text of at most `width` characters (code points, so that a letter outside the
// basic plane counts once). Everything else is the picture's to judge when the entry is left:
// an entry that is refused then is rejected, so a validator must never hold text back.
class WidthValidator : public QValidator {
public:
    WidthValidator(int width, QObject* parent)
        : QValidator(parent)
        , width_(width)
    {
    }
    State validate(QString& input, int&) const override
    {
        return characterCount(input) <= width_ ? Acceptable : Invalid;
    }

private:
    int width_;
};

} // namespace

void setUpEntry(QLineEdit& entry, const EntryRules& rules)
{
    entry.setMaxLength(32767);
    if (rules.kind == EntryRules::Kind::Pattern && !rules.mask.isEmpty()) {
        entry.setInputMask(rules.mask);
        return;
    }
    if (rules.width > 0)
        entry.setValidator(new WidthValidator(rules.width, &entry));
}

void showInEntry(QLineEdit& entry, const EntryRules& rules, const QString& shown)
{
    if (entry.hasFocus() && entry.isModified())
        return; // the user is typing: the procedure's redisplay comes from before the keys
    const QString text = entryText(rules, shown);
    if (entryContents(entry) != text) {
        entry.setText(text);
        if (entry.hasFocus())
            entry.selectAll();
        else
            entry.setCursorPosition(0);
    }
    entry.setModified(false);
}

QString entryContents(const QLineEdit& entry)
{
    return entry.inputMask().isEmpty() ? entry.text() : entry.displayText();
}

void beforeEntryKey(QLineEdit& entry, const EntryRules& rules, const QKeyEvent& key)
{
    if (rules.kind != EntryRules::Kind::Number || rules.zero.isEmpty() || entry.isReadOnly())
        return;
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;
    const QString typed = key.text();
    if (typed.isEmpty() || !typed.at(0).isPrint() || entry.hasSelectedText())
        return;
    if (!entry.isModified() && entry.text() == rules.zero) {
        entry.setText(QString());
        entry.setModified(true);
    }
}

} // namespace rt
