// Digits between their group lines: on every calculator, each field and result with group lines
// or a digit ruler, filled to its full length, draws no glyph under a line, one glyph inside each
// cell, and each ruler caption over its own digit.
#include <QImage>

#include "platform/controls.h"
#include "support/ui_fixture.h"

namespace {

class DigitCells : public UiTest {};

// Whether the pixel is glyph ink on the label's white back colour.
bool ink(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 160; }

TEST_F(DigitCells, NoGroupLineCrossesADigit) {
  struct Screen {
    const char* form;
    const char* key;  // the main menu's key that opens it
    int fields;       // labels with digit marks
  };
  const Screen screens[] = {{"Form1", "1", 3}, {"Form3", "2", 5}};
  for (const Screen& s : screens) {
    start();
    key(s.key);
    platform::Window* window = form(s.form);
    ASSERT_NE(window, nullptr) << s.form;
    int fields = 0;
    for (platform::Label* label : window->findChildren<platform::Label*>()) {
      if (!label->hasDigitMarks()) continue;
      ++fields;
      const std::string where = std::string(s.form) + "." + label->objectName().toStdString();
      const int length = label->digitCellsThatFit();
      EXPECT_GE(length, 10) << where;
      label->setCaption(QString(length, QChar(0xFF18)));  // "８", the widest ink of the digits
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
      // Every cell holds ink of its own digit.
      for (std::size_t i = 0; i < cells.size(); ++i) {
        bool found = false;
        for (int x = int(cells[i].left) + 1; x < int(cells[i].right) && !found; ++x)
          for (int y = inside.top(); y <= inside.bottom() && !found; ++y) found = ink(image, x, y);
        EXPECT_TRUE(found) << where << " cell " << i;
      }
      // Each ruler caption stands over its digit: "一" over the last, and so on leftwards.
      if (label->objectName() == QLatin1String("Label13")) {
        const char* ruler[] = {"Label3(1)", "Label3(2)", "Label3(3)", "Label3(4)", "Label3(5)",
                               "Label3(6)", "Label3(7)", "Label3(8)", "Label3(0)", "Label3(9)"};
        for (int i = 0; i < 10; ++i) {
          QWidget* caption = control(s.form, ruler[i]);
          ASSERT_NE(caption, nullptr);
          const double centre = caption->mapTo(window, QPoint(0, 0)).x() - origin.x() + caption->width() / 2.0;
          EXPECT_GE(centre, cells[std::size_t(i)].left) << where << " " << ruler[i];
          EXPECT_LE(centre, cells[std::size_t(i)].right) << where << " " << ruler[i];
        }
      }
      EXPECT_EQ(lines, 3) << where;
    }
    EXPECT_EQ(fields, s.fields) << s.form;
    platform::Forms::closeAll();
    settle();
  }
}

TEST_F(DigitCells, CaptionTextIsUnchanged) {
  start();
  key("2");
  type("1234567890");
  EXPECT_EQ(caption("Form3", "Label13"), "１２３４５６７８９０");
}

}  // namespace
