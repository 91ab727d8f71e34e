#include "runtime/ui/PictureBinding.h"

#include "runtime/values/Picture.h"

#include <stdexcept>
#include <utility>

namespace rt {

namespace {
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
