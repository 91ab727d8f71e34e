#pragma once
// One control of a report band: a constant string, a variable shown through its picture, the
// page number, a multi-line text box, a line, a box or an image. Its position is relative to
// its band and, like its size, in thousandths of an inch; a size left out is the size of the
// control's text ("auto"). Built like a window control:
//
//     ReportControl::string(field(CHE_CHECKNAME), "@S30").at(1219, 302, 3313, 188)
//         .font({ "Arial", 12, true })

#include "runtime/report/Mils.h"
#include "runtime/ui/ControlDef.h"
#include "runtime/ui/FontTable.h"
#include "runtime/values/Picture.h"
#include "runtime/values/Value.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

namespace rt {

enum class ReportControlKind {
    String, // one line of text: constant, bound or the page number
    TextBox, // several lines, wrapped at the box's width
    Line, // from its position to position + size
    Box,
    Image,
};

// Reads a bound variable's current value when the band is printed.
using ReportValue = std::function<Value()>;

class ReportControl {
public:
    static ReportControl string(const QString& text);
    // Throws std::invalid_argument for a text that is no picture.
    static ReportControl string(ReportValue value, const QString& picture);
    // The number of the page the control lands on, through its picture.
    static ReportControl pageNumber(const QString& picture);
    static ReportControl textBox(ReportValue value);
    static ReportControl line();
    static ReportControl box();
    static ReportControl image(const QString& picture);

    ReportControl& at(int x, int y);
    ReportControl& at(int x, int y, int width, int height);
    ReportControl& sized(int width, int height);
    // One side given, the other left to the text.
    ReportControl& sizedWidth(int width);
    ReportControl& sizedHeight(int height);
    ReportControl& font(FontDef f);
    // Right or centre; the indent keeps the text that far from the aligned edge.
    ReportControl& align(Align a, int indent = 0);
    ReportControl& fill(QColor colour);
    // The pen's colour of a line or a box; black when not set.
    ReportControl& border(QColor colour);
    ReportControl& penWidth(int thousandths);

    ReportControlKind kind() const { return kind_; }
    const QString& text() const { return text_; }
    const ReportValue& value() const { return value_; }
    const std::optional<Picture>& picture() const { return picture_; }
    bool isPageNumber() const { return pageNumber_; }
    MilsPoint position() const { return pos_; }
    const std::optional<Mils>& width() const { return width_; }
    const std::optional<Mils>& height() const { return height_; }
    const FontDef& fontDef() const { return font_; }
    Align alignment() const { return align_; }
    Mils indent() const { return indent_; }
    const QColor& fillColour() const { return fill_; }
    const QColor& borderColour() const { return border_; }
    Mils pen() const { return pen_; }

    // What the control shows now: its constant, its variable through the picture, or the
    // page number; trailing blanks dropped.
    QString shownText(int pageNumber) const;

private:
    explicit ReportControl(ReportControlKind kind)
        : kind_(kind)
    {
    }

    ReportControlKind kind_;
    QString text_;
    ReportValue value_;
    std::optional<Picture> picture_;
    bool pageNumber_ = false;
    MilsPoint pos_;
    std::optional<Mils> width_;
    std::optional<Mils> height_;
    FontDef font_;
    Align align_ = Align::Left;
    Mils indent_;
    QColor fill_;
    QColor border_;
    Mils pen_ { 1 };
};

} // namespace rt
