// The two clipboard copies of the comparison and table screens: the whole grid with its number
// columns padded to line up (CopyAll), and the cells the user selected (CopySelection).
#pragma once

#include <vector>

#include "core/gridcopy.h"

namespace platform {
class Grid;
}

namespace frames {

// One grid of a whole-grid copy: rows 0 to lastRow and columns 0 to lastCol, with the pads.
struct CopiedGrid {
  platform::Grid* grid = nullptr;
  kinrido::CopyWidths pads;
  int lastRow = 0;
  int lastCol = 0;
};

// The grids one after the other, each as text: TAB between cells, CR LF after each row, the cells
// of rows 1 and below padded on the left to their column's width. The clipboard is emptied
// first; a run-time error shows the error box and leaves it empty. Each grid's current cell rests
// on its (lastRow, lastCol) afterwards.
void copyAll(const std::vector<CopiedGrid>& grids);
void copyAll(platform::Grid& grid, const kinrido::CopyWidths& copyWidth, int lastRow, int lastCol);

// The grid's selection text with every CR turned into CR LF.
void copySelection(platform::Grid& grid);

}  // namespace frames
