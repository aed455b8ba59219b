// The controls the screens are built of: kit buttons (`xCmdBtn`, also used for plain command
// buttons), labels (`xLabel` and plain labels), lines, filled shapes and picture boxes.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/textfit.h"

namespace platform {

// Fonts of the screens: the fixed-pitch gothic ("ＭＳ ゴシック") and the proportional one
// ("ＭＳ Ｐゴシック"), both from the pinned Japanese font.
QFont gothicFont(double points, bool bold = false);
QFont proportionalGothicFont(double points, bool bold = false);

// A button with a caption, a back colour, a click, and optional key-down and key-press
// handlers. A button with key handlers keeps every key it receives (Tab and Enter included) and
// hands it to them; this is how a screen's focus holder passes the keyboard to the screen.
class KitButton : public QPushButton {
  Q_OBJECT

 public:
  explicit KitButton(const QString& name, const QString& caption = QString(), QWidget* parent = nullptr);

  QString caption() const { return text(); }
  void setCaption(const QString& caption) { setText(caption); }
  void setBackColor(std::uint32_t bgr);
  std::uint32_t backColor() const { return backColor_; }

  std::function<void(int keyCode, int shift)> onKeyDown;
  std::function<void(int ascii)> onKeyPress;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::uint32_t backColor_;
};

// A label with a caption, back and fore colours, an optional border, and a click.
class Label : public QLabel {
  Q_OBJECT

 public:
  explicit Label(const QString& name, const QString& caption = QString(), QWidget* parent = nullptr);

  QString caption() const { return text(); }
  void setCaption(const QString& caption) { setText(caption); }
  void setBackColor(std::uint32_t bgr);
  std::uint32_t backColor() const { return backColor_; }
  void setForeColor(std::uint32_t bgr);
  void setTransparent();
  void setBorder(bool on);

  // Digits in fixed cells. A field or result with group lines over it, or with a digit ruler
  // above it, draws each character of its caption, from the right, centred in a cell of its
  // own: three cells between two lines and three after the last, as wide as the lines' groups
  // on average (a line's own pixels lie in no cell); without visible lines, one cell under each
  // caption of the ruler. The caption's text is unchanged; only where each character is drawn
  // depends on the marks. Between group lines a digit keeps a blank pixel to either side of its
  // cell: a font whose digits would fill their cells draws them horizontally condensed.
  void addGroupLine(QWidget* line);
  void addRulerMark(QWidget* caption);
  bool hasDigitMarks() const { return !groupLines_.empty() || !ruler_.empty(); }
  struct Cell {
    double left, right;  // pixels, in the label's coordinates
  };
  // The cells of the last `count` characters, rightmost first; empty when no mark is visible.
  std::vector<Cell> digitCells(int count) const;
  // How many cells lie wholly inside the label's border.
  int digitCellsThatFit() const;

  // How the caption is drawn: as it is (in its digit cells, if it has them), condensed, or, in a
  // box too narrow even for that, as an overflow mark or elided; the whole caption is then the
  // label's tooltip. A caption of more characters than its cells fit is drawn as one line.
  TextFit captionFit() const;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyStyle();
  // Whether the caption is one line of plain text, which the fit rule applies to.
  bool plainOneLine() const;
  // Where QLabel draws the caption, and the room a caption that does not fit there is fitted to.
  QRect asIsRect() const;
  QRect fitRoom() const;
  double markX(const QWidget* mark) const;
  // The font `caption` is drawn in, a character to each of `cells` (the narrowest decides):
  // the label's own, condensed where the cells lie between group lines and its characters' ink
  // would fill them.
  QFont cellFont(const std::vector<Cell>& cells, const QString& caption) const;
  std::uint32_t backColor_;
  std::uint32_t foreColor_ = 0;
  bool transparent_ = false;
  bool border_ = false;
  QFrame* borderBox_ = nullptr;
  std::vector<QPointer<QWidget>> groupLines_;
  std::vector<QPointer<QWidget>> ruler_;
  bool linesMuted_ = false;
};

// A straight line or a filled rectangle in one colour (lines, shapes, cursor bars).
class Shape : public QFrame {
  Q_OBJECT

 public:
  explicit Shape(const QString& name, std::uint32_t fill, QWidget* parent = nullptr);
  void setFill(std::uint32_t bgr);
  // A border of `pixels` width in `bgr` around the filled area (0: none).
  void setBorder(std::uint32_t bgr, int pixels);
  // An outline only, with a transparent inside.
  void setOutlineOnly(bool on);
  // A muted shape draws nothing: a group line steps aside while its field shows its caption as
  // one line across the cells.
  void setMuted(bool on);
  std::uint32_t fill() const { return fill_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void applyStyle();
  std::uint32_t fill_;
  std::uint32_t border_ = 0;
  int borderWidth_ = 0;
  bool outlineOnly_ = false;
  bool muted_ = false;
};

// A picture box showing an icon, with a click.
class Picture : public QLabel {
  Q_OBJECT

 public:
  explicit Picture(const QString& name, const QIcon& icon, QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QIcon icon_;
};

}  // namespace platform
