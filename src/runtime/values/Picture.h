#pragma once
// A picture ("@s15", "@n$10.2", "@D1", "@T3", "@P(###)-###-####P"): how a value is shown,
// which typed text an entry takes, and how shown text reads back. Parse once, then format
// and read as often as needed; formatting allocates only its result.

#include "runtime/values/Decimal.h"
#include "runtime/values/Value.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace rt {

enum class PictureKind { String, Numeric, Date, Time, Pattern };

class Picture {
public:
    static constexpr int maxStringWidth = 16000;
    static constexpr int maxNumericWidth = 255;
    static constexpr int maxPatternLength = 255;

    // The leading "@" may be left out; letters are not case-sensitive; trailing spaces are
    // ignored. nullopt (and a sentence in *error) when the text is no picture.
    static std::optional<Picture> parse(QStringView text, QString* error = nullptr);

    PictureKind kind() const { return kind_; }
    // Characters every formatted value has.
    int width() const { return width_; }
    // The picture as parsed, with its "@".
    const QString& text() const { return text_; }
    // A pattern picture's pattern, between "@P" and "P": "(###)-###-####".
    const QString& pattern() const { return pattern_; }
    // What read() yields by default: Text for string pictures, Number for the others.
    ValueKind valueKind() const { return kind_ == PictureKind::String ? ValueKind::Text : ValueKind::Number; }

    // Exactly width() characters. A number too wide for a numeric picture shows as '#'
    // throughout; with blank fill "$" and "-" stand next to the digits, with "0" or "*" fill
    // at the left edge; a date or time of 0 shows blank. Dates and times are their day numbers
    // and time values; a string under a number picture is read by the text-to-number rule,
    // a number under a string picture written by the number-to-text rule, and a pattern
    // takes the digits of either.
    QString format(const Value& value) const;
    QString format(const Decimal& number) const;
    QString format(std::int64_t integer) const;
    QString format(QStringView text) const;
    QString format(const QString& text) const { return format(QStringView(text)); }

    // Reads text as the picture shows it or as a user typed it ("$1,234.50", "1234.5",
    // " 3/01/98", "8:30pm", "(212)-555-1234"); numbers are rounded to the picture's places.
    // Under `into` Text, a number is given by the number-to-text rule and a pattern as
    // shown; under Number, a string by the text-to-number rule and a pattern as its digits.
    // A blank text under Text stays "". nullopt when the text is not a value of this
    // picture (letters in a number, 2/30/99).
    std::optional<Value> read(QStringView shown) const { return read(shown, valueKind()); }
    std::optional<Value> read(QStringView shown, ValueKind into) const;

    // The entry rules: read() takes the text, and it fits what the picture shows: at most
    // width() characters under a string picture; under a numeric picture no more integer
    // digits than fit, no places beyond its own but zeros, and a minus only where it has a
    // sign position; no more digits than a pattern has positions.
    bool accepts(QStringView typed) const;
    // read() of what accepts(); nullopt for what an entry refuses.
    std::optional<Value> readEntry(QStringView typed, ValueKind into) const;

private:
    Picture() = default;

    PictureKind kind_ = PictureKind::String;
    int width_ = 0;
    QString text_;
    // Numeric pictures.
    bool currency_ = false;
    bool signPosition_ = false;
    char fill_ = ' '; // ' ' (grouped), '0', '_', '*'
    int places_ = 0;
    bool blankZero_ = false; // also the "b" of a pattern
    // Date and time pictures: their number ("@D1" -> 1).
    int style_ = 0;
    // Pattern pictures: the pattern between "@P" and "P", and its digit positions.
    QString pattern_;
    int digitPositions_ = 0;
    int fractionPositions_ = 0; // digit positions after a "." ("@P.#####P" shows a fraction)

    friend class PictureFormatter;
    friend class PictureReader;
};

} // namespace rt
