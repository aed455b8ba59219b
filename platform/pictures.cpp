/*
 * Draws the program's toolbar and window pictures in code instead of loading images. Each picture
 * is painted on a 32-unit square that render scales to the requested device size; calculator
 * pictures come from a table of tile colours and initials, the rest from their own routines chosen
 * in draw. toolPicture wraps a picture in an icon engine whose size requests all end in
 * toolPixmap, which renders each picture, ratio and size once and keeps it in a cache that is
 * never emptied. toolPicturesDrawn reports how many renders happened.
 */
#include "platform/pictures.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/twips.h"

namespace platform {

namespace {

// Every picture is drawn on a 32 x 32 square, scaled to the size asked for.
constexpr qreal kUnit = 32;

// One calculator's picture: a rounded tile in its colour with one white character on it.
struct Calculator {
  ToolPicture picture;
  std::uint32_t tile;  // &H00BBGGRR, as the main menu's entries
  const char16_t* initial;
};

const Calculator kCalculators[] = {
    {ToolPicture::Deposit, 0x00C08000, u"預"}, {ToolPicture::Loan, 0x000060C0, u"ロ"},
    {ToolPicture::Stock, 0x00008000, u"株"},   {ToolPicture::Pension, 0x00800080, u"年"},
    {ToolPicture::Savings, 0x00808000, u"積"}, {ToolPicture::Housing, 0x00004080, u"住"},
};

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kPrinterBody(110, 118, 130);

// The pixel size is rounded and kept at least 1, so tiny renders still get a valid font.
QFont pictureFont(qreal pixels, bool bold) {
  QFont f(QStringLiteral("IPAGothic"));
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  f.setBold(bold);
  return f;
}

void tile(QPainter& p, const QColor& colour) {
  p.setPen(QPen(colour.darker(140), 1.2));
  p.setBrush(colour);
  // Inset by 1.5 units so the 1.2-unit outline stays inside the square.
  p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
}

// A character centred in the square; `pixelsPerUnit` keeps the font at whole device pixels.
void centredText(QPainter& p, const QString& text, qreal size, const QColor& colour, bool bold,
                 const QRectF& box = QRectF(0, 0, kUnit, kUnit)) {
  // m11 is device pixels per unit; render scales both axes equally, so one factor serves.
  const qreal scale = p.worldTransform().m11();
  p.save();
  // Without the transform the font size is set in whole device pixels rather than scaled after
  // rounding: size 20 at 0.75 pixels per unit becomes a 15-pixel font.
  p.resetTransform();
  p.setFont(pictureFont(size * scale, bold));
  p.setPen(colour);
  // The box is mapped to device pixels by hand, since the transform is off.
  const QRectF r(box.x() * scale, box.y() * scale, box.width() * scale, box.height() * scale);
  p.drawText(r, Qt::AlignCenter, text);
  p.restore();
}

void disc(QPainter& p, const QColor& colour) {
  p.setPen(QPen(colour.darker(140), 1.2));
  p.setBrush(colour);
  p.drawEllipse(QRectF(2, 2, 28, 28));
}

void sheet(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(kPaper);
  p.drawRect(r);
}

void printer(QPainter& p, bool table) {
  // The sheet coming out at the top, the body, the tray slot.
  sheet(p, QRectF(8, 2.5, 16, 14));
  // The table picture rules blue grid lines on the sheet; the other draws a small blue page with a
  // grey header band.
  p.setPen(QPen(table ? QColor(0, 90, 170) : kInk, 1));
  if (table) {
    for (qreal y = 6; y <= 14; y += 4) p.drawLine(QPointF(10, y), QPointF(22, y));
    p.drawLine(QPointF(14, 4.5), QPointF(14, 15));
    p.drawLine(QPointF(18, 4.5), QPointF(18, 15));
  } else {
    p.setBrush(QColor(0, 128, 192));
    p.drawRect(QRectF(10.5, 5, 11, 8));
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(10.5, 5, 11, 2));
  }
  p.setPen(QPen(kInk.darker(120), 1.2));
  p.setBrush(kPrinterBody);
  // The body is painted after the top sheet and covers its lower edge; the last sheet then lies
  // over the tray slot.
  p.drawRoundedRect(QRectF(2, 13, 28, 12), 2.5, 2.5);
  p.setBrush(QColor(60, 64, 70));
  p.drawRect(QRectF(7, 21, 18, 3));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 220, 90));
  p.drawEllipse(QRectF(24, 16, 3, 3));
  sheet(p, QRectF(9, 24, 14, 5.5));
}

