// Texts wider than their room: drawn whole in a condensed form of their font, never cut, with a
// blank of two pixels to the border or the cell line; a number too wide even condensed shows an
// overflow mark and any other text its start, with the whole text as the tooltip.
#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <map>

#include "platform/DateField.h"
#include "platform/NumField.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/textfit.h"
#include "platform/twips.h"
#include "support/calculator_test.h"

namespace {

using platform::Grid;
using platform::Label;
using platform::TextFit;

TEST(FitText, ChoosesTheWidestFormThatFits) {
  const QFont font = platform::gothicFont(9.75);
  const QString number = QStringLiteral("9,999,999,999");
  const double width = QFontMetricsF(font).horizontalAdvance(number);
  // A room that allows it (the paper) sets the floor's form smaller before it gives up; the
  // screens' rooms do not.
  struct Case {
    QString text;
    double room;
    TextFit::Form form;
    double leastPoints = 0;
  } cases[] = {
      {number, width, TextFit::Form::AsIs},
      {number, width * 0.9, TextFit::Form::Condensed},
      {number, width * 0.62, TextFit::Form::Condensed},
      {number, width * 0.5, TextFit::Form::OverflowMark},
      {number, width * 0.62, TextFit::Form::Condensed, 6},
      {number, width * 0.5, TextFit::Form::Smaller, 6},
      {number, width * 0.3, TextFit::Form::OverflowMark, 6},
      {QStringLiteral("＊＊＊＊＊＊"), 20, TextFit::Form::OverflowMark},
      {QStringLiteral("２０２６/１２"), 20, TextFit::Form::OverflowMark},
      {QStringLiteral("賃貸貯蓄資産"), 30, TextFit::Form::Elided},
      {QString(), 0, TextFit::Form::AsIs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.room) + " down to " + std::to_string(c.leastPoints));
    const TextFit fit = platform::fitText(c.text, font, c.room, {{}, c.leastPoints});
    EXPECT_EQ(fit.form, c.form);
    const double drawn = QFontMetricsF(fit.font).horizontalAdvance(fit.text);
    EXPECT_LE(drawn, std::max(c.room, 0.0));
    switch (c.form) {
      case TextFit::Form::AsIs: EXPECT_EQ(fit.text, c.text); break;
      case TextFit::Form::Condensed: {
        EXPECT_EQ(fit.text, c.text);
        EXPECT_GE(fit.font.stretch(), platform::kFloorStretch);
        EXPECT_LT(fit.font.stretch(), 100);
        // The widest stretch that fits: one more percent would not.
        QFont wider = fit.font;
        wider.setStretch(fit.font.stretch() + 1);
        EXPECT_GT(QFontMetricsF(wider).horizontalAdvance(c.text), c.room);
        break;
      }
      case TextFit::Form::Smaller: {
        // The floor's form at the largest quarter point that fits, not below the least size.
        EXPECT_EQ(fit.text, c.text);
        EXPECT_EQ(fit.font.stretch(), platform::kFloorStretch);
        EXPECT_LT(fit.font.pointSizeF(), font.pointSizeF());
        EXPECT_GE(fit.font.pointSizeF(), c.leastPoints);
        QFont larger = fit.font;
        larger.setPointSizeF(fit.font.pointSizeF() + 0.25);
        EXPECT_GT(QFontMetricsF(larger).horizontalAdvance(c.text), c.room);
        break;
      }
      case TextFit::Form::OverflowMark:
        // As many marks as the room holds.
        EXPECT_EQ(fit.text, QString(fit.text.size(), QLatin1Char('#')));
        EXPECT_GT(drawn + QFontMetricsF(fit.font).horizontalAdvance(QLatin1Char('#')), c.room);
        break;
      case TextFit::Form::Elided:
        EXPECT_TRUE(fit.text.endsWith(QChar(0x2026)));
        EXPECT_TRUE(c.text.startsWith(fit.text.chopped(1)));
        break;
    }
  }
}

