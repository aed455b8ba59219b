// The table print engine: page layout, right alignment by digit widths, and the run with the
// printer dialog, the progress window and its cancel.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "core/replacement.h"
#include "frames/destinations.h"
#include "frames/module1.h"
#include "frames/TablePrint.h"
#include "frames/TableScreen.h"
#include "frames/pdf_words.h"
#include "platform/controls.h"
#include "platform/textfit.h"
#include "support/open_files.h"
#include "support/ui_fixture.h"
#include "support/unwritable_folder.h"

namespace {

using frames::PrintCell;
using frames::PrintColumn;
using frames::PrintColumnKind;
using frames::PrintMeasure;
using frames::TablePrintData;
using frames::TablePrintLayout;

// A layout with one column of each kind and one summary item of each measure.
TablePrintLayout testLayout() {
  TablePrintLayout l;
  l.title = QStringLiteral(" Kinrido  試験表");
  l.summaryHeading = QStringLiteral("種類　金額");
  l.summary = {{10, 6, PrintMeasure::Text}, {24, 14, PrintMeasure::Number}};
  l.firstHeading = QStringLiteral("回 数   年月   金額   first");
  l.laterHeading = QStringLiteral("回 数   年月   金額   later");
  l.columns = {{PrintColumnKind::Number, 11, 4}, {PrintColumnKind::Label, 24, 5}, {PrintColumnKind::Amount, 33, 10.5}};
  return l;
}

TablePrintData testData(int rows) {
  TablePrintData d;
  d.summary = {QStringLiteral("元利均等"), QStringLiteral("30,000,000")};
  for (int k = 1; k <= rows; ++k)
    d.rows.push_back({{static_cast<double>(k), {}}, {0, QStringLiteral(" 2026/ 11")}, {1000.0 * k, {}}});
  return d;
}

constexpr float kDigit = 1.5f;

std::vector<frames::PrintedPage> layOut(const TablePrintLayout& l, const TablePrintData& d) {
  return frames::layOutTablePrint(l, d, [] { return kDigit; }, nullptr, nullptr);
}

const frames::PrintedText* find(const frames::PrintedPage& page, const QString& text, float y) {
  for (const auto& t : page)
    if (t.text == text && t.y == y) return &t;
  return nullptr;
}

TEST(TablePrintLayout, SixtyRowsFillOnePageAndTheSixtyFirstStartsPageTwo) {
  const auto one = layOut(testLayout(), testData(60));
  ASSERT_EQ(one.size(), 1u);
  EXPECT_NE(find(one[0], QStringLiteral(" 60"), 267), nullptr);

  const auto two = layOut(testLayout(), testData(61));
  ASSERT_EQ(two.size(), 2u);
  // The whole header again, page number as number text, the later heading, row 61 on line 1.
  EXPECT_NE(find(two[1], QStringLiteral(" Kinrido  試験表"), 10), nullptr);
  const auto* page = find(two[1], QStringLiteral(" 2"), 10);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->x, 170);
  EXPECT_NE(find(two[0], QStringLiteral("1"), 10), nullptr);
  EXPECT_NE(find(two[1], QStringLiteral("30,000,000"), 21), nullptr);
  EXPECT_NE(find(two[0], testLayout().firstHeading, 27), nullptr);
  EXPECT_NE(find(two[1], testLayout().laterHeading, 27), nullptr);
  EXPECT_NE(find(two[1], QStringLiteral(" 61"), 31), nullptr);
  EXPECT_EQ(find(two[1], QStringLiteral(" 60"), 267), nullptr);
}

TEST(TablePrintLayout, NoRowsGivesOnePageWithHeaderAndColumnHeading) {
  const auto pages = layOut(testLayout(), testData(0));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(find(pages[0], QStringLiteral("Page"), 10), nullptr);
  EXPECT_NE(find(pages[0], testLayout().firstHeading, 27), nullptr);
  for (const auto& t : pages[0]) EXPECT_LE(t.y, 27) << t.text.toStdString();
}

TEST(TablePrintLayout, SummaryItemsAlignRightByDigits) {
  const auto pages = layOut(testLayout(), testData(1));
  // Text item: L is its length (4); number item: L of " 30000000" (9).
  const auto* kind = find(pages[0], QStringLiteral("元利均等"), 21);
  ASSERT_NE(kind, nullptr);
  EXPECT_FLOAT_EQ(kind->x, static_cast<float>(10 + 2 * kDigit));
  const auto* amount = find(pages[0], QStringLiteral("30,000,000"), 21);
  ASSERT_NE(amount, nullptr);
  EXPECT_FLOAT_EQ(amount->x, static_cast<float>(24 + 5 * kDigit));

  // An empty caption prints nothing and the print goes on.
  TablePrintData d = testData(1);
  d.summary[1].clear();
  const auto without = layOut(testLayout(), d);
  for (const auto& t : without[0])
    if (t.y == 21.0f) {
      EXPECT_EQ(t.text, QStringLiteral("元利均等"));
    }
  EXPECT_NE(find(without[0], QStringLiteral(" 1"), 31), nullptr);
}

