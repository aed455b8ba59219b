// The year table of the rent versus own-home calculator, for now its least window: the caption,
// the size and the back button, which hides the table and shows the calculator again.
#pragma once

#include "platform/window.h"

namespace housing {

class Form18 : public platform::Window {
  Q_OBJECT

 public:
  Form18();
};

}  // namespace housing
