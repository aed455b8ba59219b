/*
 * Creates the comparison chart's controls on a window once and keeps pointers to the bars,
 * numbers, mode buttons, legend and scale captions. Later calls only restyle, show, hide or resize
 * those controls. draw takes the scale captions, legend visibility and bars from core's drawChart.
 * setBar stores each bar and converts its top and height from the screen's vertical unit into
 * pixels. A bar keeps its left and width from construction; only its top, height and fill change.
 */
#include "frames/BarChart.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "platform/controls.h"
#include "platform/twips.h"
#include "platform/window.h"

namespace frames {

namespace {

using platform::colors::kBlack;
using platform::colors::kButtonFace;
using platform::colors::kGreen;
using platform::colors::kRed;
using platform::colors::kYellow;
// Fill for minus bars and the minus swatch, given in the same BGR form as the platform colours.
constexpr std::uint32_t kLightBlue = 0x00FF8080;
constexpr std::uint32_t kTenthLine = platform::colors::kCyan;
constexpr std::uint32_t kPanel = platform::colors::kWhite;

// A horizontal or vertical chart line, solid or dotted.
class ChartLine : public QWidget {
 public:
  // Mouse events pass through the line, so it never takes clicks from the controls beneath it.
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
    // The orientation follows the shape: a line at least as wide as it is tall draws along its top
    // edge, and any other line draws down its left edge.
    if (width() >= height()) painter.drawLine(0, 0, width() - 1, 0);
    else painter.drawLine(0, 0, 0, height() - 1);
  }

 private:
  QColor colour_;
  bool dotted_;
};

}  // namespace