// A room with a measure of its own (the paper's millimetres) fits by that measure, the start of a
// text it elides included.
TEST(FitText, UsesTheRoomsOwnMeasure) {
  const QFont font = platform::gothicFont(8);
  // Every character a millimetre wide at the font's size and stretch.
  const platform::FitMeasure mm{[](const QString& text, const QFont& f) {
                                  const double stretch = f.stretch() > 0 ? f.stretch() : 100;
                                  return static_cast<double>(text.size()) * f.pointSizeF() / 8 * stretch / 100;
                                },
                                6};
  struct Case {
    QString text;
    double room;
    TextFit::Form form;
    QString shown;
  } cases[] = {
      {QStringLiteral("12,345"), 6, TextFit::Form::AsIs, QStringLiteral("12,345")},
      {QStringLiteral("12,345"), 4.5, TextFit::Form::Condensed, QStringLiteral("12,345")},
      {QStringLiteral("12,345"), 3, TextFit::Form::Smaller, QStringLiteral("12,345")},
      {QStringLiteral("12,345"), 2, TextFit::Form::OverflowMark, QStringLiteral("##")},
      {QStringLiteral("最終回です"), 2, TextFit::Form::Elided, QStringLiteral("最終…")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.room));
    const TextFit fit = platform::fitText(c.text, font, c.room, mm);
    EXPECT_EQ(fit.form, c.form);
    EXPECT_EQ(fit.text, c.shown);
    EXPECT_LE(mm.width(fit.text, fit.font), c.room);
  }
}

// ---- rendered on the screens ----

// Pixels of a drawn box: its back colour is its most frequent colour, ink what lies far from it.
struct Drawn {
  QImage image;
  QRect box;
  QRgb back = 0;
  QRgb fore = 0;

  Drawn(const QImage& grabbed, const QRect& inside) : image(grabbed), box(inside) {
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) ++counts[image.pixel(x, y)];
    int most = 0;
    for (const auto& [colour, n] : counts)
      if (n > most) most = n, back = colour;
    int far = 0;
    for (const auto& [colour, n] : counts)
      if (distance(colour, back) > far) far = distance(colour, back), fore = colour;
  }
  static int distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
  }
  bool ink(int x, int y) const { return distance(image.pixel(x, y), back) > 96; }
  // The first and last columns of the box with ink (-1, -1 without ink).
  std::pair<int, int> inkSpan() const {
    int first = -1, last = -1;
    for (int x = box.left(); x <= box.right(); ++x)
      for (int y = box.top(); y <= box.bottom(); ++y)
        if (ink(x, y)) {
          if (first < 0) first = x;
          last = x;
          break;
        }
    return {first, last};
  }
  // Ink pixels in each column from the first column with ink to the last.
  std::vector<int> profile() const {
    const auto [first, last] = inkSpan();
    std::vector<int> counts;
    for (int x = first; first >= 0 && x <= last; ++x) {
      int n = 0;
      for (int y = box.top(); y <= box.bottom(); ++y) n += ink(x, y);
      counts.push_back(n);
    }
    return counts;
  }
};

// `text` drawn whole in `font` on its own, in the colours of `like`, `shift` pixels right of a
// whole pixel.
Drawn drawnAlone(const QString& text, const QFont& font, const Drawn& like, double shift = 0) {
  const QFontMetricsF m(font);
  QImage scratch(static_cast<int>(m.horizontalAdvance(text)) + 40, static_cast<int>(m.height()) + 10,
                 QImage::Format_ARGB32_Premultiplied);
  scratch.fill(like.back);
  {
    QPainter p(&scratch);
    p.setFont(font);
    p.setPen(QColor::fromRgb(like.fore));
    p.drawText(QPointF(20 + shift, m.ascent() + 5), text);
  }
  return Drawn(scratch, scratch.rect());
}

// How far two drawings' ink lies apart, column by column: 0 for the same ink, 1 for none in common.
double inkDistance(const Drawn& a, const Drawn& b) {
  const std::vector<int> p = a.profile(), q = b.profile();
  if (p.empty() || q.empty() || std::abs(int(p.size()) - int(q.size())) > 2) return 1;
  int difference = 0, total = 0;
  for (std::size_t i = 0; i < std::max(p.size(), q.size()); ++i) {
    const int x = i < p.size() ? p[i] : 0, y = i < q.size() ? q[i] : 0;
    difference += std::abs(x - y);
    total += y;
  }
  return double(difference) / std::max(total, 1);
}

