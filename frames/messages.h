// Texts that every screen's message boxes share.
#pragma once

#include <QString>

namespace frames {

// Title of the error box of a trapped run-time error and of a refused entry (UTF-8).
inline constexpr char kErrorMessageTitle[] = "エラーメッセージ";

inline QString errorMessageTitle() { return QString::fromUtf8(kErrorMessageTitle); }

}  // namespace frames
