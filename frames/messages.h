// Texts that every screen's message boxes share.
#pragma once

#include <QString>

namespace frames {

// Title of the error box of a trapped run-time error and of a refused entry (UTF-8).
inline constexpr char kErrorMessageTitle[] = "エラーメッセージ";

// Title of the error box of a run-time error trapped in the loan and housing calculations.
inline constexpr char kCalculationErrorTitle[] = "エラーメッセージ 5";

inline QString errorMessageTitle() { return QString::fromUtf8(kErrorMessageTitle); }

}  // namespace frames
