#include "frames/TablePrint.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QWindow>
#include <algorithm>
#include <exception>
#include <optional>

#include "frames/destinations.h"
#include "frames/module1.h"
#include "frames/messages.h"
#include "core/numbers.h"
#include "core/printplace.h"
#include "frames/CellText.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/host.h"
#include "platform/printoutput.h"
#include "platform/textfit.h"
#include "platform/window.h"

namespace frames {

namespace {

constexpr double kTitlePoints = 12;
constexpr double kBodyPoints = 8;
constexpr int kRowsPerPage = 60;
constexpr double kPaperWidth = 210;  // A4 portrait, mm

bool running = false;

int numberTextLength(double v) { return static_cast<int>(kinrido::numberText(v).size()); }

QString numberTextOf(double v) { return QString::fromStdString(kinrido::numberText(v)); }

// L of a number item: the caption read as a number, its thousands commas ignored.
int captionNumberLength(const QString& caption) {
  QString digits = caption;
  digits.remove(QLatin1Char(','));
  return numberTextLength(kinrido::narrowValue(digits.toStdString()));
}

QFont printFont(double points, bool bold, bool proportional = false) {
  return proportional ? platform::proportionalGothicFont(points, bold) : platform::gothicFont(points, bold);
}

// The font a printed text is drawn in: its line's, condensed and set smaller as its fit made it.
QFont printedFont(const PrintedText& t) {
  QFont font = printFont(t.fitPoints > 0 ? t.fitPoints : t.points, t.bold, t.proportional);
  if (t.stretch != 100) font.setStretch(t.stretch);
  return font;
}

bool sameFont(const PrintedText& a, const PrintedText& b) {
  return a.points == b.points && a.bold == b.bold && a.proportional == b.proportional && a.stretch == b.stretch &&
         a.fitPoints == b.fitPoints;
}

// Widths of printed texts in mm, in proportion to the page's `DigitWidth`: measured at a printer's
// resolution, so that no screen's rounding enters them.
class PrintWidths {
 public:
  void setDigitWidth(float digitWidth) {
    mmPerDot_ = digitWidth / metrics(printFont(kBodyPoints, false)).horizontalAdvance(QLatin1Char('0'));
  }
  // The advances of the characters added up: the print's gothic has no kerning, and a line's texts
  // are measured far more often than they are drawn.
  double of(const QString& text, const QFont& font) {
    const QFontMetricsF& m = metrics(font);
    double dots = 0;
    for (QChar c : text) dots += m.horizontalAdvance(c);
    return dots * mmPerDot_;
  }

 private:
  static QImage device() {
    QImage image(1, 1, QImage::Format_Mono);
    image.setDotsPerMeterX(47244);  // 1200 dpi
    image.setDotsPerMeterY(47244);
    return image;
  }
  // Nearly every text of a line is in the body font: its metrics are kept.
  const QFontMetricsF& metrics(const QFont& font) {
    if (!metrics_ || font != font_) {
      font_ = font;
      metrics_.emplace(font, &device_);
    }
    return *metrics_;
  }
  QImage device_ = device();
  QFont font_;
  std::optional<QFontMetricsF> metrics_;
  double mmPerDot_ = 0;
};

// Cells of a text set in digit cells: one for each character, half for each thousands comma.
double cellsOf(const QString& text) {
  return static_cast<double>(text.size()) - 0.5 * static_cast<double>(text.count(QLatin1Char(',')));
}

// The room of a row's column on a page, mm from the paper's left edge.
struct ColumnBox {
  double left;
  double right;
};

// Where a column's texts end: its edge in digits from its base x.
double columnEdge(const PrintColumn& column, double digitWidth) {
  double digits = column.width;
  if (column.edge > 0) digits = column.edge;
  else if (column.kind == PrintColumnKind::Amount) digits = kinrido::amountEnd(column.width);
  return column.x + digits * digitWidth;
}

// Each column's box: from kPrintGap right of the nearest edge left of its own (of the paper's
// edge for the leftmost column) to its own edge.
std::vector<ColumnBox> columnBoxes(const std::vector<PrintColumn>& columns, double digitWidth) {
  std::vector<ColumnBox> boxes;
  for (const PrintColumn& column : columns) boxes.push_back({kPrintGap, columnEdge(column, digitWidth)});
  for (ColumnBox& box : boxes)
    for (const ColumnBox& other : boxes)
      if (other.right < box.right) box.left = std::max(box.left, other.right + kPrintGap);
  return boxes;
}

class PageBuilder {
 public:
  explicit PageBuilder(const std::function<float()>& digitWidth) : digitWidth_(digitWidth) {}

