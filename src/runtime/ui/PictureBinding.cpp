#include "runtime/ui/PictureBinding.h"

#include "runtime/values/Picture.h"

#include <stdexcept>
#include <utility>

namespace rt {

namespace {

// The pattern's digit positions as optional digits of a Qt input mask, its other characters
// as themselves (escaped where the mask language reads them), unfilled positions blank.
QString maskOf(const QString& pattern)
{
    static const QString meta = QStringLiteral("AaNnXx90DdHhBb#<>![]{}\\;");
    QString mask;
    for (QChar c : pattern) {
        if (c == u'#' || c == u'<')
            mask += u'0';
        else if (meta.contains(c))
            mask += QString(u'\\') + c;
        else
            mask += c;
    }
    return mask + QStringLiteral("; ");
}

class PictureBinding : public Binding {
public:
    PictureBinding(QString name, Picture picture, ValueAccess access)
        : name_(std::move(name))
        , picture_(std::move(picture))
        , access_(std::move(access))
    {
    }
    QString name() const override { return name_; }
    QString display() const override { return picture_.format(access_.get()); }
    bool accept(const QString& typed) override
    {
        // The variable keeps its own kind: a number field reads numbers, a string field text.
        std::optional<Value> v = picture_.readEntry(typed, kindOf(access_.get()));
        if (!v)
            return false;
        access_.set(*v);
        return true;
    }
    int width() const override { return picture_.width(); }
    EntryRules entryRules() const override
    {
        EntryRules r;
        r.width = picture_.width();
        switch (picture_.kind()) {
        case PictureKind::String:
            r.kind = EntryRules::Kind::Text;
            break;
        case PictureKind::Pattern:
            r.kind = EntryRules::Kind::Pattern;
            r.mask = maskOf(picture_.pattern());
            break;
        default:
            r.kind = EntryRules::Kind::Number;
            r.zero = picture_.format(std::int64_t(0)).trimmed();
            break;
        }
        return r;
    }

private:
    QString name_;
    Picture picture_;
    ValueAccess access_;
};
} // namespace

BindingPtr bindPicture(const QString& name, const QString& picture, ValueAccess access)
{
    QString error;
    std::optional<Picture> p = Picture::parse(picture, &error);
    if (!p)
        throw std::invalid_argument(
            QStringLiteral("%1: picture \"%2\": %3").arg(name, picture, error).toStdString());
    return std::make_shared<PictureBinding>(name, std::move(*p), std::move(access));
}

BindingPtr bindPicture(Value& variable, const QString& name, const QString& picture)
{
    return bindPicture(
        name, picture, { [&variable] { return variable; }, [&variable](const Value& v) { variable = v; } });
}

} // namespace rt
