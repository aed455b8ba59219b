#include "core/text.h"

namespace kinrido {

std::string ToFullWidthDigits(std::string_view text) {
  // UTF-8 never uses ASCII byte values inside a multi-byte character, so a byte-wise scan is safe.
  std::string out;
  out.reserve(text.size() * 3);
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      out += "\xEF\xBC";  // U+FF10 + digit: EF BC 90..99
      out.push_back(static_cast<char>(0x90 + (c - '0')));
    } else if (c == '.') {
      out += "\xEF\xBC\x8E";  // U+FF0E
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace kinrido
