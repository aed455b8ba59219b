// Text helpers shared by the screens: full-width digits for result fields.
#pragma once

#include <string>
#include <string_view>

namespace kinrido {

// The text of a number as a result field shows it: every digit "0"-"9" becomes its full-width
// form (U+FF10-U+FF19) and every point "." becomes "．" (U+FF0E); blanks, signs, commas, letters
// and any non-ASCII character stay as they are. The whole text is converted, whatever its length.
// Works on UTF-8 text and never fails.
std::string ToFullWidthDigits(std::string_view text);

}  // namespace kinrido
