#include "runtime/report/ReportControl.h"

#include <stdexcept>

namespace rt {

namespace {

Picture parsed(const QString& text)
{
    QString error;
    std::optional<Picture> p = Picture::parse(text, &error);
    if (!p)
        throw std::invalid_argument(("report picture " + text + ": " + error).toStdString());
    return *p;
}

QString withoutTrailingBlanks(QString text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    text.truncate(n);
    return text;
}

} // namespace

ReportControl ReportControl::string(const QString& text)
{
    ReportControl c(ReportControlKind::String);
    c.text_ = text;
    return c;
}

ReportControl ReportControl::string(ReportValue value, const QString& picture)
{
    ReportControl c(ReportControlKind::String);
    c.value_ = std::move(value);
    c.picture_ = parsed(picture);
    return c;
}

ReportControl ReportControl::pageNumber(const QString& picture)
{
    ReportControl c(ReportControlKind::String);
    c.pageNumber_ = true;
    c.picture_ = parsed(picture);
    return c;
}

ReportControl ReportControl::textBox(ReportValue value)
{
    ReportControl c(ReportControlKind::TextBox);
    c.value_ = std::move(value);
    return c;
}

ReportControl ReportControl::line()
{
    return ReportControl(ReportControlKind::Line);
}

ReportControl ReportControl::box()
{
    return ReportControl(ReportControlKind::Box);
}

ReportControl ReportControl::image(const QString& picture)
{
    ReportControl c(ReportControlKind::Image);
    c.text_ = picture;
    return c;
}

ReportControl& ReportControl::at(int x, int y)
{
    pos_ = { Mils(x), Mils(y) };
    return *this;
}

ReportControl& ReportControl::at(int x, int y, int width, int height)
{
    at(x, y);
    return sized(width, height);
}

ReportControl& ReportControl::sized(int width, int height)
{
    width_ = Mils(width);
    height_ = Mils(height);
    return *this;
}

ReportControl& ReportControl::sizedWidth(int width)
{
    width_ = Mils(width);
    return *this;
}

ReportControl& ReportControl::sizedHeight(int height)
{
    height_ = Mils(height);
    return *this;
}

ReportControl& ReportControl::font(FontDef f)
{
    font_ = std::move(f);
    return *this;
}

ReportControl& ReportControl::align(Align a, int indent)
{
    align_ = a == Align::Default ? Align::Left : a;
    indent_ = Mils(indent);
    return *this;
}

ReportControl& ReportControl::fill(QColor colour)
{
    fill_ = colour;
    return *this;
}

ReportControl& ReportControl::border(QColor colour)
{
    border_ = colour;
    return *this;
}

ReportControl& ReportControl::penWidth(int thousandths)
{
    pen_ = Mils(thousandths);
    return *this;
}

QString ReportControl::shownText(int pageNumber) const
{
    if (pageNumber_)
        return withoutTrailingBlanks(picture_->format(std::int64_t(pageNumber)));
    if (!value_)
        return text_;
    const Value v = value_();
    if (!picture_)
        return withoutTrailingBlanks(
            std::holds_alternative<QString>(v) ? std::get<QString>(v) : std::get<Decimal>(v).toText());
    return withoutTrailingBlanks(picture_->format(v));
}

} // namespace rt
