#include "core/printplace.h"

namespace kinrido {

double amountPad(double k0, int L) {
  // The number text is a blank or a sign, then L − 1 digits; a separator stands before every
  // group of three digits after the first.
  const int separators = L > 2 ? (L - 2) / 3 : 0;
  return k0 - 0.5 * separators - L;
}

double amountEnd(double k0) { return k0 - 1; }

}  // namespace kinrido