// How far a drawing's ink lies from `text` drawn whole in `font`, wherever between two pixels
// the control placed it.
double distanceFromWhole(const Drawn& drawn, const QString& text, const QFont& font) {
  double best = 1;
  for (int eighth = 0; eighth < 8; ++eighth)
    best = std::min(best, inkDistance(drawn, drawnAlone(text, font, drawn, eighth / 8.0)));
  return best;
}

// What a case expects: the text drawn as it is (in its digit cells, if it has them), whole (as
// it is or condensed), condensed, or the overflow mark.
enum class Shown { AsIs, Whole, Condensed, Mark };

// No ink within two pixels of the box's edges; a text drawn condensed or replaced shows all of
// what it was fitted to (its ink is that of the text drawn whole in the chosen font, which a cut
// text's is not): every character of the text, or the mark and no digit.
void expectShown(const Drawn& drawn, const TextFit& fit, const QString& text, Shown shown, const std::string& where) {
  SCOPED_TRACE(where + " \"" + text.toStdString() + "\"");
  switch (shown) {
    case Shown::AsIs: EXPECT_EQ(fit.form, TextFit::Form::AsIs); break;
    case Shown::Whole: EXPECT_TRUE(fit.whole()); break;
    case Shown::Condensed: EXPECT_EQ(fit.form, TextFit::Form::Condensed); break;
    case Shown::Mark: EXPECT_EQ(fit.form, TextFit::Form::OverflowMark); break;
  }
  if (fit.form == TextFit::Form::Condensed) {
    EXPECT_EQ(platform::narrowForms(fit.text), platform::narrowForms(text.trimmed()));
  }
  const auto [first, last] = drawn.inkSpan();
  ASSERT_GE(first, 0) << "no ink";
  EXPECT_GE(first, drawn.box.left() + platform::kFitBlank);
  EXPECT_LE(last, drawn.box.right() - platform::kFitBlank);
  if (fit.form != TextFit::Form::AsIs) {
    EXPECT_LT(distanceFromWhole(drawn, fit.text, fit.font), 0.2);
  }
}

// The label as its window shows it, with whatever lies over it (group lines, cursor bars).
void expectLabel(Label* label, const QString& text, Shown shown, const std::string& where) {
  ASSERT_NE(label, nullptr) << where;
  if (!text.isNull()) label->setCaption(text);
  QApplication::processEvents();
  QWidget* window = label->window();
  const QImage image = window->grab(QRect(label->mapTo(window, QPoint(0, 0)), label->size())).toImage();
  expectShown(Drawn(image, label->contentsRect()), label->captionFit(), label->caption(), shown, where);
}

// The cell's pixels between its lines (the line right of it and below it belong to the cell); a
// cell showing the mark has its whole text as its tooltip.
void expectCell(Grid* grid, int row, int col, const QString& text, Shown shown, const std::string& where) {
  ASSERT_NE(grid, nullptr) << where;
  if (!text.isNull()) grid->setTextMatrix(row, col, text);
  grid->showCell(row, col);
  QApplication::processEvents();
  const QRect cell = grid->cellRect(row, col);
  ASSERT_FALSE(cell.isEmpty()) << where;
  const std::string at = where + " (" + std::to_string(row) + "," + std::to_string(col) + ")";
  const TextFit fit = grid->cellFit(row, col);
  expectShown(Drawn(grid->mouseTarget()->grab().toImage(), cell.adjusted(0, 0, -1, -1)), fit,
              grid->textMatrix(row, col), shown, at);
  EXPECT_EQ(grid->cellToolTip(row, col), fit.whole() ? QString() : grid->textMatrix(row, col)) << at;
}

class TextFitOnScreens : public CalculatorTest {
 protected:
  Label* label(const char* form, const char* name) {
    return control<Label>(QString::fromUtf8(form), QString::fromUtf8(name));
  }
  Grid* grid(const char* form, const char* name = "MSFlexGrid1") {
    return control<Grid>(QString::fromUtf8(form), QString::fromUtf8(name));
  }
  // Each data column `width` twips wide shows `text` in `row`.
  void expectColumns(const char* where, Grid* g, int row, int width, const QString& text, Shown shown) {
    ASSERT_NE(g, nullptr) << where;
    int checked = 0;
    for (int c = g->fixedCols(); c < g->cols(); ++c) {
      if (g->colWidthTwips(c) != width) continue;
      ++checked;
      expectCell(g, row, c, text, shown, where);
    }
    EXPECT_GT(checked, 0) << where;
  }
};