TEST(TablePrintLayout, AmountRule) {
  struct Case {
    double value;
    QString text;
    double digitsFromBase;
  } cases[] = {
      {999, QStringLiteral("999"), 6.5},
      {1000, QStringLiteral("1,000"), 5},
      {1234567, QStringLiteral("1,234,567"), 1.5},
      {1234567890, QStringLiteral("1,234,567,890"), -2},
      {1234567890123, QStringLiteral("1,234,567,890,123"), -5.5},
      // Its minus sign counts in L, as a digit: placed like 1,234, it ends a digit past the
      // column's edge, with no other text near.
      {-1234, QStringLiteral("-1,234"), 5},
  };
  // The amount column alone on its row: its box reaches from the paper's edge.
  TablePrintLayout alone = testLayout();
  alone.columns = {alone.columns[2]};
  for (const Case& c : cases) {
    TablePrintData d;
    d.rows.push_back({{c.value, {}}});
    const auto pages = layOut(alone, d);
    const auto* t = find(pages[0], c.text, 31);
    ASSERT_NE(t, nullptr) << c.text.toStdString();
    EXPECT_FLOAT_EQ(t->x, static_cast<float>(33 + c.digitsFromBase * kDigit)) << c.text.toStdString();
    // Set in digit cells; the other texts of the row as their font spaces them.
    EXPECT_EQ(t->cell, kDigit) << c.text.toStdString();
  }
  TablePrintData d;
  d.rows.push_back({{1, {}}, {0, {}}, {1000, {}}});
  EXPECT_EQ(find(layOut(testLayout(), d)[0], QStringLiteral(" 1"), 31)->cell, 0);
  // A zero amount prints nothing.
  TablePrintData zero, one;
  zero.rows.push_back({{1, {}}, {0, {}}, {0, {}}});
  one.rows.push_back({{1, {}}, {0, {}}, {1, {}}});
  EXPECT_EQ(layOut(testLayout(), zero)[0].size() + 1, layOut(testLayout(), one)[0].size());
}

TEST(TablePrintLayout, NumberAndLabelColumns) {
  const auto pages = layOut(testLayout(), testData(120));
  struct Case {
    QString text;
    int page;
    float y;
    double x;
  } cases[] = {
      {QStringLiteral(" 9"), 0, 27 + 4 * 9, 11 + 2 * kDigit},
      {QStringLiteral(" 10"), 0, 27 + 4 * 10, 11 + kDigit},
      {QStringLiteral(" 100"), 1, 27 + 4 * 40, 11},
  };
  for (const Case& c : cases) {
    const auto* t = find(pages[static_cast<std::size_t>(c.page)], c.text, c.y);
    ASSERT_NE(t, nullptr) << c.text.toStdString();
    EXPECT_FLOAT_EQ(t->x, static_cast<float>(c.x));
  }
  // The label's blanks count in L: " 2026/ 11" is 9 characters, 4 more than w.
  const auto* label = find(pages[0], QStringLiteral(" 2026/ 11"), 31);
  ASSERT_NE(label, nullptr);
  EXPECT_FLOAT_EQ(label->x, static_cast<float>(24 - 4 * kDigit));
}

TEST(TablePrintLayout, FixedPageTextsThenTheCounterAndEachPagesHeadingPlace) {
  TablePrintLayout l = testLayout();
  l.pageLabelX = 150;
  l.pageNumberX = 160;
  l.pageTexts = {QStringLiteral("1"), QStringLiteral("2")};
  l.firstHeadingX = 6;
  const auto pages = layOut(l, testData(121));
  ASSERT_EQ(pages.size(), 3u);
  const QString numbers[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral(" 3")};
  for (std::size_t p = 0; p < 3; ++p) {
    const auto* number = find(pages[p], numbers[p], 10);
    ASSERT_NE(number, nullptr) << p;
    EXPECT_EQ(number->x, 160);
    EXPECT_EQ(find(pages[p], QStringLiteral("Page"), 10)->x, 150);
  }
  EXPECT_EQ(find(pages[0], l.firstHeading, 27)->x, 6);
  EXPECT_EQ(find(pages[1], l.laterHeading, 27)->x, 10);
}

