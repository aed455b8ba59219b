// The texts of values in grid cells and labels: money format ("##,###,###,###", zero empty) and
// plain text, as Qt strings.
#pragma once

#include <QString>

#include "core/numbers.h"

namespace frames {

inline QString money(double v) { return QString::fromStdString(kinrido::moneyFormat(v)); }
inline QString plain(double v) { return QString::fromStdString(kinrido::plainText(v)); }

}  // namespace frames