TEST_F(TextFitOnScreens, PensionResultsAndRecordList) {
  openFromMenu("4", QStringLiteral("Form9"));
  // Mode C: a total of twelve digits, and a period of seven in the 800-twip box.
  play(QStringLiteral("Form9"), QStringLiteral("#xCmdBtn3 Home #Label13 1000000000 #Label14 10 #Label15 9999999999 Enter"));
  EXPECT_EQ(caption(QStringLiteral("Form9"), QStringLiteral("Label8")), shownResult("241647437208"));
  expectLabel(label("Form9", "Label8"), QString(), Shown::Condensed, "Form9 C Label8");
  // Ten digits still stand in their ten cells; the blank before them shows nothing.
  expectLabel(label("Form9", "Label8"), shownResult("9999999999"), Shown::AsIs, "Form9 C Label8");
  play(QStringLiteral("Form9"), QStringLiteral("Home #Label13 100001 #Label14 0.001 #Label15 9999999999 Enter"));
  EXPECT_EQ(caption(QStringLiteral("Form9"), QStringLiteral("Label7")), shownResult("1151299"));
  expectLabel(label("Form9", "Label7"), QString(), Shown::Condensed, "Form9 C Label7");
  // The ratio column's asterisks, and the amounts in the 1000-twip columns of both layouts.
  Grid* list = grid("Form9");
  expectCell(list, 1, 5, QStringLiteral("＊＊＊＊＊＊"), Shown::Condensed, "Form9 C ratio");
  expectColumns("Form9 C amounts", list, 2, 1000, QStringLiteral("9,999,999,999"), Shown::Condensed);
  play(QStringLiteral("Form9"), QStringLiteral("#xCmdBtn1"));
  expectColumns("Form9 A amounts", list, 1, 1000, QStringLiteral("123,456,789"), Shown::Whole);
  expectColumns("Form9 A amounts", list, 2, 1000, QStringLiteral("9,999,999,999"), Shown::Condensed);
}

TEST_F(TextFitOnScreens, SavingsFourteenDigits) {
  openFromMenu("5", QStringLiteral("Form13"));
  play(QStringLiteral("Form13"), QStringLiteral("#xCmdBtn1"));
  expectLabel(label("Form13", "Label4"), shownResult("99999999999999"), Shown::Condensed, "Form13 B Label4");
  expectLabel(label("Form13", "Label13"), fullWidth(QStringLiteral("99999999999999")), Shown::Condensed,
              "Form13 B field A");
  expectCell(grid("Form13"), 1, 1, QStringLiteral("99,999,999,999,999"), Shown::Condensed, "Form13 B list");
}

TEST_F(TextFitOnScreens, StockResultsFieldJAndDetails) {
  openFromMenu("3", QStringLiteral("Form6"));
  // Eleven digits fill the eleven cells; twelve leave them for one condensed line.
  expectLabel(label("Form6", "Label7"), shownResult("12345678901"), Shown::AsIs, "Form6 Label7");
  expectLabel(label("Form6", "Label7"), shownResult("123456789012"), Shown::Condensed, "Form6 Label7");
  // Field J takes any number of digits: whole while they fit condensed, then the mark.
  expectLabel(label("Form6", "Label26"), fullWidth(QStringLiteral("1234567890")), Shown::Condensed, "Form6 J");
  expectLabel(label("Form6", "Label26"), fullWidth(QStringLiteral("12345678901234567890123456789012")), Shown::Mark,
              "Form6 J");

  // Form8 in both width presets: the amounts, the yield and the row label in their own columns.
  key(QStringLiteral("F7"));
  settle();
  struct Case {
    const char* grid;
    int row, col;
    const char* text;
  } cases[] = {
      {"MSFlexGrid1", 1, 8, "240,004,782"},  {"MSFlexGrid1", 1, 11, "240,004,782"},
      {"MSFlexGrid1", 1, 7, "1,000,000"},    {"MSFlexGrid1", 10, 0, "10"},
      {"MSFlexGrid2", 1, 1, "240,004,782"},  {"MSFlexGrid2", 1, 6, "240,004,782"},
      {"MSFlexGrid2", 1, 7, "1,000,000"},    {"MSFlexGrid2", 1, 9, "77955.2"},
      {"MSFlexGrid2", 10, 0, "10"},
  };
  for (const char* preset : {"Command1", "Command2"}) {
    click(QStringLiteral("Form8"), QString::fromUtf8(preset));
    for (const Case& c : cases) {
      Grid* g = grid("Form8", c.grid);
      ASSERT_NE(g, nullptr);
      if (g->rows() <= c.row) g->setRows(c.row + 1);
      expectCell(g, c.row, c.col, QString::fromUtf8(c.text), Shown::Whole, std::string("Form8 ") + preset + " " + c.grid);
    }
  }
}