TEST(TablePrintLayout, MinusShiftAndSummaryItemsPlacedAsTheyAre) {
  TablePrintLayout l = testLayout();
  l.columns.push_back({PrintColumnKind::Amount, 60, 10.5, true});
  l.summary.push_back({100, 0, PrintMeasure::AsIs});
  TablePrintData d = testData(0);
  d.summary << QStringLiteral("毎月積立");
  d.rows.push_back({{1, {}}, {0, {}}, {-1234, {}}, {-1234, {}}});
  d.rows.push_back({{2, {}}, {0, {}}, {1000, {}}, {1000, {}}});
  const auto pages = layOut(l, d);
  // A negative amount in a shifting column starts one digit further left; a positive one does not.
  // In the other column it starts where 1,234 does.
  EXPECT_FLOAT_EQ(find(pages[0], QStringLiteral("-1,234"), 31)->x, static_cast<float>(33 + 5 * kDigit));
  const frames::PrintedText* shifted = nullptr;
  for (const auto& t : pages[0])
    if (t.text == QStringLiteral("-1,234") && t.x > 50) shifted = &t;
  ASSERT_NE(shifted, nullptr);
  EXPECT_FLOAT_EQ(shifted->x, static_cast<float>(60 + 4 * kDigit));
  for (const auto& t : pages[0])
    if (t.text == QStringLiteral("1,000") && t.x > 50) {
      EXPECT_FLOAT_EQ(t.x, static_cast<float>(60 + 5 * kDigit));
    }
  EXPECT_EQ(find(pages[0], QStringLiteral("毎月積立"), 21)->x, 100);
}

TEST(TablePrintLayout, DigitWidthIsMeasuredOnEveryPage) {
  int measured = 0;
  frames::layOutTablePrint(testLayout(), testData(121), [&] { return ++measured, kDigit; }, nullptr, nullptr);
  EXPECT_EQ(measured, 3);
}

TEST(TablePrintLayout, AbandonStopsAfterTheRowThatSawIt) {
  int rows = 0;
  bool abandoned = false;
  const auto pages = frames::layOutTablePrint(
      testLayout(), testData(100), [] { return kDigit; }, [&] { return ++rows < 5; }, &abandoned);
  EXPECT_TRUE(abandoned);
  EXPECT_EQ(rows, 5);
  EXPECT_NE(find(pages[0], QStringLiteral(" 5"), 27 + 4 * 5), nullptr);
  EXPECT_EQ(find(pages[0], QStringLiteral(" 6"), 27 + 4 * 6), nullptr);
}

class TablePrintRun : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    start();
    takeEvents();
  }
  QString pdf(const QString& name) const { return dir.filePath(name); }
  // Every name in the folder, hidden ones (a temporary file) too.
  QStringList names() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  static QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  // Runs `action` at the first turn of the event loop that finds the print writing its pages
  // (its temporary file in the folder is open).
  std::unique_ptr<QTimer> whileThePagesAreWritten(std::function<void()> action) {
    auto poll = std::make_unique<QTimer>();
    QTimer* timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, [this, timer, action] {
      if (writesInto(QCoreApplication::applicationPid(), dir.path())) {
        timer->stop();
        action();
      }
    });
    timer->start(0);
    return poll;
  }

  QTemporaryDir dir;
  bool progressSeen = false;
};

// Where a text set in digit cells ends: a cell for each character, half of one for each comma.
double endOf(const frames::PrintedText& t) {
  const double cells = static_cast<double>(t.text.size()) - 0.5 * static_cast<double>(t.text.count(QLatin1Char(',')));
  return t.x + cells * t.cell;
}