  void newPage() { pages_.emplace_back(); }

  void text(double x, double y, double points, bool bold, const QString& text, bool proportional = false,
            float cell = 0) {
    if (text.isEmpty()) return;
    pages_.back().push_back({static_cast<float>(x), static_cast<float>(y), points, bold, text, proportional, cell});
  }

  void heading(double x, double y, double points, bool bold, const QString& text) {
    this->text(x, y, points, bold, text, true);
  }

  // The header of page `pageNumber`: title, page number, summary heading and values, column
  // heading. `DigitWidth` is measured once the body font is in effect.
  void header(const TablePrintLayout& layout, const QStringList& summary, int pageNumber) {
    text(50, 10, kTitlePoints, true, layout.title);
    text(layout.pageLabelX, 10, kBodyPoints, false, QStringLiteral("Page"));
    const auto page = static_cast<std::size_t>(pageNumber - 1);
    text(layout.pageNumberX, 10, kBodyPoints, false,
         page < layout.pageTexts.size() ? layout.pageTexts[page] : numberTextOf(pageNumber));
    heading(layout.summaryHeadingX, 18, kBodyPoints, false, layout.summaryHeading);
    digitWidthNow_ = digitWidth_();
    widths_.setDigitWidth(digitWidthNow_);
    boxes_ = columnBoxes(layout.columns, digitWidthNow_);
    const std::size_t line = pages_.back().size();
    for (std::size_t i = 0; i < layout.summary.size(); ++i) {
      const QString caption = i < static_cast<std::size_t>(summary.size()) ? summary[static_cast<qsizetype>(i)] : QString();
      if (caption.isEmpty()) continue;
      const PrintSummaryItem& item = layout.summary[i];
      if (item.measure == PrintMeasure::AsIs) {
        text(item.x, 21, kBodyPoints, false, caption);
        continue;
      }
      const bool number = item.measure == PrintMeasure::Number;
      const int L = number ? captionNumberLength(caption) : static_cast<int>(caption.size());
      // x = base + (w − L) × DigitWidth; a number in the rows' digit cells, with their half-wide comma.
      text(item.x + (item.width - L) * digitWidthNow_, 21, kBodyPoints, false, caption, false,
           number ? digitWidthNow_ : 0);
    }
    fitLine(line);
    if (pageNumber == 1) heading(layout.firstHeadingX, 27, kBodyPoints, false, layout.firstHeading);
    else heading(layout.laterHeadingX, 27, kBodyPoints, false, layout.laterHeading);
  }

  void row(const TablePrintLayout& layout, const std::vector<PrintCell>& cells, int pageLine) {
    const double y = 27 + 4 * pageLine;
    const std::size_t first = pages_.back().size();
    std::vector<ColumnBox> boxes;  // of the texts placed, in their order
    const auto place = [&](double x, const QString& text, float cell, std::size_t column) {
      const std::size_t before = pages_.back().size();
      this->text(x, y, kBodyPoints, false, text, false, cell);
      if (pages_.back().size() > before) boxes.push_back(boxes_[column]);
    };
    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
      static const PrintCell empty;
      const PrintCell& cell = c < cells.size() ? cells[c] : empty;
      const PrintColumn& column = layout.columns[c];
      switch (column.kind) {
        case PrintColumnKind::Number:
          place(column.x + (column.width - numberTextLength(cell.value)) * digitWidthNow_, numberTextOf(cell.value),
                0, c);
          break;
        case PrintColumnKind::Label:
          place(column.x + (column.width - static_cast<double>(cell.text.size())) * digitWidthNow_, cell.text, 0, c);
          break;
        case PrintColumnKind::Amount: {
          const double k0 = column.minusShift && cell.value < 0 ? column.width - 1 : column.width;
          place(column.x + kinrido::amountPad(k0, numberTextLength(cell.value)) * digitWidthNow_, money(cell.value),
                digitWidthNow_, c);
          break;
        }
      }
    }
    keepRowApart(first, boxes);
  }

