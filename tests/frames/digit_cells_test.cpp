// Digits between their group lines: on every calculator, in each of its modes, each field and
// result with visible group lines or a digit ruler, filled to its full length, draws no glyph
// under a line, one glyph inside each cell, and each ruler caption over its own digit.
#include <QImage>

#include <vector>

#include "platform/controls.h"
#include "support/ui_fixture.h"

namespace {

class DigitCells : public UiTest {};

// Whether the pixel is glyph ink on the label's light back colour.
bool ink(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 160; }

// The digit ruler of frames::digitRuler, "一" first.
const std::vector<const char*> kRuler = {"Label3(1)", "Label3(2)", "Label3(3)", "Label3(4)", "Label3(5)",
                                         "Label3(6)", "Label3(7)", "Label3(8)", "Label3(0)", "Label3(9)"};

struct Marked {
  const char* label;
  int length;  // the longest text it shows
  int lines;   // visible group lines over it
  std::vector<const char*> ruler = {};  // its ruler's captions, "一" first
  char16_t widest = 0xFF18;             // its widest digit: "８", or "8" where it shows half-width digits
};

struct Screen {
  const char* form;
  const char* key;          // the main menu's key that opens it
  const char* modeButton;   // clicked `clicks` times before the check (nullptr: none)
  int clicks;
  std::vector<Marked> marked;  // every label that shows digit marks in this state
};

const std::vector<Screen>& screens() {
  static const std::vector<Screen> s = {
      {"Form1", "1", nullptr, 0, {{"Label13", 10, 3, kRuler}, {"Label7", 10, 3}, {"Label8", 10, 3}}},
      {"Form3", "2", nullptr, 0,
       {{"Label13", 10, 3, kRuler}, {"Label1", 10, 3}, {"Label7", 10, 3}, {"Label8", 10, 3}, {"Label18", 10, 3}}},
      // Stock: price, shares, sale price and dividend fields; every result but the yield.
      {"Form6", "3", nullptr, 0,
       {{"Label15", 6, 2},
        {"Label3", 6, 2},
        {"Label22", 6, 2},
        {"Label26", 6, 2},
        {"Label7", 10, 3},
        {"Label8", 10, 3},
        {"Label18", 10, 3},
        {"Label24", 10, 3}}},
      // Pension: field C takes a principal, and loses the result's lines, in mode C only.
      {"Form9", "4", "xCmdBtn1", 1, {{"Label13", 10, 3, kRuler}, {"Label7", 10, 3}, {"Label8", 10, 3}}},
      {"Form9", "4", "xCmdBtn2", 1, {{"Label13", 10, 3, kRuler}, {"Label7", 10, 3}, {"Label8", 10, 3}}},
      {"Form9", "4", "xCmdBtn3", 1, {{"Label13", 10, 3, kRuler}, {"Label15", 10, 3}, {"Label8", 10, 3}}},
      // Savings: field C takes an instalment, with its lines, in mode C (two steps of the cycle).
      {"Form13", "5", nullptr, 0, {{"Label13", 10, 3, kRuler}}},
      {"Form13", "5", "xCmdBtn1", 2, {{"Label13", 10, 3, kRuler}, {"Label15", 10, 3}}},
      // Rent versus own: income and rent under their rulers, the purchase price, and the three
      // results in half-width digits, twelve places to a box.
      {"Form17", "6", nullptr, 0,
       {{"Label4",
         9,
         2,
         {"Label3(8)", "Label3(7)", "Label3(6)", "Label3(5)", "Label3(4)", "Label3(3)", "Label3(2)", "Label3(1)",
          "Label3(0)"}},
        {"Label1",
         8,
         2,
         {"Label7(9)", "Label7(8)", "Label7(7)", "Label7(6)", "Label7(5)", "Label7(4)", "Label7(3)", "Label7(2)",
          "Label7(1)", "Label7(0)"}},
        {"Label13", 10, 3},
        {"Label11", 12, 3, {}, u'8'},
        {"Label16", 12, 3, {}, u'8'},
        {"Label18", 12, 3, {}, u'8'}}},
  };
  return s;
}

TEST_F(DigitCells, NoGroupLineCrossesADigit) {
  for (const Screen& s : screens()) {
    start();
    key(s.key);
    platform::Window* window = form(s.form);
    ASSERT_NE(window, nullptr) << s.form;
    for (int i = 0; i < s.clicks; ++i) click(s.form, s.modeButton);
    settle();
    const std::string state = std::string(s.form) + (s.modeButton ? std::string(" ") + s.modeButton : std::string());
    std::size_t checked = 0;
    for (platform::Label* label : window->findChildren<platform::Label*>()) {
      // Marks that are all hidden leave the label's text as it is.
      if (!label->hasDigitMarks() || label->digitCells(1).empty()) continue;
      const std::string where = state + " " + label->objectName().toStdString();
      const Marked* m = nullptr;
      for (const Marked& candidate : s.marked)
        if (label->objectName() == QLatin1String(candidate.label)) m = &candidate;
      ASSERT_NE(m, nullptr) << where << " shows digit marks";
      ++checked;
      const int length = label->digitCellsThatFit();
      EXPECT_GE(length, m->length) << where;
      label->setCaption(QString(length, QChar(m->widest)));
      const QImage image = label->grab().toImage();
      const QRect inside = label->contentsRect();
      const std::vector<platform::Label::Cell> cells = label->digitCells(length);

      // No ink in the pixel columns of a visible line.
      const QPoint origin = label->mapTo(window, QPoint(0, 0));
      int lines = 0;
      for (QWidget* line : window->findChildren<QWidget*>()) {
        if (!line->objectName().startsWith(QStringLiteral("Line")) || line->isHidden()) continue;
        const QRect r(line->mapTo(window, QPoint(0, 0)) - origin, line->size());
        if (r.height() < r.width() || !r.intersects(label->rect())) continue;  // cursor bars and others
        ++lines;
        for (int x = r.left(); x <= r.right(); ++x)
          for (int y = inside.top(); y <= inside.bottom(); ++y)
            ASSERT_FALSE(ink(image, x, y)) << where << " line " << line->objectName().toStdString() << " at x " << x;
      }
      EXPECT_EQ(lines, m->lines) << where;
      // Every cell holds ink of its own digit.
      for (std::size_t i = 0; i < cells.size(); ++i) {
        bool found = false;
        for (int x = int(cells[i].left) + 1; x < int(cells[i].right) && !found; ++x)
          for (int y = inside.top(); y <= inside.bottom() && !found; ++y) found = ink(image, x, y);
        EXPECT_TRUE(found) << where << " cell " << i;
      }
      // Each ruler caption stands over its digit: "一" over the last, and so on leftwards (a
      // ruler may name places beyond the field's length).
      const std::vector<platform::Label::Cell> places = label->digitCells(static_cast<int>(m->ruler.size()));
      for (std::size_t i = 0; i < m->ruler.size(); ++i) {
        QWidget* caption = control(s.form, m->ruler[i]);
        ASSERT_NE(caption, nullptr) << where << " " << m->ruler[i];
        const double centre = caption->mapTo(window, QPoint(0, 0)).x() - origin.x() + caption->width() / 2.0;
        EXPECT_GE(centre, places[i].left) << where << " " << m->ruler[i];
        EXPECT_LE(centre, places[i].right) << where << " " << m->ruler[i];
      }
    }
    EXPECT_EQ(checked, s.marked.size()) << state;
    platform::Forms::closeAll();
    settle();
  }
}

// The rent-versus-own results, twelve half-width digits to a box, leave a blank pixel column on
// each side of every group line: no digit touches a line.
TEST_F(DigitCells, RentVersusOwnResultsKeepClearOfTheirLines) {
  start();
  key("6");
  platform::Window* window = form("Form17");
  ASSERT_NE(window, nullptr);
  settle();
  for (const char* name : {"Label11", "Label16", "Label18"}) {
    SCOPED_TRACE(name);
    auto* label = control<platform::Label>("Form17", name);
    ASSERT_NE(label, nullptr);
    label->setCaption(QString(12, QLatin1Char('8')));
    const QImage image = label->grab().toImage();
    const QRect inside = label->contentsRect();
    const QPoint origin = label->mapTo(window, QPoint(0, 0));
    int lines = 0;
    for (QWidget* line : window->findChildren<QWidget*>()) {
      const QRect r(line->mapTo(window, QPoint(0, 0)) - origin, line->size());
      if (!line->objectName().startsWith(QStringLiteral("Line2")) || !r.intersects(label->rect())) continue;
      ++lines;
      int inked = 0;
      for (int x : {r.left() - 1, r.right() + 1})
        for (int y = inside.top(); y <= inside.bottom(); ++y) inked += ink(image, x, y);
      EXPECT_EQ(inked, 0) << "beside " << line->objectName().toStdString();
    }
    EXPECT_EQ(lines, 3);
  }
}

TEST_F(DigitCells, CaptionTextIsUnchanged) {
  start();
  key("2");
  type("1234567890");
  EXPECT_EQ(caption("Form3", "Label13"), "１２３４５６７８９０");
}

}  // namespace