// Each column of a row owns a box, from 1 mm right of the edge of the column to its left to its
// own edge. An amount that lies in its box prints where the amount rule puts it; a wider one is
// condensed, then set smaller, then replaced by marks that fill the box, and ends on the column's
// edge; its neighbours keep their places and forms. The summary line's numbers are set in the
// rows' digit cells and keep 1 mm apart.
TEST(TablePrintLayout, TextsKeepToTheirRoom) {
  TablePrintLayout l = testLayout();
  l.columns.push_back({PrintColumnKind::Amount, 52, 10.5});
  l.summary.push_back({40, 14, PrintMeasure::Number});
  // The box of the amounts at 33: from 1 mm right of the label's edge to 9.5 digits from 33, 14.75 mm.
  const double left = 24 + 5 * kDigit + frames::kPrintGap;
  const double edge = 33 + 9.5 * kDigit;
  const double nextLeft = edge + frames::kPrintGap;
  const double nextEdge = 52 + 9.5 * kDigit;
  enum Form { Placed, Condensed, Smaller, Marks };
  const struct {
    double amount;  // at 33
    double next;    // at 52
    Form form;      // of the amount
    Form nextForm;
  } cases[] = {
      {99999999, 1234567, Placed, Placed},              // 99,999,999: 13.5 mm
      {123456789012, 1234567, Condensed, Placed},       // 20.25 mm, 55 % of it fits
      {1.234567890123456789e18, 1234567, Smaller, Placed},  // 19 digits, 33 mm: 6 pt at 55 % fits
      {1e22, 1234567, Marks, Placed},                   // 23 digits, 39.75 mm
      // A wide neighbour (in a box of 18 mm) takes nothing of it.
      {9999999, 1.234567890123456789e18, Placed, Smaller},
      {99999999, 1e25, Placed, Marks},  // 26 digits, 45 mm
  };
  TablePrintData d = testData(0);
  d.summary << QStringLiteral("9,999,999,999");
  d.summary[1] = QStringLiteral("9,999,999,999");
  for (const auto& c : cases) d.rows.push_back({{1, {}}, {0, QStringLiteral("1")}, {c.amount, {}}, {c.next, {}}});
  const auto pages = layOut(l, d);
  ASSERT_EQ(pages.size(), 1u);
  const auto check = [](const frames::PrintedText& t, double value, Form form, double left, double edge) {
    EXPECT_GE(t.x, left - 1e-4);
    EXPECT_NEAR(endOf(t), edge, 1e-4);
    switch (form) {
      case Placed:
        EXPECT_EQ(t.text, frames::money(value));
        EXPECT_EQ(t.stretch, 100);
        EXPECT_EQ(t.cell, kDigit);
        break;
      case Condensed:
        EXPECT_EQ(t.text, frames::money(value));
        EXPECT_GE(t.stretch, platform::kFloorStretch);
        EXPECT_LT(t.stretch, 100);
        EXPECT_EQ(t.fitPoints, 0);
        EXPECT_NEAR(t.cell, kDigit * t.stretch / 100.0, 0.02);
        break;
      case Smaller:
        EXPECT_EQ(t.text, frames::money(value));
        EXPECT_EQ(t.stretch, platform::kFloorStretch);
        EXPECT_GE(t.fitPoints, frames::kPrintLeastPoints);
        EXPECT_LT(t.fitPoints, 8);
        EXPECT_NEAR(t.cell, kDigit * 0.55 * t.fitPoints / 8, 0.02);
        break;
      case Marks:
        // As many marks as the box holds.
        EXPECT_EQ(t.text, QString(static_cast<qsizetype>((edge - left) / kDigit), QLatin1Char('#')));
        EXPECT_EQ(t.cell, kDigit);
        break;
    }
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const float y = static_cast<float>(31 + 4 * i);
    const frames::PrintedText* amount = nullptr;
    const frames::PrintedText* next = nullptr;
    for (const auto& t : pages[0])
      if (t.y == y && t.cell > 0) (t.x < nextLeft ? amount : next) = &t;
    ASSERT_NE(amount, nullptr);
    ASSERT_NE(next, nullptr);
    check(*amount, cases[i].amount, cases[i].form, left, edge);
    check(*next, cases[i].next, cases[i].nextForm, nextLeft, nextEdge);
    // The number and the label to the left keep their places and forms.
    const auto* number = find(pages[0], QStringLiteral(" 1"), y);
    const auto* label = find(pages[0], QStringLiteral("1"), y);
    ASSERT_NE(number, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(number->x, static_cast<float>(11 + 2 * kDigit));
    EXPECT_FLOAT_EQ(label->x, static_cast<float>(24 + 4 * kDigit));
  }
  // The summary: the two amounts in digit cells, the first condensed to end 1 mm before the second.
  const auto* first = find(pages[0], QStringLiteral("9,999,999,999"), 21);
  ASSERT_NE(first, nullptr);
  const frames::PrintedText* second = nullptr;
  for (const auto& t : pages[0])
    if (t.y == 21 && t.x > 40) second = &t;
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->text, QStringLiteral("9,999,999,999"));
  EXPECT_FLOAT_EQ(first->x, static_cast<float>(24 + 3 * kDigit));
  EXPECT_FLOAT_EQ(second->x, static_cast<float>(40 + 3 * kDigit));
  EXPECT_EQ(second->cell, kDigit);
  EXPECT_LT(first->stretch, 100);
  EXPECT_LE(endOf(*first), second->x - frames::kPrintGap + 1e-4);
  EXPECT_EQ(find(pages[0], QStringLiteral("元利均等"), 21)->cell, 0);
}