  std::vector<PrintedPage> take() { return std::move(pages_); }

 private:
  // The texts of the page from `first` on make one row, the i-th in the box `boxes[i]` of its
  // column. A text stays where its column's rule placed it when it lies in its box, or, out of
  // it (a negative amount's minus sign reaching past the edge, a long figure), when what shows of
  // it keeps kPrintGap from every other text of the row as that text finally stands and from the
  // paper's edges. Else what shows of it (without its leading blanks) is fitted to its box,
  // condensed, set smaller or replaced by marks filling the box, and ends on the box's right edge.
  //
  // Texts in their boxes, and fitted ones, keep kPrintGap from one another by the boxes alone.
  // A text out of its box is fitted when it comes too near one of those or the paper's edge;
  // once no more are, those out of their boxes that come too near one another are all fitted,
  // none of them before another; and so again until no text moves. Each step judges every text
  // against the places the step before left, so the row does not hang on its columns' order.
  void keepRowApart(std::size_t first, const std::vector<ColumnBox>& boxes) {
    PrintedPage& page = pages_.back();
    const std::size_t n = page.size() - first;
    // A place is kept in single precision: a text placed on its edge may end a hair beyond it.
    constexpr double kHair = 1e-3;
    std::vector<ColumnBox> shows(n);                    // where each text shows now
    std::vector<std::optional<PrintedText>> fitted(n);  // a text out of its box, fitted to it
    for (std::size_t i = 0; i < n; ++i) {
      const PrintedText& t = page[first + i];
      const qsizetype blanks = leadingBlanks(t.text);
      shows[i] = {blanks ? t.x + width(t, t.text.left(blanks)) : t.x, t.x + width(t, t.text)};
      if (shows[i].left >= boxes[i].left - kHair && shows[i].right <= boxes[i].right + kHair) continue;
      PrintedText& f = fitted[i].emplace(t);
      f.text = f.text.mid(blanks);
      fit(f, boxes[i].right - boxes[i].left);
      f.x = static_cast<float>(boxes[i].right - fittedWidth(f));
    }
    const auto apart = [](const ColumnBox& a, const ColumnBox& b) {
      return a.right + kPrintGap <= b.left + kHair || b.right + kPrintGap <= a.left + kHair;
    };
    const auto offPaper = [](const ColumnBox& a) {
      return a.left < kPrintGap - kHair || a.right > kPaperWidth - kPrintGap + kHair;
    };
    // Out of its box and still where its rule placed it.
    std::vector<bool> loose(n);
    for (std::size_t i = 0; i < n; ++i) loose[i] = fitted[i].has_value();
    // Whether loose text i comes too near a loose text (`amongLoose`) or a settled one.
    const auto tooNear = [&](std::size_t i, bool amongLoose) {
      for (std::size_t j = 0; j < n; ++j)
        if (j != i && loose[j] == amongLoose && !apart(shows[i], shows[j])) return true;
      return false;
    };
    std::vector<bool> moves(n);
    for (;;) {
      bool any = false;
      for (bool amongLoose : {false, true}) {
        for (std::size_t i = 0; i < n; ++i) {
          moves[i] = loose[i] && ((!amongLoose && offPaper(shows[i])) || tooNear(i, amongLoose));
          any = any || moves[i];
        }
        if (any) break;
      }
      if (!any) return;
      for (std::size_t i = 0; i < n; ++i) {
        if (!moves[i]) continue;
        loose[i] = false;
        page[first + i] = *fitted[i];
        shows[i] = {fitted[i]->x, boxes[i].right};
      }
    }
  }

