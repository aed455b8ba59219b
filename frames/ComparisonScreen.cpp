#include "frames/ComparisonScreen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRadioButton>
#include <cmath>

#include "core/numbers.h"
#include "frames/GridCopy.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/twips.h"

namespace frames {

namespace {

constexpr std::uint32_t kGreen = 0x0000FF00;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kYellow = 0x0000FFFF;
constexpr std::uint32_t kLightBlue = 0x00FF8080;
constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kTenthLine = 0x00FFFF00;
constexpr std::uint32_t kChartPanel = 0x00FFFFFF;
constexpr std::uint32_t kButtonFace = platform::colors::kButtonFace;
const QString kErrorTitle = QStringLiteral("エラーメッセージ");

// A horizontal or vertical chart line, solid or dotted.
class ChartLine : public QWidget {
 public:
  ChartLine(const QString& name, std::uint32_t bgr, bool dotted) : colour_(platform::colorFromBgr(bgr)), dotted_(dotted) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QPen pen(colour_);
    pen.setStyle(dotted_ ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    if (width() >= height()) painter.drawLine(0, 0, width() - 1, 0);
    else painter.drawLine(0, 0, 0, height() - 1);
  }

 private:
  QColor colour_;
  bool dotted_;
};

// The options show their colour as their background; the colour is kept as a property too.
void setOptionColour(QRadioButton* option, std::uint32_t bgr) {
  option->setProperty("backColor", static_cast<uint>(bgr));
  option->setStyleSheet(
      QStringLiteral("QRadioButton { background-color: %1; }").arg(platform::colorFromBgr(bgr).name()));
}

QString rowLabel(int row) {
  // "１" to "９" in full width, then "10".
  return row < 10 ? QString(QChar(0xFF10 + row)) : QStringLiteral("10");
}

}  // namespace

ComparisonScreen::ComparisonScreen(ComparisonParameters parameters)
    : Window(parameters.formName), p_(std::move(parameters)) {
  const ComparisonLayout& l = p_.layout;
  setWindowTitle(p_.caption);
  setFont(platform::gothicFont(p_.fontPoints));
  setBackColor(p_.backColor);
  setKeyPreview(true);

  grid_ = add(new platform::Grid(QStringLiteral("MSFlexGrid1")), l.grid.left, l.grid.top, l.grid.width,
              l.grid.height);
  grid_->setRows(11);
  grid_->setCols(static_cast<int>(p_.columns.size()));
  grid_->setFixedRows(1);
  grid_->setFixedCols(1);
  // No frame of its own: the columns fill the table's width, and a frame would take the pixels
  // that the column widths, each rounded to whole pixels, need, bringing scroll bars to a table
  // that fits.
  grid_->setFrameShape(QFrame::NoFrame);
  if (l.gridFontPoints > 0) grid_->setFont(platform::gothicFont(l.gridFontPoints));
  if (l.gridRowHeight > 0) grid_->setRowHeightTwips(-1, l.gridRowHeight);
  if (l.gridHeadingHeight > 0) grid_->setRowHeightTwips(0, l.gridHeadingHeight);

  for (int k = 1; k <= 10; ++k) {
    auto* option = add(new QRadioButton, l.optionLeft, l.optionTops[static_cast<std::size_t>(k - 1)], 240, 210);
    option->setObjectName(QStringLiteral("Option%1").arg(k));
    setOptionColour(option, kButtonFace);
    connect(option, &QRadioButton::clicked, this, [this, k] { chooseBase(k); });
    options_[static_cast<std::size_t>(k - 1)] = option;
  }

  add(new platform::Shape(QStringLiteral("Shape2"), kChartPanel), l.chartPanel.left, l.chartPanel.top,
      l.chartPanel.width, l.chartPanel.height);
  add(new ChartLine(QStringLiteral("Line1"), kBlack, false), l.axisX, l.axisTop, 15, l.axisBottom - l.axisTop);
  const int lineWidth = l.lineRight - l.lineLeft;
  add(new ChartLine(QStringLiteral("Line2(0)"), kBlack, false), l.lineLeft, l.baseLineY, lineWidth, 15);
  add(new ChartLine(QStringLiteral("Line2(1)"), kBlack, true), l.lineLeft, l.middleLineY, lineWidth, 15);
  add(new ChartLine(QStringLiteral("Line2(2)"), kBlack, true), l.lineLeft, l.topLineY, lineWidth, 15);
  for (std::size_t i = 0; i < l.tenthLineYs.size(); ++i)
    add(new ChartLine(QStringLiteral("Line2(%1)").arg(i + 3), kTenthLine, true), l.lineLeft, l.tenthLineYs[i],
        lineWidth, 15);

  for (std::size_t i = 0; i < 10; ++i) {
    barShapes_[i] = add(new platform::Shape(QStringLiteral("Shape1(%1)").arg(i), kRed), l.barLefts[i], 0,
                        l.barWidth, 0);
    auto* number = add(new platform::Label(QStringLiteral("Label3(%1)").arg(i), QString::number(i + 1)),
                       l.barNumberLefts[i], l.barNumberTop, l.barNumberWidth, l.barNumberHeight);
    number->setAlignment(Qt::AlignCenter);
    number->setFont(platform::gothicFont(l.barNumberPoints));
    barNumbers_[i] = number;
  }

  const QFont scaleFont = platform::gothicFont(l.scalePoints);
  // A scale caption is at least as tall as a line of its font.
  const int lineTwips = platform::pixelsToTwips(QFontMetrics(scaleFont).height());
  // The values keep a few pixels from the axis. The unit caption grows upwards from the bottom of
  // its place, so it does not reach into the top value's place just below it.
  auto scaleLabel = [&](const char* name, const TwipsRect& r, bool upwards) {
    const int height = std::max(r.height, lineTwips);
    auto* label = add(new platform::Label(QString::fromLatin1(name)), r.left,
                      upwards ? r.top + r.height - height : r.top, r.width, height);
    label->setAlignment(Qt::AlignRight | (upwards ? Qt::AlignBottom : Qt::AlignVCenter));
    label->setFont(scaleFont);
    return label;
  };
  unitCaption_ = scaleLabel("Label7", l.unitCaption, true);
  topValue_ = scaleLabel("Label2", l.topValue, false);
  middleValue_ = scaleLabel("Label1", l.middleValue, false);
  topValue_->setIndent(3);
  middleValue_->setIndent(3);

  for (std::size_t m = 0; m < 3; ++m) {
    auto* button = add(new platform::KitButton(QStringLiteral("xCmdBtn%1").arg(m + 1), p_.modeCaptions[m]),
                       l.modeLeft, l.modeTops[m], l.modeWidth, l.modeHeight);
    const char mode = static_cast<char>('A' + m);
    connect(button, &QPushButton::clicked, this, [this, mode] { setChartMode(mode); });
    modeButtons_[m] = button;
  }

  legend_[1] = add(new platform::Label(QStringLiteral("Label8(1)")), l.plusSwatch[0], l.plusSwatch[1], 375, 195);
  legend_[1]->setBackColor(kRed);
  legend_[0] = add(new platform::Label(QStringLiteral("Label8(0)")), l.minusSwatch[0], l.minusSwatch[1], 375, 195);
  legend_[0]->setBackColor(kLightBlue);
  legend_[2] = add(new platform::Label(QStringLiteral("Label8(2)"), QStringLiteral("ﾌﾟﾗｽ")), l.plusText[0],
                   l.plusText[1], 600, 210);
  legend_[3] = add(new platform::Label(QStringLiteral("Label8(3)"), QStringLiteral("ﾏｲﾅｽ")), l.minusText[0],
                   l.minusText[1], 600, 210);

  auto* back = add(new platform::KitButton(QStringLiteral("Command1"), QStringLiteral("戻る")), l.backButton.left,
                   l.backButton.top, l.backButton.width, l.backButton.height);
  connect(back, &QPushButton::clicked, this, [this] { goBack(*this); });

  setClientSizeTwips(p_.clientWidth, p_.clientHeight);
  installCommands(*this, p_.commands,
                  ScreenCommands{nullptr, [this] { CopyAll(); }, [this] { CopySelection(); }});
}

void ComparisonScreen::formLoad() {
  try {
    p_.state->ChartMode = 'A';
    p_.state->BaseRecord = 1;
    const int cols = static_cast<int>(p_.columns.size());
    for (int c = 1; c < cols; ++c) grid_->setTextMatrix(0, c, p_.columns[static_cast<std::size_t>(c)].heading);
    for (int r = 1; r <= 10; ++r) grid_->setTextMatrix(r, 0, rowLabel(r));
    for (int c = 0; c < cols; ++c) grid_->setColWidthTwips(c, p_.columns[static_cast<std::size_t>(c)].width);

    // The design state: Option1 chosen and green, the first mode yellow, the legend shown, the
    // scale captions empty, the bar numbers hidden and the bars flat.
    options_[0]->setChecked(true);
    for (std::size_t k = 0; k < 10; ++k) setOptionColour(options_[k], k == 0 ? kGreen : kButtonFace);
    for (std::size_t m = 0; m < 3; ++m) modeButtons_[m]->setBackColor(m == 0 ? kYellow : kButtonFace);
    for (platform::Label* l : legend_) l->show();
    for (std::size_t i = 0; i < 10; ++i) {
      barNumbers_[i]->hide();
      setBar(static_cast<int>(i), {static_cast<float>(p_.chartBaseline), 0.0f, false}, false);
    }
  } catch (const kinrido::RuntimeError& e) {
    platform::showErrorBox(e.number(), kErrorTitle);
  }
}

void ComparisonScreen::formActivate() {
  ComparisonRebuild();
}

void ComparisonScreen::formKeyDown(int keyCode, int) {
  switch (keyCode) {
    case platform::key::kF6: setChartMode('A'); return;
    case platform::key::kF7: setChartMode('B'); return;
    case platform::key::kF8: setChartMode('C'); return;
    default: commandKey(*this, keyCode); return;
  }
}

void ComparisonScreen::formKeyPress(int ascii) {
  try {
    for (QRadioButton* option : options_) setOptionColour(option, kButtonFace);
    if (ascii >= '0' && ascii <= '9') {
      const int k = ascii == '0' ? 10 : ascii - '0';
      options_[static_cast<std::size_t>(k - 1)]->setChecked(true);
      chooseBase(k);
    }
    ComparisonRebuild();
  } catch (const kinrido::RuntimeError& e) {
    platform::showErrorBox(e.number(), kErrorTitle);
  }
}

void ComparisonScreen::chooseBase(int k) {
  p_.state->BaseRecord = k;
  for (int i = 1; i <= 10; ++i)
    setOptionColour(options_[static_cast<std::size_t>(i - 1)], i == k ? kGreen : kButtonFace);
  ComparisonRebuild();
}

void ComparisonScreen::setChartMode(char mode) {
  p_.state->ChartMode = mode;
  ComparisonRebuild();
}

void ComparisonScreen::ComparisonRebuild() {
  try {
    rebuild();
  } catch (const kinrido::RuntimeError& e) {
    platform::showErrorBox(e.number(), kErrorTitle);
  }
}

void ComparisonScreen::writeCell(int row, int col, const QString& text) {
  // Written through the current cell, which stays on the last cell written.
  grid_->setRow(row);
  grid_->setCol(col);
  grid_->setText(text);
}

void ComparisonScreen::rebuild() {
  ComparisonState& s = *p_.state;
  const int cols = static_cast<int>(p_.columns.size());
  const float baseline = static_cast<float>(p_.chartBaseline);

  // 1. Empty rows, hidden bar numbers, flat bars.
  for (int i = 1; i <= 10; ++i) {
    for (int c = 1; c < cols; ++c) writeCell(i, c, QString());
    barNumbers_[static_cast<std::size_t>(i - 1)]->hide();
    setBar(i - 1, {baseline, 0.0f, false}, false);
  }

  // 2. Nothing recorded: the captions, legend and colours keep what they showed.
  const int count = p_.recordCount();
  if (count <= 0) return;
  if (count > 10) throw kinrido::RuntimeError(kinrido::kSubscriptOutOfRange);

  // 3. Each record: its own work, the comparison with the base, its row.
  const int k = s.BaseRecord;
  const kinrido::SlotValues v = p_.comparedValue();
  for (int i = 1; i <= count; ++i) {
    if (p_.beforeComparison) p_.beforeComparison(i);
    if (count >= k) {
      const auto slot = static_cast<std::size_t>(i);
      const double base = v[static_cast<std::size_t>(k)];
      s.comparison.CompareYen[slot] = kinrido::yenDifference(v[slot], base);
      s.comparison.ComparePercent[slot] = kinrido::percentOfBase(v[slot], base);
    }
    for (int c = 1; c < cols; ++c) writeCell(i, c, p_.columns[static_cast<std::size_t>(c)].content(i));
  }

  // 4. and 5. Red bars; the current mode's button yellow.
  for (int m = 0; m < 3; ++m)
    modeButtons_[static_cast<std::size_t>(m)]->setBackColor(s.ChartMode == 'A' + m ? kYellow : kButtonFace);

  // 6. Bar numbers of the records shown, the base's on green.
  for (int i = 1; i <= 10; ++i) {
    platform::Label* number = barNumbers_[static_cast<std::size_t>(i - 1)];
    if (i <= count) {
      number->setTransparent();
      number->show();
    } else {
      number->hide();
    }
  }
  if (k >= 1 && k <= 10) barNumbers_[static_cast<std::size_t>(k - 1)]->setBackColor(kGreen);

  // 7. The chart of the current mode: scale captions, legend, bars.
  const kinrido::Chart chart = kinrido::drawChart(s.ChartMode, v, s.comparison, p_.chartBaseline, p_.chartHeight);
  unitCaption_->setCaption(QString::fromUtf8(chart.Scale.Unit.data(), static_cast<qsizetype>(chart.Scale.Unit.size())));
  topValue_->setCaption(QString::fromStdString(chart.Scale.TopValue));
  middleValue_->setCaption(QString::fromStdString(chart.Scale.MiddleValue));
  for (platform::Label* l : legend_) l->setVisible(chart.Values.LegendShown);
  for (std::size_t i = 0; i < 10; ++i) setBar(static_cast<int>(i), chart.Bars[i], chart.Bars[i].Minus);
}

void ComparisonScreen::setBar(int index, const kinrido::ChartBar& bar, bool minusColour) {
  const auto i = static_cast<std::size_t>(index);
  bars_[i] = bar;
  platform::Shape* shape = barShapes_[i];
  shape->setFill(minusColour ? kLightBlue : kRed);
  // The screen's unit to pixels; top and foot are rounded so bars of one height line up.
  const double top = bar.Top * p_.verticalUnit / platform::kTwipsPerPixel;
  const double foot = (static_cast<double>(bar.Top) + bar.Height) * p_.verticalUnit / platform::kTwipsPerPixel;
  const int topPx = static_cast<int>(std::lround(top));
  const int footPx = static_cast<int>(std::lround(foot));
  shape->setGeometry(shape->x(), topPx, shape->width(), std::max(0, footPx - topPx));
}

void ComparisonScreen::CopyAll() {
  frames::copyAll(*grid_, p_.copyWidth, p_.lastRow, static_cast<int>(p_.columns.size()) - 1);
}

void ComparisonScreen::CopySelection() { frames::copySelection(*grid_); }

}  // namespace frames