void copies(QPainter& p, bool selection) {
  sheet(p, QRectF(3, 3, 17, 21));
  sheet(p, QRectF(12, 8, 17, 21));
  p.setPen(QPen(kInk, 1));
  for (qreal y = 13; y <= 25; y += 3) p.drawLine(QPointF(15, y), QPointF(26, y));
  // Only the selection variant marks part of the front sheet with a translucent blue box.
  if (selection) {
    p.setPen(QPen(QColor(0, 90, 200), 1.2));
    p.setBrush(QColor(60, 140, 255, 150));
    p.drawRect(QRectF(14, 15.5, 9, 7));
  }
}

void gear(QPainter& p) {
  const QColor steel(90, 100, 115);
  QPainterPath path;
  const QPointF c(16, 16);
  const int teeth = 8;
  for (int i = 0; i < teeth * 2; ++i) {
    // Each tooth: outer radius on its two corners, inner radius between teeth.
    const qreal a0 = (i - 0.5) * M_PI / teeth, a1 = (i + 0.5) * M_PI / teeth;
    const qreal r = (i % 2 == 0) ? 14.5 : 10.5;
    const QPointF p0 = c + QPointF(r * std::cos(a0), r * std::sin(a0));
    const QPointF p1 = c + QPointF(r * std::cos(a1), r * std::sin(a1));
    if (i == 0) path.moveTo(p0);
    else path.lineTo(p0);
    path.lineTo(p1);
  }
  path.closeSubpath();
  // Under the odd-even rule the 4.5-unit circle is left unfilled, a hole in the hub.
  path.addEllipse(c, 4.5, 4.5);
  path.setFillRule(Qt::OddEvenFill);
  p.setPen(QPen(steel.darker(150), 1));
  p.setBrush(steel);
  p.drawPath(path);
}

void mainMenu(QPainter& p) {
  p.setPen(QPen(QColor(0, 80, 80), 1.2));
  p.setBrush(QColor(0, 128, 128));
  p.drawRoundedRect(QRectF(2, 3, 28, 26), 3, 3);
  p.setBrush(QColor(230, 230, 230));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(5, 7, 22, 19));
  const QColor dots[] = {QColor(0, 128, 192), QColor(192, 96, 0), QColor(0, 128, 0), QColor(128, 0, 128)};
  for (int i = 0; i < 4; ++i) {
    // Four rows 4.3 units apart from 8.5, each a coloured square and a dark bar.
    const qreal y = 8.5 + i * 4.3;
    p.setBrush(dots[i]);
    p.drawRect(QRectF(7, y, 3.2, 3.2));
    p.setBrush(kInk);
    p.drawRect(QRectF(12, y + 0.9, 13, 1.5));
  }
}

void endPicture(QPainter& p) {
  disc(p, QColor(200, 40, 40));
  p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(11, 11), QPointF(21, 21));
  p.drawLine(QPointF(21, 11), QPointF(11, 21));
}

void back(QPainter& p) {
  disc(p, QColor(40, 150, 60));
  QPainterPath arrow;
  arrow.moveTo(7, 16);
  arrow.lineTo(15, 8.5);
  arrow.lineTo(15, 12.5);
  arrow.lineTo(24, 12.5);
  arrow.lineTo(24, 19.5);
  arrow.lineTo(15, 19.5);
  arrow.lineTo(15, 23.5);
  arrow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(arrow);
}

// A gold coin with a yen sign, over a second coin. Drawn with lines, not a font: the window icon
// is made while the first window opens.
void program(QPainter& p) {
  const QColor gold(230, 180, 30), rim(170, 120, 10), ink(110, 60, 0);
  p.setPen(QPen(rim, 1.2));
  p.setBrush(gold.darker(115));
  p.drawEllipse(QRectF(6, 8, 24, 22));
  p.setBrush(gold);
  p.drawEllipse(QRectF(2, 2, 25, 25));
  p.setPen(QPen(rim, 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(4.5, 4.5, 20, 20));
  p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The yen sign's two arms meet at fork, the stem drops from it, and the two bars cross the stem.
  const QPointF fork(14.5, 14.5);
  p.drawLine(QPointF(9.5, 8), fork);
  p.drawLine(QPointF(19.5, 8), fork);
  p.drawLine(fork, QPointF(14.5, 22));
  p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(10.5, 15.5), QPointF(18.5, 15.5));
  p.drawLine(QPointF(10.5, 19), QPointF(18.5, 19));
}

