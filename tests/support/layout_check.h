// What a user reads on a window, measured with each control's own font: captions of labels and
// buttons that are wider than their control or lie under a control drawn above them, grid
// headings wider than their column, and grids that scroll sideways although their columns fit.
#pragma once

#include <QStringList>

namespace platform {
class Window;
}

// Spin boxes (the date fields) keep their text whole too.
// One line per fault, naming the window, the control and the measures; empty when all is well.
// Labels whose text is a number are left to the number-fit rule of the labels themselves.
// With `squeezed` (a preset that squeezes columns on purpose), a heading already set at the
// smallest legible size passes.
QStringList layoutFaults(const platform::Window& window, bool squeezed = false);
