/*
 * Checks an entry's characters against a rule before the field's ordinary binding sees it.
 * bindRuledField wraps that binding, and the wrapper passes everything through except accept,
 * where the rule is asked first. The refusal message is separate: the wrapper only returns false,
 * and showing the box is left to the caller.
 */
#include "shared/records/FieldRules.h"

#include "runtime/ui/MessageBox.h"
#include "shared/procedure/FieldBinding.h"

namespace shared {

namespace {

// Digits pass by range, so only 0 to 9 count and not the digits of other scripts; empty text
// passes because the loop finds nothing to refuse.
bool onlyOf(QStringView text, QStringView allowed)
{
    for (QChar c : text)
        if (!(c >= u'0' && c <= u'9') && !allowed.contains(c))
            return false;
    return true;
}

// Checks the text before the field's own binding takes it.
class RuledBinding : public rt::Binding {
public:
    RuledBinding(rt::BindingPtr inner, FieldRule rule)
        : inner_(std::move(inner))
        , rule_(rule)
    {
    }
    QString name() const override { return inner_->name(); }
    QString display() const override { return inner_->display(); }
    // The rule comes first, so a refused text never reaches the inner binding and cannot change
    // the field through it.
    bool accept(const QString& typed) override { return fieldRuleAllows(rule_, typed) && inner_->accept(typed); }
    int width() const override { return inner_->width(); }

private:
    rt::BindingPtr inner_;
    FieldRule rule_;
};

} // namespace

bool fieldRuleAllows(FieldRule rule, QStringView text)
{
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    switch (rule) {
    case FieldRule::MicrDigits:
        return onlyOf(text, u"");
    case FieldRule::MicrOnUs:
        return onlyOf(text, u" -");
    case FieldRule::DraftCount:
        // Blanks in front are dropped as well for a count, so "  12 " is checked as "12"; the
        // other rules keep leading blanks in the check.
        while (!text.isEmpty() && text.front() == u' ')
            text = text.mid(1);
        return onlyOf(text, u"");
    }
    return false;
}

rt::BindingPtr bindRuledField(rt::FieldRef field, const QString& picture, FieldRule rule)
{
    return std::make_shared<RuledBinding>(bindField(field, picture), rule);
}

void showFieldRuleRefusal(FieldRule rule, const QString& caption)
{
    QString what;
    switch (rule) {
    case FieldRule::MicrDigits:
        what = QStringLiteral("%1 may hold only digits: it is printed in the check's MICR line.");
        break;
    case FieldRule::MicrOnUs:
        what = QStringLiteral("%1 may hold only digits, spaces and the dash: it is printed in the check's MICR line.");
        break;
    case FieldRule::DraftCount:
        what = QStringLiteral("%1 must be blank or a whole number of 0 or more (999 for every month).");
        break;
    }
    rt::MessageRequest box;
    box.caption = QStringLiteral("Entry Not Accepted");
    box.text = what.arg(caption);
    box.icon = rt::MessageIcon::Exclamation;
    box.buttons = rt::ButtonOk;
    box.defaultButton = rt::ButtonOk;
    rt::showMessage(box);
}

} // namespace shared