void draw(QPainter& p, ToolPicture picture, qreal ratio) {
  // Calculators are matched through the table first; other pictures go to the switch, and one not
  // listed there draws nothing.
  for (const Calculator& c : kCalculators) {
    if (c.picture != picture) continue;
    tile(p, colorFromBgr(c.tile));
    // The initial fills a toolbar's small tile; on a larger one it takes the main menu captions'
    // 16 pixels, whose glyphs are then drawn once for both.
    const qreal side = p.worldTransform().m11() * kUnit / ratio;  // in pixels of the window
    // side works out to the picture's size in window pixels. At 48, the size is 16·32/48 ≈ 10.7
    // units, which centredText turns back into 16 window pixels; below 30, e.g. a 24-pixel tile,
    // the fixed 20 units give 15.
    centredText(p, QString::fromUtf16(c.initial), side >= 30 ? 16 * kUnit / side : 20, Qt::white, true);
    return;
  }
  switch (picture) {
    case ToolPicture::MainMenu: mainMenu(p); return;
    case ToolPicture::Settings: gear(p); return;
    case ToolPicture::Help:
      disc(p, QColor(30, 100, 200));
      centredText(p, QStringLiteral("?"), 22, Qt::white, true);
      return;
    case ToolPicture::ScreenPrint: printer(p, false); return;
    case ToolPicture::TablePrint: printer(p, true); return;
    case ToolPicture::CopyAll: copies(p, false); return;
    case ToolPicture::CopySelection: copies(p, true); return;
    case ToolPicture::End: endPicture(p); return;
    case ToolPicture::Version:
      disc(p, QColor(30, 100, 200));
      centredText(p, QStringLiteral("i"), 21, Qt::white, true);
      return;
    case ToolPicture::Back: back(p); return;
    case ToolPicture::Program: program(p); return;
    default: return;
  }
}

// Counts every render, so toolPicturesDrawn shows how often the cache missed.
int drawnCount = 0;

QPixmap render(ToolPicture picture, int devicePixels, qreal ratio) {
  QPixmap pixmap(devicePixels, devicePixels);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // From here one unit is devicePixels/32 device pixels, e.g. 0.75 for a 24-pixel picture.
  p.scale(devicePixels / kUnit, devicePixels / kUnit);
  draw(p, picture, ratio);
  ++drawnCount;
  return pixmap;
}

class PictureEngine : public QIconEngine {
 public:
  explicit PictureEngine(ToolPicture picture) : picture_(picture) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // A painter without a device is treated as ratio 1.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // The rect is in logical pixels; multiplying by the ratio asks for device pixels, e.g. 16 at
    // ratio 2 gives 32, which scaledPixmap divides back to a side of 16.
    painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  // `size` is in device pixels already.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
    if (scale <= 0) scale = 1.0;
    // Non-square requests use the smaller side, as actualSize reports.
    return toolPixmap(picture_, static_cast<int>(std::lround(std::min(size.width(), size.height()) / scale)), scale);
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return QSize(side, side);
  }
  // One size for the window manager's icon: any other is drawn when asked for.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(32, 32)}; }
  // A clone carries only the picture; pixmaps live in toolPixmap's shared cache.
  QIconEngine* clone() const override { return new PictureEngine(picture_); }
  QString key() const override { return QStringLiteral("KinridoPicture"); }

 private:
  ToolPicture picture_;
};

}  // namespace

// QIcon takes ownership of the engine it is given.
QIcon toolPicture(ToolPicture picture) { return QIcon(new PictureEngine(picture)); }

QPixmap toolPixmap(ToolPicture picture, int side, qreal ratio) {
  static QHash<quint64, QPixmap> cache;
  if (side <= 0) return {};
  if (ratio <= 0) ratio = 1.0;
  const int devicePixels = static_cast<int>(std::lround(side * ratio));
  // Picture, ratio in hundredths and device size are packed into one key: side 16 at ratio 1.5
  // stores 150 and 24. Ratios that round to the same hundredth share pixmaps.
  const quint64 key = (quint64(picture) << 40) | (quint64(std::lround(ratio * 100)) << 20) | quint64(devicePixels);
  auto it = cache.find(key);
  if (it == cache.end()) {
    QPixmap pixmap = render(picture, devicePixels, ratio);
    // With the ratio set, a 24-device-pixel pixmap lays out at 16 logical pixels.
    pixmap.setDevicePixelRatio(ratio);
    it = cache.insert(key, pixmap);
  }
  return *it;  // shared, not copied
}

int toolPicturesDrawn() { return drawnCount; }

}  // namespace platform
