// Texts of the numeric entry fields (the settings screen's rates and fixed amounts): a value shown
// with a fixed number of decimals, right-aligned in the field's width, and a typed text read back
// as a number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kinrido {

// v with `decimals` decimals (none when 0), padded on the left with blanks to the width of
// integerDigits digits plus the point and the decimals: fieldText(1.15, 2, 3) is " 1.150",
// fieldText(0, 6, 0) is "     0". A value with more integer digits is not cut.
std::string fieldText(double v, int integerDigits, int decimals);

// The number a typed text stands for: blanks at either end, an optional sign, digits (commas
// between them are thousands separators), an optional point with its fraction and an optional
// exponent. Nothing for an empty text, any other character, or a value beyond double's range.
std::optional<double> textToNumber(std::string_view text);

}  // namespace kinrido
