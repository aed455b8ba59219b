// The faces, sizes and weights of the windows' controls: the fixed-pitch gothic (IPAGothic) and
// the proportional one (IPAPGothic) where each window names them, window by window.
#include <QFontInfo>
#include <QFontMetrics>

#include "platform/twips.h"
#include "support/ui_fixture.h"

namespace {

const char* const kFixed = "IPAGothic";
const char* const kProportional = "IPAPGothic";

struct FontCase {
  const char* form;
  const char* control;  // empty: the window's own font
  const char* family;   // null: the face is not checked
  double points;
  bool bold;
};

const FontCase kCases[] = {
    // Deposit calculator and its comparison.
    {"Form1", "", kFixed, 9.75, false},
    {"Form1", "Label3(9)", kProportional, 8.25, false},
    {"Form1", "Label13", kFixed, 11.25, true},
    {"Form1", "Label7", kFixed, 9, true},
    {"Form1", "Command1", kProportional, 11.25, true},
    {"Form2", "", kFixed, 9, false},
    {"Form2", "Label3(0)", kFixed, 10.5, false},
    // Loan calculator, its tables and its comparison.
    {"Form3", "Label3(9)", kFixed, 7.5, false},
    {"Form3", "Label13", kFixed, 10.5, true},
    {"Form3", "Label9", kFixed, 9, true},
    {"Form4", "", kFixed, 9, false},
    {"Form4", "Label1(0)", kProportional, 9, false},
    {"Form4", "Label1(1)", kProportional, 8.25, false},
    {"Form4", "Label1(7)", kProportional, 8.25, false},
    {"Form4", "Label1(8)", kProportional, 8.25, false},
    {"Form4", "MSFlexGrid1", kFixed, 9, false},
    {"Form15", "Label1(1)", kProportional, 8.25, false},
    {"Form15", "Label2", kProportional, 9.75, false},
    {"Form15", "Label1(0)", kFixed, 9, false},
    {"Form5", "", kFixed, 10.5, false},
    {"Form5", "Label7", kFixed, 9, false},
    {"Form5", "Label2", kFixed, 9, false},
    {"Form5", "Label1", kFixed, 9, false},
    // Stock calculator and its two detail windows.
    {"Form6", "Label13", kFixed, 10.5, true},
    {"Form6", "Label24", kFixed, 9, true},
    {"Form6", "Command1", kProportional, 11.25, true},
    {"Form7", "Label7", kFixed, 9, false},
    {"Form7", "Label2", kFixed, 9, false},
    {"Form7", "Label1", kFixed, 9, false},
    {"Form8", "", kFixed, 9, false},
    {"Form8", "MSFlexGrid1", kFixed, 9, false},
    {"Form8", "MSFlexGrid2", kFixed, 9, false},
    // Pension calculator and its year table.
    {"Form9", "", kFixed, 9, false},
    {"Form9", "Command1", kProportional, 11.25, true},
    {"Form9", "Label13", kFixed, 10.5, true},
    {"Form9", "Label3(0)", kFixed, 7.5, false},
    {"Form9", "Label8", kFixed, 9, true},
    {"Form10", "", kFixed, 9, false},
    {"Form10", "Label1(1)", kFixed, 8.25, false},
    {"Form10", "MSFlexGrid1", kFixed, 9, false},
    // Savings calculator and its instalment table.
    {"Form13", "", kFixed, 9, false},
    {"Form13", "Command1", kProportional, 11.25, true},
    {"Form14", "", kFixed, 9, false},
    {"Form14", "MSFlexGrid1", kFixed, 9, false},
    // Rent versus own-home calculator and its year table.
    {"Form17", "Command1", kProportional, 11.25, true},
    {"Form17", "Label11", nullptr, 12, true},
    {"Form17", "Label8", nullptr, 12, false},
    {"Form17", "Label17", nullptr, 12, false},
    {"Form18", "", kFixed, 9, false},
    {"Form18", "MSFlexGrid1", kProportional, 9, false},
    {"Form18", "Label1(3)", kFixed, 9, false},
    {"Form18", "Label1(2)", kFixed, 9, false},
    {"Form18", "Label1(1)", kProportional, 9.75, false},
    {"Form18", "Label1(0)", kProportional, 8.25, false},
    {"Form18", "Label1(4)", kProportional, 8.25, false},
    {"Form18", "Label1(8)", kProportional, 8.25, false},
    // Version, print progress and settings windows.
    {"frmAbout", "lblTitle", nullptr, 14.25, true},
    {"frmAbout", "lblVersion", nullptr, 11.25, true},
    {"Form19", "Label1", nullptr, 11.25, true},
    {"Form19", "Command1", nullptr, 9.75, true},
    {"Form16", "Label1", nullptr, 9, true},
    {"Form16", "Label9(0)", nullptr, 9, true},
};

class Fonts : public UiTest {};

TEST_F(Fonts, EachControlHasTheFontItsWindowNames) {
  start();
  for (const FontCase& c : kCases) {
    const QString formName = QString::fromLatin1(c.form);
    const std::string what = std::string(c.form) + "." + c.control;
    platform::Window* window = platform::Forms::load(formName);
    ASSERT_NE(window, nullptr) << what;
    const QWidget* w = *c.control ? control(formName, QString::fromLatin1(c.control)) : window->client();
    ASSERT_NE(w, nullptr) << what;
    if (c.family) {
      EXPECT_EQ(QFontInfo(w->font()).family(), QString::fromLatin1(c.family)) << what;
    }
    EXPECT_EQ(w->font().pointSizeF(), c.points) << what;
    EXPECT_EQ(w->font().bold(), c.bold) << what;
  }
}

// In its proportional gothic the rent versus own-home year table shows every heading whole, with
// blank between the text and the cell's lines.
TEST_F(Fonts, YearTableHeadingsFitTheirColumns) {
  start();
  platform::Forms::load(QStringLiteral("Form18"));
  auto* grid = control<platform::Grid>(QStringLiteral("Form18"), QStringLiteral("MSFlexGrid1"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->headingFontPoints(11), 8);  // the last heading in the same face, smaller
  for (int c = 0; c < grid->cols(); ++c) {
    QFont font = grid->font();
    font.setPointSizeF(grid->fittedHeadingPoints(c));
    // A heading stands at the left of its cell: its leading blanks count, its trailing ones not.
    QString heading = grid->textMatrix(0, c);
    while (!heading.isEmpty() && heading.back().isSpace()) heading.chop(1);
    // Two pixels of blank each side and the cell's line.
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(heading) + 5, platform::twipsToPixels(grid->colWidthTwips(c)))
        << heading.toStdString();
  }
}

}  // namespace