TEST_F(TextFitOnScreens, RentVersusOwnYearTable) {
  openFromMenu("6", QStringLiteral("Form17"));
  click(QStringLiteral("Form17"), QStringLiteral("Command17"));
  settle();
  Grid* table = grid("Form18");
  ASSERT_NE(table, nullptr);
  if (table->rows() < 2) table->setRows(2);
  for (int c = 2; c < table->cols(); ++c)
    expectCell(table, 1, c, QStringLiteral("1,000,000,000"), Shown::Whole, "Form18");
  click(QStringLiteral("Form18"), QStringLiteral("xCmdBtn3"));  // 選択表示: the squeezed columns
  for (int c = 2; c < table->cols(); ++c)
    if (table->colWidthTwips(c) > 0) expectCell(table, 1, c, QStringLiteral("1,530,577"), Shown::Whole, "Form18 narrow");

  // The start date's year and month, whole in the narrow field.
  auto* date = control<platform::DateField>(QStringLiteral("Form18"), QStringLiteral("xDate1"));
  ASSERT_NE(date, nullptr);
  date->setValue(QDate(2026, 12, 1));
  QApplication::processEvents();
  auto* edit = date->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  const Drawn drawn(edit->grab().toImage(), edit->rect());
  EXPECT_GE(drawn.inkSpan().first, 1);
  EXPECT_LT(distanceFromWhole(drawn, QStringLiteral("2026/12"), edit->font()), 0.2);
}

// The table screens' summary amounts keep two pixels to their box's border whether they fit as
// they are or are condensed.
TEST_F(TextFitOnScreens, TableSummaryAmountsKeepTheirBlankToTheBorder) {
  openFromMenu("6", QStringLiteral("Form17"));
  click(QStringLiteral("Form17"), QStringLiteral("Command17"));
  settle();
  expectLabel(label("Form18", "xLabel1(0)"), QStringLiteral("5,000,000"), Shown::AsIs, "Form18 income");
  expectLabel(label("Form18", "xLabel2"), QStringLiteral("30,000,000"), Shown::AsIs, "Form18 price");
  expectLabel(label("Form18", "xLabel2"), QStringLiteral("999,999,999,999"), Shown::Condensed, "Form18 price");
  platform::Forms::show(QStringLiteral("Form10"));
  settle();
  expectLabel(label("Form10", "xLabel1(0)"), QStringLiteral("9,999,999,999"), Shown::AsIs, "Form10 principal");
}

// A numeric field typed past its width: its text condensed while it fits that way; longer, the
// overflow mark once the field is left (while typing, the field scrolls as usual).
TEST_F(TextFitOnScreens, NumericFieldTypedPastItsWidth) {
  QWidget window;
  window.setFont(platform::gothicFont(9));
  auto* field = new platform::NumField(QStringLiteral("xNum13"), QStringLiteral("円"), 6, 0, &window);
  auto* other = new QLineEdit(&window);
  field->setGeometry(0, 0, platform::twipsToPixels(1020), platform::twipsToPixels(270));
  other->setGeometry(0, 40, 50, 20);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const int frame = 2;  // the field's frame and its shade
  const QWidget* unit = field->findChild<QWidget*>(QStringLiteral("xNum13_unit"));
  ASSERT_NE(unit, nullptr);
  struct Case {
    const char* typed;
    Shown shown;
  } cases[] = {{"272500", Shown::Whole}, {"1234567890", Shown::Condensed}, {"12345678901234567890", Shown::Mark}};
  for (const Case& c : cases) {
    field->setByUser(QString::fromLatin1(c.typed));
    other->setFocus();
    QApplication::processEvents();
    const TextFit fit = field->textFit();
    const QRect box(frame, frame, unit->x() - frame, field->height() - 2 * frame);
    expectShown(Drawn(field->grab().toImage(), box), fit, field->text(), c.shown, std::string("xNum13 ") + c.typed);
    EXPECT_EQ(field->text(), QString::fromLatin1(c.typed));
    EXPECT_EQ(field->value(), QString::fromLatin1(c.typed).toDouble());
  }
}