BarChart::BarChart(platform::Window& window, ChartParameters parameters, std::function<void(kinrido::ChartMode mode)> chooseMode)
    : p_(std::move(parameters)) {
  const ChartLayout& l = p_.layout;
  window.add(new platform::Shape(QStringLiteral("Shape2"), kPanel), l.panel.left, l.panel.top, l.panel.width,
             l.panel.height);
  // Every line is 15 twips thick; because this one is taller than it is wide, paintEvent draws it
  // vertically.
  window.add(new ChartLine(QStringLiteral("Line1"), kBlack, false), l.axisX, l.axisTop, 15, l.axisBottom - l.axisTop);
  const int lineWidth = l.lineRight - l.lineLeft;
  window.add(new ChartLine(QStringLiteral("Line2(0)"), kBlack, false), l.lineLeft, l.baseLineY, lineWidth, 15);
  window.add(new ChartLine(QStringLiteral("Line2(1)"), kBlack, true), l.lineLeft, l.middleLineY, lineWidth, 15);
  window.add(new ChartLine(QStringLiteral("Line2(2)"), kBlack, true), l.lineLeft, l.topLineY, lineWidth, 15);
  // The tenth lines are numbered after the three black lines, so element 0 becomes Line2(3).
  for (std::size_t i = 0; i < l.tenthLineYs.size(); ++i)
    window.add(new ChartLine(QStringLiteral("Line2(%1)").arg(i + 3), kTenthLine, true), l.lineLeft, l.tenthLineYs[i],
               lineWidth, 15);

  for (std::size_t i = 0; i < 10; ++i) {
    // Each bar starts at top 0 with height 0; setBar later sets its real top and height.
    barShapes_[i] = window.add(new platform::Shape(QStringLiteral("Shape1(%1)").arg(i), kRed), l.barLefts[i], 0,
                               l.barWidth, 0);
    auto* number = window.add(new platform::Label(QStringLiteral("Label3(%1)").arg(i), QString::number(i + 1)),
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
    // With r.height 180 and lineTwips 240, the label is 240 tall. An upward caption then starts at
    // r.top - 60, so its bottom stays where it was.
    const int height = std::max(r.height, lineTwips);
    auto* label = window.add(new platform::Label(QString::fromLatin1(name)), r.left,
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
    auto* button = window.add(new platform::KitButton(QStringLiteral("xCmdBtn%1").arg(m + 1), p_.modeCaptions[m]),
                              l.modeLeft, l.modeTops[m], l.modeWidth, l.modeHeight);
    const auto mode = static_cast<kinrido::ChartMode>(m);
    // Each lambda captures its own mode. The button does not recolour itself; the screen's
    // callback decides, normally through showMode. Using the button as the connection context ends
    // the connection when the button goes.
    QObject::connect(button, &QPushButton::clicked, button, [chooseMode, mode] { chooseMode(mode); });
    modeButtons_[m] = button;
  }

  // Index order: 0 is the minus swatch, 1 the plus swatch, 2 the plus text and 3 the minus text.
  // reset and draw show or hide all four together.
  legend_[1] = window.add(new platform::Label(QStringLiteral("Label8(1)")), l.plusSwatch[0], l.plusSwatch[1], 375, 195);
  legend_[1]->setBackColor(kRed);
  legend_[0] = window.add(new platform::Label(QStringLiteral("Label8(0)")), l.minusSwatch[0], l.minusSwatch[1], 375, 195);
  legend_[0]->setBackColor(kLightBlue);
  legend_[2] = window.add(new platform::Label(QStringLiteral("Label8(2)"), QStringLiteral("ﾌﾟﾗｽ")), l.plusText[0],
                          l.plusText[1], 600, 210);
  legend_[3] = window.add(new platform::Label(QStringLiteral("Label8(3)"), QStringLiteral("ﾏｲﾅｽ")), l.minusText[0],
                          l.minusText[1], 600, 210);
}

void BarChart::reset() {
  showMode(kinrido::ChartMode::ComparedValue);
  for (platform::Label* l : legend_) l->show();
  clear();
}

void BarChart::clear() {
  // A flattened bar has zero height at the baseline, and Minus false gives it the red fill.
  const float baseline = static_cast<float>(p_.baseline);
  for (std::size_t i = 0; i < 10; ++i) {
    barNumbers_[i]->hide();
    setBar(i, {baseline, 0.0f, false});
  }
}

void BarChart::showMode(kinrido::ChartMode mode) {
  for (std::size_t m = 0; m < 3; ++m)
    modeButtons_[m]->setBackColor(mode == static_cast<kinrido::ChartMode>(m) ? kYellow : kButtonFace);
}

void BarChart::showNumbers(int count, int base) {
  for (int i = 1; i <= 10; ++i) {
    platform::Label* number = barNumbers_[static_cast<std::size_t>(i - 1)];
    if (i <= count) {
      number->setTransparent();
      number->show();
    } else {
      number->hide();
    }
  }
  // A base outside 1 to 10 colours nothing. A base above count is coloured green but stays hidden.
  if (base >= 1 && base <= 10) barNumbers_[static_cast<std::size_t>(base - 1)]->setBackColor(kGreen);
}

void BarChart::draw(kinrido::ChartMode mode, const kinrido::SlotValues& values, const kinrido::Comparison& comparison) {
  const kinrido::Chart chart = kinrido::drawChart(mode, values, comparison, p_.baseline, p_.height);
  unitCaption_->setCaption(QString::fromUtf8(chart.Scale.Unit.data(), static_cast<qsizetype>(chart.Scale.Unit.size())));
  topValue_->setCaption(QString::fromStdString(chart.Scale.TopValue));
  middleValue_->setCaption(QString::fromStdString(chart.Scale.MiddleValue));
  // legendAlwaysShown overrides the chart's own choice in every mode.
  for (platform::Label* l : legend_) l->setVisible(p_.legendAlwaysShown || chart.Values.LegendShown);
  // chart.Bars holds ten bars, indexed from 0 like the controls.
  for (std::size_t i = 0; i < 10; ++i) setBar(i, chart.Bars[i]);
}

void BarChart::setBar(std::size_t i, const kinrido::ChartBar& bar) {
  bars_[i] = bar;
  platform::Shape* shape = barShapes_[i];
  shape->setFill(bar.Minus ? kLightBlue : kRed);
  // The screen's unit to pixels; top and foot are rounded so bars of one height line up.
  const double top = bar.Top * p_.verticalUnit / platform::kTwipsPerPixel;
  const double foot = (static_cast<double>(bar.Top) + bar.Height) * p_.verticalUnit / platform::kTwipsPerPixel;
  const int topPx = static_cast<int>(std::lround(top));
  const int footPx = static_cast<int>(std::lround(foot));
  // Deriving height from the two rounded edges keeps equal feet aligned. The max keeps the height
  // at zero or above.
  shape->setGeometry(shape->x(), topPx, shape->width(), std::max(0, footPx - topPx));
}

}  // namespace frames
