#pragma once
// The two lines the mailing labels and the envelope compute from the contact in the MAIL
// buffer: the name line (first and last name) and the city line (city, state and zip). The
// two differ only in the name line's width and in what follows the city's comma.

#include <QString>

namespace labels {

struct AddressLineRules {
    int nameWidth; // the name line is cut there
    const char* afterCity; // between the city and the state
};

inline constexpr int kCityLineWidth = 30;
inline constexpr AddressLineRules kMailingLabelLines { 31, "," };
inline constexpr AddressLineRules kEnvelopeLines { 30, ", " };

QString nameLine(const AddressLineRules& rules);
QString cityLine(const AddressLineRules& rules);

} // namespace labels
