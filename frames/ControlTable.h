// A screen's layout as data: a table of controls, each with its kind, name, caption, place in
// twips and style, turned into the window's controls in table order (later rows lie on top).
#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace platform {
class Window;
}

namespace frames {

enum class Ctl : std::uint8_t {
  KitButton,  // kit colour button (xCmdBtn) and plain command button
  Label,      // kit label (xLabel) and plain label
  Panel,      // filled rectangle (Shape)
  Line,       // straight line or bar: a rectangle filled with the line colour
  Frame,      // grey container with a border; rows naming it as `in` are placed inside it
  Grid,       // platform::Grid
  Toolbar,    // platform::Toolbar
};

enum class Face : std::uint8_t {
  Window,        // the window's own font
  Gothic,        // "ＭＳ ゴシック"
  PGothic,       // "ＭＳ Ｐゴシック"
};

enum class Align : std::uint8_t { Left, Centre, Right };

// Colour value meaning "as the control comes": a transparent label, the system button colour.
inline constexpr std::uint32_t kDefaultColor = 0xFFFFFFFF;

struct Style {
  Face face = Face::Window;
  double points = 0;  // with Face::Window: ignored
  bool bold = false;
  std::uint32_t back = kDefaultColor;  // back colour; a panel's or line's fill
  std::uint32_t fore = kDefaultColor;  // text colour
  Align align = Align::Left;
  bool border = false;
  // Labels: the distance from one character to the next (twips; 0: the font's own), so that
  // digits line up under a ruler and between group lines, and the gap kept after the last
  // character of right-aligned text (twips).
  int pitch = 0;
  int indent = 0;
};

// A place in twips (left, top, width, height).
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct ControlSpec {
  Ctl kind;
  const char* name;
  const char* caption;  // UTF-8
  int left, top, width, height;
  const Style* style = nullptr;
  const char* in = nullptr;  // the Frame whose inside these coordinates are
};

// Creates the controls of `table` on `window`'s client area in table order.
void buildControls(platform::Window* window, std::span<const ControlSpec> table);

}  // namespace frames