// The current cell's dotted focus rectangle runs along the cell's edges, broken where its text
// stands: nothing of it lies in the text's columns.
TEST_F(TextFitOnScreens, FocusRectangleLeavesTheTextAlone) {
  QWidget window;
  auto* g = new Grid(QStringLiteral("g"), &window);
  g->setGeometry(0, 0, 200, 100);
  g->setRowHeightTwips(-1, 225);  // rows just taller than the text
  g->setTextMatrix(1, 1, QStringLiteral("1,234"));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect cell = g->cellRect(1, 1);
  auto cellImage = [&] {
    QApplication::processEvents();
    return g->mouseTarget()->grab(cell).toImage();
  };
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  g->clearFocus();
  const QImage unfocused = cellImage();
  g->setFocus();
  const QImage focused = cellImage();
  ASSERT_TRUE(g->hasFocus());
  const Drawn text(unfocused, QRect(QPoint(0, 0), cell.size() - QSize(1, 1)));
  const auto [first, last] = text.inkSpan();
  ASSERT_GE(first, 0);
  int changed = 0;
  for (int y = 0; y < cell.height() - 1; ++y)
    for (int x = 0; x < cell.width() - 1; ++x) {
      if (focused.pixel(x, y) == unfocused.pixel(x, y)) continue;
      ++changed;
      EXPECT_TRUE(x < first - 1 || x > last + 1) << "over the text at " << x << "," << y;
    }
  EXPECT_GT(changed, 0);  // the rectangle is there
}

// A box too narrow for a number even condensed shows the overflow mark, a text its start; both
// give the whole text as the tooltip, which a box showing it whole does not.
TEST_F(TextFitOnScreens, MarkAndEllipsisCarryTheWholeTextAsTooltip) {
  QWidget window;
  auto* number = new Label(QStringLiteral("n"), QStringLiteral("123,456,789,012"), &window);
  auto* words = new Label(QStringLiteral("w"), QStringLiteral("年金受領期間の合計"), &window);
  auto* fits = new Label(QStringLiteral("f"), QStringLiteral("12"), &window);
  for (Label* l : {number, words, fits}) {
    l->setBorder(true);
    l->setBackColor(platform::colors::kWhite);
    l->setFont(platform::gothicFont(9.75));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  number->setGeometry(0, 0, 40, 20);
  words->setGeometry(0, 30, 50, 20);
  fits->setGeometry(0, 60, 50, 20);
  Grid* g = new Grid(QStringLiteral("g"), &window);
  g->setGeometry(0, 90, 200, 100);
  g->setColWidthTwips(1, 450);
  g->setTextMatrix(1, 1, QStringLiteral("1,234,567"));
  window.show();
  settle();
  EXPECT_EQ(number->captionFit().form, TextFit::Form::OverflowMark);
  EXPECT_EQ(words->captionFit().form, TextFit::Form::Elided);
  EXPECT_EQ(fits->captionFit().form, TextFit::Form::AsIs);
  EXPECT_EQ(g->cellFit(1, 1).form, TextFit::Form::OverflowMark);
  EXPECT_EQ(g->cellToolTip(1, 1), QStringLiteral("1,234,567"));
  EXPECT_EQ(g->cellToolTip(0, 0), QString());
  // The mark is all the number box shows: no digit of the number.
  const Drawn drawn(number->grab().toImage(), number->contentsRect());
  EXPECT_LT(distanceFromWhole(drawn, number->captionFit().text, number->font()), 0.2);

  auto tooltipOf = [](QWidget* w, QPoint at) {
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  EXPECT_EQ(tooltipOf(number, {5, 5}), QStringLiteral("123,456,789,012"));
  EXPECT_EQ(tooltipOf(words, {5, 5}), QStringLiteral("年金受領期間の合計"));
  EXPECT_EQ(tooltipOf(fits, {5, 5}), QString());
  EXPECT_EQ(tooltipOf(g->mouseTarget(), g->cellCenter(1, 1)), QStringLiteral("1,234,567"));
  QToolTip::hideText();
}

}  // namespace