  // The texts of the page from `first` on make one line (the summary line): each keeps to its
  // room, from where it shows (after its leading blanks) to where the next text on the line shows
  // (the paper's edge after the last), less kPrintGap. One wider than that takes the screens' fit,
  // set smaller if need be; what shows of it keeps its place.
  void fitLine(std::size_t first) {
    PrintedPage& page = pages_.back();
    std::vector<PrintedText*> line;
    for (std::size_t i = first; i < page.size(); ++i) line.push_back(&page[i]);
    std::stable_sort(line.begin(), line.end(),
                     [](const PrintedText* a, const PrintedText* b) { return a->x < b->x; });
    std::vector<double> shows;
    for (const PrintedText* t : line) {
      const qsizetype blanks = leadingBlanks(t->text);
      shows.push_back(blanks ? t->x + width(*t, t->text.left(blanks)) : t->x);
    }
    for (std::size_t k = 0; k < line.size(); ++k) {
      PrintedText& t = *line[k];
      const double end = (k + 1 < line.size() ? shows[k + 1] : kPaperWidth) - kPrintGap;
      if (width(t, t.text) <= end - t.x) continue;
      t.x = static_cast<float>(shows[k]);
      t.text = t.text.mid(leadingBlanks(t.text));
      fit(t, end - shows[k]);
    }
  }

  static qsizetype leadingBlanks(const QString& text) {
    qsizetype n = 0;
    while (n < text.size() && text[n].isSpace()) ++n;
    return n;
  }

  QFont lineFont(const PrintedText& t) const {
    const bool body = t.points == kBodyPoints && !t.bold && !t.proportional;
    return body ? bodyFont_ : printFont(t.points, t.bold, t.proportional);
  }

  // The width of `text` set as `t` is set, in mm: in its line's font, or in digit cells of `t.cell`.
  double width(const PrintedText& t, const QString& text) {
    return t.cell > 0 ? cellsOf(text) * t.cell : widths_.of(text, lineFont(t));
  }

  // The width of a text as its fit set it, in mm.
  double fittedWidth(const PrintedText& t) {
    return t.cell > 0 ? cellsOf(t.text) * t.cell : widths_.of(t.text, printedFont(t));
  }

  void fit(PrintedText& t, double room) {
    // In another font, a text in digit cells takes cells of that font's "0".
    const auto width = [this, cells = t.cell > 0](const QString& text, const QFont& font) {
      return cells ? cellsOf(text) * widths_.of(QStringLiteral("0"), font) : widths_.of(text, font);
    };
    const platform::TextFit fit = platform::fitText(t.text, lineFont(t), room, {width, kPrintLeastPoints});
    if (fit.form == platform::TextFit::Form::AsIs) return;
    t.text = fit.text;
    t.stretch = fit.font.stretch() > 0 ? fit.font.stretch() : 100;
    if (fit.font.pointSizeF() != t.points) t.fitPoints = fit.font.pointSizeF();
    if (t.cell > 0) t.cell = static_cast<float>(widths_.of(QStringLiteral("0"), fit.font));
  }

