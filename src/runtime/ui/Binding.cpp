#include "runtime/ui/Binding.h"

#include <utility>

namespace rt {

namespace {
class TextBinding : public Binding {
public:
    TextBinding(QString& variable, QString name, int width)
        : variable_(variable)
        , name_(std::move(name))
        , width_(width)
    {
    }
    QString name() const override { return name_; }
    QString display() const override { return variable_; }
    bool accept(const QString& typed) override
    {
        variable_ = width_ > 0 ? typed.left(width_) : typed;
        return true;
    }
    int width() const override { return width_; }

private:
    QString& variable_;
    QString name_;
    int width_;
};

class FunctionBinding : public Binding {
public:
    explicit FunctionBinding(BindingFunctions f)
        : f_(std::move(f))
    {
    }
    QString name() const override { return f_.name; }
    QString display() const override { return f_.display ? f_.display() : QString(); }
    bool accept(const QString& typed) override { return f_.accept ? f_.accept(typed) : false; }
    int width() const override { return f_.width; }

private:
    BindingFunctions f_;
};
} // namespace

BindingPtr bindText(QString& variable, const QString& name, int width)
{
    return std::make_shared<TextBinding>(variable, name, width);
}

BindingPtr bindFunctions(BindingFunctions functions)
{
    return std::make_shared<FunctionBinding>(std::move(functions));
}

QString entryText(const EntryRules& rules, const QString& shown)
{
    switch (rules.kind) {
    case EntryRules::Kind::Text: {
        qsizetype end = shown.size();
        while (end > 0 && shown.at(end - 1) == u' ')
            --end;
        return shown.left(end);
    }
    case EntryRules::Kind::Number:
        return shown.trimmed();
    case EntryRules::Kind::Pattern:
        break;
    }
    return shown;
}

bool isBlankOrZero(const QString& shown)
{
    QString t = shown.trimmed();
    if (t.isEmpty())
        return true;
    bool ok = false;
    double v = t.toDouble(&ok);
    return ok && v == 0.0;
}

} // namespace rt