// A figure out of its column's box (a negative amount, whose minus sign takes it a digit past
// the edge; a long one reaching left) prints where the amount rule puts it while it keeps 1 mm
// from every other text of its row as that text finally stands, and from the paper's edges;
// else it is fitted to its box and ends on its edge. Two such figures too near each other are
// both fitted. The outcome does not depend on the order of the columns.
TEST(TablePrintLayout, FiguresOutOfTheirBoxesKeepTheirPlacesWhereNothingIsNear) {
  TablePrintLayout l;
  // Boxes: [1, 17], [18, 34.25], [35.25, 54.25], [55.25, 74.25], [75.25, 94.25].
  l.columns = {{PrintColumnKind::Number, 11, 4},
               {PrintColumnKind::Amount, 20, 10.5},
               {PrintColumnKind::Amount, 40, 10.5},
               {PrintColumnKind::Amount, 60, 10.5},
               {PrintColumnKind::Amount, 80, 10.5}};
  constexpr double kFitted = 0;
  const struct {
    const char* what;
    double amounts[4];  // of the amount columns; 0 prints nothing
    double x[4];        // where each stands, mm, or kFitted
  } cases[] = {
      {"a negative amount 1.25 mm before the next", {-1234, 1234567890}, {27.5, 37}},
      {"a negative amount too near the next", {-1234, 12345678901}, {kFitted, 35.5}},
      {"two figures out of their boxes too near each other", {-1234, 123456789012}, {kFitted, kFitted}},
      {"a long figure with nothing near", {0, 1234567890123}, {0, 31.75}},
      // The negative figure comes too near the one in its box on its right and is fitted; the long
      // one on its left was near only where the negative one would have stood.
      {"a figure near a neighbour's rule place only", {0, 1234567890123, -1234567890123, 12345678901},
       {0, 31.75, kFitted, 75.5}},
      {"the same without the figure on the right", {0, 1234567890123, -1234567890123}, {0, kFitted, kFitted}},
  };
  TablePrintData d;
  for (const auto& c : cases) d.rows.push_back({{1, {}}, {c.amounts[0], {}}, {c.amounts[1], {}}, {c.amounts[2], {}}, {c.amounts[3], {}}});
  const auto pages = layOut(l, d);
  // The same columns and rows in the opposite order.
  TablePrintLayout reversed = l;
  std::reverse(reversed.columns.begin(), reversed.columns.end());
  TablePrintData reversedData = d;
  for (auto& row : reversedData.rows) std::reverse(row.begin(), row.end());
  const auto reversedPages = layOut(reversed, reversedData);
  const auto rowTexts = [](const frames::PrintedPage& page, float y) {
    std::vector<const frames::PrintedText*> texts;
    for (const auto& t : page)
      if (t.y == y && t.cell > 0) texts.push_back(&t);
    std::sort(texts.begin(), texts.end(), [](const auto* a, const auto* b) { return a->x < b->x; });
    return texts;
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    const float y = static_cast<float>(31 + 4 * i);
    for (std::size_t k = 0; k < 4; ++k) {
      if (cases[i].amounts[k] == 0) continue;
      const auto* t = find(pages[0], frames::money(cases[i].amounts[k]), y);
      ASSERT_NE(t, nullptr) << k;
      const double edge = l.columns[k + 1].x + 9.5 * kDigit;
      if (cases[i].x[k] != kFitted) {
        EXPECT_FLOAT_EQ(t->x, static_cast<float>(cases[i].x[k])) << k;
        EXPECT_EQ(t->stretch, 100) << k;
      } else {
        EXPECT_NEAR(endOf(*t), edge, 1e-4) << k;
        EXPECT_GE(t->x, edge - 19 - 1e-4) << k;  // within its box, 19 mm wide (16.25 the first)
      }
    }
    const auto texts = rowTexts(pages[0], y);
    ASSERT_FALSE(texts.empty());
    EXPECT_GE(texts[0]->x, 18 - 1e-4);  // 1 mm after the payment number
    for (std::size_t k = 1; k < texts.size(); ++k) EXPECT_GE(texts[k]->x - endOf(*texts[k - 1]), 1 - 1e-4) << k;
    const auto other = rowTexts(reversedPages[0], y);
    ASSERT_EQ(other.size(), texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k) {
      EXPECT_EQ(other[k]->x, texts[k]->x);
      EXPECT_EQ(other[k]->text, texts[k]->text);
      EXPECT_EQ(other[k]->stretch, texts[k]->stretch);
    }
  }

  // A figure that would run off the paper on either side is fitted to its box.
  TablePrintLayout margins;
  margins.columns = {{PrintColumnKind::Amount, 3, 3.5}, {PrintColumnKind::Amount, 199, 7.5}};
  TablePrintData near;
  near.rows.push_back({{123456, {}}, {-1234, {}}});
  const auto page = layOut(margins, near)[0];
  const auto* left = find(page, QStringLiteral("123,456"), 31);
  const auto* right = find(page, QStringLiteral("-1,234"), 31);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_GE(left->x, 1 - 1e-4);
  EXPECT_NEAR(endOf(*left), 3 + 2.5 * kDigit, 1e-4);
  EXPECT_NEAR(endOf(*right), 199 + 6.5 * kDigit, 1e-4);
}