  std::function<float()> digitWidth_;
  float digitWidthNow_ = 0;
  const QFont bodyFont_ = printFont(kBodyPoints, false);
  PrintWidths widths_;
  std::vector<ColumnBox> boxes_;  // of the page's row columns
  std::vector<PrintedPage> pages_;
};

// The width of "0" in the body font on this printer, in mm.
float printerDigitWidth(QPrinter& printer) {
  const QFontMetricsF metrics(printFont(kBodyPoints, false), &printer);
  return static_cast<float>(metrics.horizontalAdvance(QLatin1Char('0')) * 25.4 / printer.resolution());
}

// The proportional comma of the amounts in digit cells, with its ink centre: measured once for
// each form of the digits, since nearly every amount of a print asks for the same one.
struct CommaGlyph {
  QFont digits;
  QFont font;
  double inkCentre = 0;
};

const CommaGlyph& commaGlyph(CommaGlyph& cache, const QFont& digits, QPaintDevice* device) {
  if (cache.digits != digits) {
    cache.digits = digits;
    cache.font = printFont(digits.pointSizeF(), digits.bold(), true);
    cache.font.setStretch(digits.stretch());
    cache.inkCentre = QFontMetricsF(cache.font, device).boundingRect(QLatin1Char(',')).center().x();
  }
  return cache;
}

// Draws a printed text with the painter's font, `unit` device pixels to the mm and `ascent` the
// ascent of its line's font. An amount in digit cells is drawn run by run: the digits and the
// minus sign, each exactly a cell wide in the fixed-pitch gothic, and between the runs each comma
// in the proportional gothic (whose comma is about half a digit), its ink centred in a half cell.
void drawPrintedText(QPainter& painter, const PrintedText& t, double unit, double ascent, CommaGlyph& commas) {
  // The position is the text's top left corner; Qt draws from the baseline.
  const double baseline = t.y * unit + ascent;
  if (t.cell <= 0) {
    painter.drawText(QPointF(t.x * unit, baseline), t.text);
    return;
  }
  // Drawn in reading order, so that the amount reads back from the print as one word.
  const double cell = t.cell * unit;
  const QStringList runs = t.text.split(QLatin1Char(','));
  const QFont digits = painter.font();
  double x = t.x * unit;
  for (qsizetype r = 0; r < runs.size(); ++r) {
    if (r > 0) {
      const CommaGlyph& comma = commaGlyph(commas, digits, painter.device());
      painter.setFont(comma.font);
      painter.drawText(QPointF(x + cell / 4 - comma.inkCentre, baseline), QStringLiteral(","));
      painter.setFont(digits);
      x += cell / 2;
    }
    painter.drawText(QPointF(x, baseline), runs[r]);
    x += static_cast<double>(runs[r].size()) * cell;
  }
}

// Gives up a started job: a printer that can discards it. The painter ends either way; what it
// wrote to a file is a temporary file that the print's output discards.
void abandonJob(QPrinter& printer, QPainter& painter) {
  printer.abort();
  if (painter.isActive()) painter.end();
}

enum class Sent { Done, Failed, Abandoned };

// Opens the job and prints the pages. `goOn` runs after every page; false abandons the job. A
// printer that fails abandons it too.
Sent sendPages(QPrinter& printer, const std::vector<PrintedPage>& pages, const std::function<bool()>& goOn) {
  QPainter painter;
  if (!painter.begin(&printer)) return Sent::Failed;
  const double unit = printer.resolution() / 25.4;  // device pixels per mm
  const PrintedText* last = nullptr;
  double ascent = 0;
  CommaGlyph commas;
  bool first = true;
  for (const PrintedPage& page : pages) {
    if (!first && !printer.newPage()) {
      abandonJob(printer, painter);
      return Sent::Failed;
    }
    first = false;
    for (const PrintedText& t : page) {
      if (!last || !sameFont(t, *last)) {
        painter.setFont(printedFont(t));
        // A text set smaller keeps the baseline of its line.
        ascent = QFontMetricsF(printFont(t.points, t.bold, t.proportional), &printer).ascent();
      }
      last = &t;
      drawPrintedText(painter, t, unit, ascent, commas);
    }
    if (!goOn()) {
      abandonJob(printer, painter);
      return Sent::Abandoned;
    }
  }
  if (!painter.end()) return Sent::Failed;
  return Sent::Done;
}

void unloadProgressWindow() { platform::Forms::unload(shellWindows().printProgress); }

}  // namespace

