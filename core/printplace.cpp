#include "core/printplace.h"

namespace kinrido {

double amountPad(double k0, int L) {
  double k;
  if (L >= 8 && L <= 10) k = k0 - 1;
  else if (L >= 5 && L <= 7) k = k0 - 0.5;
  else if (L <= 4) k = k0;
  else k = k0 - 1.5;
  return k - L;
}

}  // namespace kinrido