TEST_F(TablePrintRun, PrintsPagesWithTheHeaderAtItsPlaces) {
  host.queuePrinter(pdf(QStringLiteral("a.pdf")));
  whenProgressShows(progressSeen, [](platform::Window*) {});
  frames::TablePrint(testLayout(), testData(61));
  settle();
  EXPECT_TRUE(progressSeen);
  EXPECT_EQ(form(QStringLiteral("Form19")), nullptr);
  EXPECT_EQ(takeEvents(), QStringList{QStringLiteral("printer \"%1\"").arg(pdf(QStringLiteral("a.pdf")))});
  EXPECT_EQ(Module1::PrintCancelled, Module1::PrintCancel::NotCancelled);

  const auto pages = testpdf::readPdf(pdf(QStringLiteral("a.pdf")));
  ASSERT_EQ(pages.size(), 2u);
  const auto top = testpdf::line(pages[1], 10);
  ASSERT_EQ(top.size(), 4u);  // title (two words), "Page", the page number
  EXPECT_NEAR(top[0].x, 50 + 12 / 72.0 * 25.4 / 2, 0.3);  // after the title's leading blank
  EXPECT_EQ(top[3].text, QStringLiteral("2"));
  EXPECT_NEAR(top[3].x, 170 + 1.41, 0.3);  // after its leading blank
  EXPECT_EQ(testpdf::lineText(pages[1], 31).section(QLatin1Char(' '), 0, 0), QStringLiteral("61"));
  EXPECT_EQ(testpdf::lineText(pages[0], 267).section(QLatin1Char(' '), 0, 0), QStringLiteral("60"));
  EXPECT_TRUE(testpdf::lineText(pages[1], 27).endsWith(QStringLiteral("later")));
}

TEST_F(TablePrintRun, CancelInTheProgressWindowAbandonsTheJob) {
  host.queuePrinter(pdf(QStringLiteral("c.pdf")));
  whenProgressShows(progressSeen, [this](platform::Window* f) { click(f->findChild<QWidget*>(QStringLiteral("Command1"))); });
  frames::TablePrint(testLayout(), testData(600));
  settle();
  EXPECT_TRUE(progressSeen);
  EXPECT_EQ(Module1::PrintCancelled, Module1::PrintCancel::Cancelled);
  EXPECT_FALSE(QFile::exists(pdf(QStringLiteral("c.pdf"))));
  EXPECT_EQ(form(QStringLiteral("Form19")), nullptr);
  EXPECT_EQ(takeEvents().size(), 1);  // the printer dialog only: no message
}

TEST_F(TablePrintRun, EscInTheProgressWindowCancels) {
  host.queuePrinter(pdf(QStringLiteral("e.pdf")));
  whenProgressShows(progressSeen, [](platform::Window* f) { QTest::keyClick(f->windowHandle(), Qt::Key_Escape); });
  frames::TablePrint(testLayout(), testData(600));
  settle();
  EXPECT_TRUE(progressSeen);
  EXPECT_FALSE(QFile::exists(pdf(QStringLiteral("e.pdf"))));
  EXPECT_EQ(form(QStringLiteral("Form19")), nullptr);
}

TEST_F(TablePrintRun, CancelledPrinterDialogPrintsNothingAndShowsNoProgress) {
  // Counts the progress windows shown (the print loads and shows it in one step).
  struct ShowCounter : QObject {
    int shown = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Show && o->objectName() == frames::shellWindows().printProgress) ++shown;
      return false;
    }
  } counter;
  qApp->installEventFilter(&counter);
  frames::TablePrint(testLayout(), testData(10));
  qApp->removeEventFilter(&counter);
  EXPECT_EQ(counter.shown, 0);
  EXPECT_EQ(form(QStringLiteral("Form19")), nullptr);
  EXPECT_EQ(takeEvents(), QStringList{QStringLiteral("printer cancel")});
}