std::vector<PrintedPage> layOutTablePrint(const TablePrintLayout& layout, const TablePrintData& data,
                                          const std::function<float()>& digitWidth,
                                          const std::function<bool()>& afterRow, bool* abandoned) {
  if (abandoned) *abandoned = false;
  PageBuilder pages(digitWidth);
  int pageNumber = 1;
  int pageLine = 0;
  pages.newPage();
  pages.header(layout, data.summary, pageNumber);
  for (const std::vector<PrintCell>& row : data.rows) {
    pageLine += 1;
    if (pageLine == kRowsPerPage + 1) {
      pageLine = 1;
      pageNumber += 1;
      pages.newPage();
      pages.header(layout, data.summary, pageNumber);
    }
    pages.row(layout, row, pageLine);
    if (afterRow && !afterRow()) {
      if (abandoned) *abandoned = true;
      break;
    }
  }
  return pages.take();
}

bool tablePrintRunning() { return running; }

void TablePrint(TablePrintLayout layout, TablePrintData data, platform::Window* from) {
  if (running) return;
  running = true;
  struct Reset {
    ~Reset() { running = false; }
  } reset;

  // The window the user printed from gets the keyboard back when the print ends. The input let
  // through between rows may unload it: the job is then abandoned, and nothing of it is read.
  QPointer<QWidget> owner = from ? from : QApplication::activeWindow();
  std::optional<platform::WindowWatch> source;
  if (owner) source.emplace(*owner);
  auto sourceUnloaded = [&source] { return source && !*source; };
  bool progressShown = false;
  int failure = 0;  // the number of the error box when the print failed
  QString destination;
  try {
    QPrinter printer(QPrinter::HighResolution);
    if (!platform::host().printerDialog(printer)) return;
    // The progress window belongs to the window printed from: no task bar entry of its own.
    if (platform::Window* progress = platform::Forms::load(shellWindows().printProgress); progress && owner) {
      progress->winId();
      if (progress->windowHandle() && owner->windowHandle())
        progress->windowHandle()->setTransientParent(owner->windowHandle());
    }
    platform::Forms::show(shellWindows().printProgress);
    progressShown = true;
    Module1::PrintCancelled = Module1::PrintCancel::NotCancelled;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Coordinates start at the corner of the printable area.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setDocName(layout.title.trimmed());

    auto goOn = [&sourceUnloaded] {
      // The user's pending input (the cancel of the progress window) gets its turn.
      QCoreApplication::processEvents(QEventLoop::AllEvents);
      return Module1::PrintCancelled != Module1::PrintCancel::Cancelled && !platform::Forms::ending() &&
             !sourceUnloaded();
    };
    bool abandoned = false;
    const auto pages = layOutTablePrint(layout, data, [&printer] { return printerDigitWidth(printer); }, goOn,
                                        &abandoned);
    // An abandoned job never reaches the printer. A file is written beside its place and put
    // there only when whole: a failed or abandoned job leaves the older file as it was.
    if (!abandoned && Module1::PrintCancelled == Module1::PrintCancel::NotCancelled && !sourceUnloaded()) {
      destination = platform::PrintOutput::destination(printer);
      platform::PrintOutput output(printer);
      switch (sendPages(printer, pages, goOn)) {
        case Sent::Done: output.finish(); break;
        case Sent::Failed: output.fail(); break;
        case Sent::Abandoned: break;  // the job never reached the printer: no failure
      }
    }
  } catch (...) {
    failure = platform::PrintOutput::reportFailure(std::current_exception(), destination);
  }
  if (progressShown) unloadProgressWindow();
  // A print that failed says so, after its job is gone.
  if (failure && !platform::Forms::ending()) platform::showErrorBox(failure, frames::errorMessageTitle());
  if (owner && owner->isVisible() && !platform::Forms::ending()) {
    owner->raise();
    owner->activateWindow();
  }
  // The last window was closed during the print: with the progress window gone the program
  // ends, as it does when the last window closes.
  if (progressShown && !platform::Forms::ending() && !platform::Forms::anyVisible()) platform::Forms::endProgram();
}

}  // namespace frames
