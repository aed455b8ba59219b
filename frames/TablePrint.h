// The A4 print of a table screen: on every page a header (title, page number, the screen's
// summary values, a column heading) and up to 60 rows, numbers placed by right alignment in units
// of the printed width of a digit (`DigitWidth`). A text of a row that would come within 1 mm of
// another keeps to its column's box, and a text of the summary line keeps 1 mm from the next one:
// a text wider than its room is fitted to it as the screens fit theirs. One engine; each screen
// gives its `TablePrintLayout` and its data. While it runs the shell's print-progress window is
// shown and its cancel is tested after every row.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "frames/CellText.h"

class QPrinter;

namespace platform {
class Window;
}

namespace frames {

// How a summary caption's length L is measured: a text item by its characters, a number item by
// the number text of the caption read as a number (thousands commas ignored). An item placed
// as it is stands at its base x, unmeasured.
enum class PrintMeasure { Text, Number, AsIs };

struct PrintSummaryItem {
  double x = 0;           // base x, mm
  double width = 0;       // w, in digits: the caption is placed at x + (w − L) × DigitWidth
  // A number item is set in the digit cells of the rows' amounts, with their half-wide comma.
  PrintMeasure measure = PrintMeasure::Text;
};

// A row column: a number (printed as its number text), a label (printed unchanged) or a whole-yen
// amount (placed by `kinrido::amountPad` with k0 and printed in the money format).
enum class PrintColumnKind { Number, Label, Amount };

// Each column owns a box on its row: from kPrintGap right of the edge of the column to its left
// (of the paper's edge for the first) to its own edge, where its texts end. A text prints where
// its column's rule puts it when it lies in its box, or when it keeps kPrintGap from every other
// text of its row and from the paper's edges (a negative amount, whose minus sign takes it a
// digit past the edge, mostly does); else it is fitted to the box, its end on the edge, and no
// other column's text moves or shrinks for it.
struct PrintColumn {
  PrintColumnKind kind = PrintColumnKind::Number;
  double x = 0;      // base x, mm
  double width = 0;  // w for number and label columns, k0 for amount columns, in digits
  // Amount columns: a negative amount starts one digit further left, room for its minus sign.
  bool minusShift = false;
  // The digits from the base x to the column's edge; 0: w for number and label columns, and
  // `kinrido::amountEnd` of k0 for amount columns. A label with wide characters (each counted
  // as one in L, printed two digits wide) ends beyond w.
  double edge = 0;
};

struct TablePrintLayout {
  QString title;                          // 12 pt bold at (50, 10)
  double pageLabelX = 160;                // "Page" at (pageLabelX, 10)
  double pageNumberX = 170;               // the page number at (pageNumberX, 10)
  // The page number: page p of the texts given here prints its text; a later page prints its
  // counter as a number (with the number text's leading blank).
  std::vector<QString> pageTexts{QStringLiteral("1")};
  QString summaryHeading;                 // at (summaryHeadingX, 18)
  double summaryHeadingX = 12;
  std::vector<PrintSummaryItem> summary;  // at y 21
  QString firstHeading;                   // column heading of page 1, at (firstHeadingX, 27)
  double firstHeadingX = 10;
  QString laterHeading;                   // column heading of the later pages, at (laterHeadingX, 27)
  double laterHeadingX = 10;
  std::vector<PrintColumn> columns;       // the row on line l at y 27 + 4 × l

  // The same column heading on every page, at x.
  void setColumnHeading(const QString& heading, double x = 10) {
    firstHeading = laterHeading = heading;
    firstHeadingX = laterHeadingX = x;
  }
};

// One cell of a printed row: the value of number and amount columns, the text of label columns.
using PrintCell = CellValue;

// What one print reads from its screen, copied when the command starts: the summary captions in
// the order of the layout's items, and the rows with their cells in the order of its columns.
struct TablePrintData {
  QStringList summary;
  std::vector<std::vector<PrintCell>> rows;
};

// One printed text: position in mm (the top left corner of the text), size and weight. The
// summary heading and the column heading are set in the proportional gothic, whose narrow blanks
// put each heading word over its column; the title, the numbers and the values in the fixed-pitch
// gothic in which `DigitWidth` is measured.
struct PrintedText {
  float x;
  float y;
  double points;
  bool bold;
  QString text;
  bool proportional = false;
  // An amount is set in digit cells of this width (mm): each character fills one cell and a
  // thousands comma half of one, so that amounts of every length end at one right edge. 0: the
  // text is set as its font spaces it.
  float cell = 0;
  // A text wider than its room (a row's text that comes too near another, its column's box; a
  // text of the summary line from its place to the next text's, less kPrintGap) is fitted as the
  // screens fit theirs: its font condensed to this stretch (percent), then set at `fitPoints` (0:
  // at `points`), its baseline still its line's.
  int stretch = 100;
  double fitPoints = 0;
};

// The least blank between two printed texts of one line of the table, mm: between the column
// boxes of a row, and between the texts of the summary line.
inline constexpr double kPrintGap = 1.0;
// The least size a printed text is set in to keep to its room, points.
inline constexpr double kPrintLeastPoints = 6.0;
using PrintedPage = std::vector<PrintedText>;

// Lays the table out into pages. `digitWidth` gives the width in mm of "0" at 8 pt; it is asked
// again on every page, and every other width of the page is measured in proportion to it.
// `afterRow` runs after every row and returns false to abandon the print (the pages laid out so
// far are returned, and `abandoned` set).
std::vector<PrintedPage> layOutTablePrint(const TablePrintLayout& layout, const TablePrintData& data,
                                          const std::function<float()>& digitWidth,
                                          const std::function<bool()>& afterRow, bool* abandoned);

// The print command of a table screen: the printer dialog (a cancel prints nothing), the
// progress window (`ShellWindows::printProgress`), the cancel flag set to 0, A4 portrait, the
// pages, and pending input processed after every row so that the cancel of the progress window
// (or Esc there) abandons the job; the same input is processed after every page while the pages
// are written. A file is written beside its place and takes its name only when whole, so a failed
// or abandoned job leaves an older file of that name as it was. The progress window is unloaded
// at the end in every case; a failure abandons the job and then shows the error box with its
// number (75 a file that cannot be written, 482 a printer error, 7 out of
// memory). A print command while a print runs does nothing.
//
// The print owns its layout and data: the input it lets through may unload the window printed
// from (`from`, else the active window), so a caller passes copies and touches nothing of that
// window once this returns. A print whose window is unloaded meanwhile is abandoned.
void TablePrint(TablePrintLayout layout, TablePrintData data, platform::Window* from = nullptr);

// Whether a table print is running.
bool tablePrintRunning();

}  // namespace frames