// A print that cannot be written (a missing folder, a folder that takes no files, a folder in
// place of the file) leaves no file, unloads the progress window and only then says so.
TEST_F(TablePrintRun, FailingPrinterReportsAfterUnloadingTheProgressWindow) {
  for (const QString& path : {pdf(QStringLiteral("missing/x.pdf")), QStringLiteral("/proc/kinrido-print.pdf"), dir.path()}) {
    SCOPED_TRACE(path.toStdString());
    bool progressAtTheBox = true;
    const auto record = host.sink;
    host.sink = [&](const QString& line) {
      if (line.startsWith(QStringLiteral("msgbox"))) progressAtTheBox = form(QStringLiteral("Form19")) != nullptr;
      record(line);
    };
    host.queuePrinter(path);
    frames::TablePrint(testLayout(), testData(3));
    settle();
    host.sink = record;
    EXPECT_EQ(form(QStringLiteral("Form19")), nullptr);
    EXPECT_FALSE(progressAtTheBox);
    EXPECT_EQ(takeEvents(), (QStringList{QStringLiteral("printer \"%1\"").arg(path), QStringLiteral("beep"),
                                         QStringLiteral("msgbox \"エラーメッセージ\" \"エラー発生　番号＝75\" exclamation -> OK")}));
    EXPECT_FALSE(QFile::exists(pdf(QStringLiteral("missing/x.pdf"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/kinrido-print.pdf")));
    EXPECT_FALSE(frames::tablePrintRunning());
  }
}

const QString kFileError = QStringLiteral("msgbox \"エラーメッセージ\" \"エラー発生　番号＝75\" exclamation -> OK");

// A target that is no regular file, or that cannot be replaced, is refused before anything is
// written: nothing waits on a named pipe, and an older file, the folder and the link's file are
// left as they were.
TEST_F(TablePrintRun, TargetsThatCannotBeReplacedAreRefusedAndLeftAsTheyWere) {
  const QString fifo = pdf(QStringLiteral("pipe.pdf"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  write(pdf(QStringLiteral("readonly.pdf")), "older");
  QFile::setPermissions(pdf(QStringLiteral("readonly.pdf")), QFile::ReadOwner | QFile::ReadGroup);
  QFile::link(pdf(QStringLiteral("nothing")), pdf(QStringLiteral("dangling.pdf")));
  QDir(dir.path()).mkdir(QStringLiteral("folder.pdf"));
  const QStringList before = names();
  for (const QString& name : {QStringLiteral("pipe.pdf"), QStringLiteral("readonly.pdf"), QStringLiteral("dangling.pdf"),
                              QStringLiteral("folder.pdf")}) {
    SCOPED_TRACE(name.toStdString());
    for (int rows : {3, 200}) {
      host.queuePrinter(pdf(name));
      frames::TablePrint(testLayout(), testData(rows));
      settle();
      EXPECT_EQ(takeEvents(), (QStringList{QStringLiteral("printer \"%1\"").arg(pdf(name)), QStringLiteral("beep"), kFileError}));
      EXPECT_EQ(names(), before);
    }
  }
  EXPECT_EQ(contents(pdf(QStringLiteral("readonly.pdf"))), "older");
  EXPECT_EQ(QFileInfo(fifo).isFile(), false);
  EXPECT_TRUE(QFileInfo(pdf(QStringLiteral("folder.pdf"))).isDir());
}

// A folder flush that fails after the rename: the whole new document is in place, and the print is
// told as failed, with what happened, on standard error.
TEST_F(TablePrintRun, AFolderFlushThatFailsAfterTheRenameSaysTheDocumentIsInPlace) {
  const QString target = pdf(QStringLiteral("old.pdf"));
  write(target, "older");
  kinrido::replacementSeam().flushFolder = [](const std::filesystem::path&) { return EIO; };
  host.queuePrinter(target);
  testing::internal::CaptureStderr();
  frames::TablePrint(testLayout(), testData(3));
  settle();
  const std::string terminal = testing::internal::GetCapturedStderr();
  EXPECT_EQ(takeEvents(), (QStringList{QStringLiteral("printer \"%1\"").arg(target), QStringLiteral("beep"), kFileError}));
  EXPECT_TRUE(contents(target).trimmed().endsWith("%%EOF"));
  EXPECT_EQ(names(), QStringList{QStringLiteral("old.pdf")});
  EXPECT_NE(terminal.find("print file " + target.toStdString() +
                          ": the new contents are in place, but its folder cannot be flushed to disk, so they may not "
                          "survive a power cut (Input/output error)"),
            std::string::npos)
      << terminal;
}

TEST_F(TablePrintRun, FolderThatTakesNoFilesKeepsTheOlderFile) {
  write(pdf(QStringLiteral("old.pdf")), "older");
  UnwritableFolder guard(dir.path().toStdString());
  if (!guard.enforced()) GTEST_SKIP() << "cannot make a folder unwritable here";
  host.queuePrinter(pdf(QStringLiteral("old.pdf")));
  frames::TablePrint(testLayout(), testData(70));
  settle();
  EXPECT_EQ(takeEvents().last(), kFileError);
  EXPECT_EQ(contents(pdf(QStringLiteral("old.pdf"))), "older");
  EXPECT_EQ(names(), QStringList{QStringLiteral("old.pdf")});
}

// キャンセル, the window printed from unloaded (戻る) or closed while the pages are written: the
// job is given up without a message and the older file stays; a print with nothing in its way
// then replaces it whole.
TEST_F(TablePrintRun, CancelBackOrCloseWhileThePagesAreWrittenKeepsTheOlderFile) {
  const QString target = pdf(QStringLiteral("old.pdf"));
  const struct {
    const char* what;
    std::function<void()> act;
  } cases[] = {
      {"cancel", [this] { click(QStringLiteral("Form19"), QStringLiteral("Command1")); }},
      {"back", [] { platform::Forms::unload(QStringLiteral("Form1")); }},
      {"close", [this] { form(QStringLiteral("Form1"))->close(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write(target, "older");
    platform::Forms::show(QStringLiteral("Form1"));
    settle();
    takeEvents();
    bool acted = false;
    const auto poll = whileThePagesAreWritten([&] {
      acted = form(QStringLiteral("Form19")) != nullptr;
      c.act();
    });
    host.queuePrinter(target);
    frames::TablePrint(testLayout(), testData(600), form(QStringLiteral("Form1")));
    settle();
    EXPECT_TRUE(acted);
    EXPECT_EQ(takeEvents(), QStringList{QStringLiteral("printer \"%1\"").arg(target)});
    EXPECT_EQ(contents(target), "older");
    EXPECT_EQ(names(), QStringList{QStringLiteral("old.pdf")});
    EXPECT_EQ(form(QStringLiteral("Form19")), nullptr);
  }
  host.queuePrinter(target);
  frames::TablePrint(testLayout(), testData(600));
  settle();
  EXPECT_TRUE(contents(target).trimmed().endsWith("%%EOF"));
  EXPECT_EQ(testpdf::readPdf(target).size(), 10u);
  EXPECT_EQ(names(), QStringList{QStringLiteral("old.pdf")});
}

TEST_F(TablePrintRun, SecondPrintWhileOneRunsDoesNothing) {
  host.queuePrinter(pdf(QStringLiteral("first.pdf")));
  host.queuePrinter(pdf(QStringLiteral("second.pdf")));
  bool runningSeen = false;
  whenProgressShows(progressSeen, [&](platform::Window*) {
    runningSeen = frames::tablePrintRunning();
    frames::TablePrint(testLayout(), testData(1));
  });
  frames::TablePrint(testLayout(), testData(5));
  settle();
  EXPECT_TRUE(runningSeen);
  EXPECT_TRUE(QFile::exists(pdf(QStringLiteral("first.pdf"))));
  EXPECT_FALSE(QFile::exists(pdf(QStringLiteral("second.pdf"))));
  EXPECT_EQ(takeEvents().size(), 1);
}

TEST_F(TablePrintRun, CancelOutsideAPrintOnlySetsTheFlagWhichTheNextPrintResets) {
  platform::Window* f = platform::Forms::show(QStringLiteral("Form19"));
  ASSERT_NE(f, nullptr);
  click(QStringLiteral("Form19"), QStringLiteral("Command1"));
  EXPECT_EQ(Module1::PrintCancelled, Module1::PrintCancel::Cancelled);
  EXPECT_TRUE(f->isVisible());
  host.queuePrinter(pdf(QStringLiteral("n.pdf")));
  frames::TablePrint(testLayout(), testData(2));
  settle();
  EXPECT_EQ(Module1::PrintCancelled, Module1::PrintCancel::NotCancelled);
  EXPECT_TRUE(QFile::exists(pdf(QStringLiteral("n.pdf"))));
  EXPECT_EQ(form(QStringLiteral("Form19")), nullptr);
  takeEvents();
}

// Every column of every table screen's print holds figures of 1 to 15 digits whole, every column
// of a row at once: each ends on its column's edge and stands 1 mm from its neighbours, however
// wide the others are. A row holds one length in all its number and amount columns, negative in
// the columns that shift a minus sign.
TEST_F(TablePrintRun, FiguresOfEveryLengthKeepToTheirColumns) {
  const QString digits = QStringLiteral("876543210987654");
  for (const char* name : {"Form4", "Form15", "Form10", "Form14", "Form18"}) {
    SCOPED_TRACE(name);
    const QString formName = QString::fromLatin1(name);
    auto* screen = qobject_cast<frames::TableScreen*>(platform::Forms::load(formName));
    ASSERT_NE(screen, nullptr);
    const TablePrintLayout layout = screen->printLayout();
    platform::Forms::unload(formName);
    settle();

    const bool shifts = std::any_of(layout.columns.begin(), layout.columns.end(), [](const PrintColumn& c) { return c.minusShift; });
    TablePrintData data;
    std::vector<QStringList> printed;  // the texts of each row's columns
    for (int sign : {1, -1}) {
      if (sign < 0 && !shifts) continue;
      for (qsizetype n = 1; n <= digits.size(); ++n) {
        std::vector<PrintCell> row(layout.columns.size());
        QStringList texts;
        for (std::size_t c = 0; c < layout.columns.size(); ++c) {
          const PrintColumn& column = layout.columns[c];
          const double v = (sign < 0 && column.minusShift ? -1 : 1) * digits.left(n).toDouble();
          if (column.kind == PrintColumnKind::Label) texts << QString();
          else if (column.kind == PrintColumnKind::Amount) texts << frames::money(v);
          else texts << QString::number(v, 'f', 0);
          if (column.kind != PrintColumnKind::Label) row[c].value = v;
        }
        data.rows.push_back(std::move(row));
        printed.push_back(texts);
      }
    }

    const QString file = pdf(formName + QStringLiteral(".pdf"));
    host.queuePrinter(file);
    frames::TablePrint(layout, data);
    settle();
    takeEvents();
    const auto pages = testpdf::readPdf(file);
    const std::vector<double> edges = testpdf::columnEdges(layout);
    for (std::size_t i = 0; i < printed.size(); ++i) {
      const auto words = testpdf::printedLine(pages.at(i / 60), 27 + 4 * static_cast<double>(i % 60 + 1));
      EXPECT_EQ(testpdf::columnFaults(words, printed[i], edges), QStringList()) << "row " << i + 1;
    }
  }
}

}  // namespace
