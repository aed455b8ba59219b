// The looks that every calculator screen gives the controls of its frame: keypad, kind buttons,
// digit group lines, cursor bars, panels, the record grid and the recording switch. A screen's
// layout points at these; its own fields and results keep styles of their own.
#pragma once

#include <cstdint>

#include "frames/ControlTable.h"
#include "platform/twips.h"

namespace frames::styles {

inline constexpr std::uint32_t kDarkPanelColor = 0x00404040;
// The recording switch label's back colour while recording is on and while it is off.
inline constexpr std::uint32_t kRecordingOn = 0x00FFFF80;
inline constexpr std::uint32_t kRecordingOff = 0x0080FF80;

inline const Style kKeypad{Face::PGothic, 11.25, true};
inline const Style kKind{Face::Window, 0, false, platform::colors::kLightGrey};
inline const Style kKindChosen{Face::Window, 0, false, platform::colors::kCyan};
inline const Style kGroupLine{Face::Window, 0, false, platform::colors::kCyan};
inline const Style kCursorBar{Face::Window, 0, false, platform::colors::kDarkBlue};
inline const Style kGreyPanel{Face::Window, 0, false, platform::colors::kLightGrey};
inline const Style kDarkPanel{Face::Window, 0, false, kDarkPanelColor};
inline const Style kGrid{Face::Gothic, 9};
inline const Style kRecordingSwitch{Face::Window, 0, false, kRecordingOn, kDefaultColor, Align::Centre, true};

}  // namespace frames::styles

// The names a screen's layout tables are written with, brought in by one using-directive.
namespace frames::layout {
using frames::Align;
using frames::Ctl;
using frames::Face;
using frames::Style;
using namespace frames::styles;
namespace colors = platform::colors;
}  // namespace frames::layout
