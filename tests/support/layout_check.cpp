#include "support/layout_check.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QFontMetricsF>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/twips.h"
#include "platform/window.h"

namespace {

constexpr qreal kSlack = 0.5;  // pixels of rounding forgiven

QString where(const platform::Window& window, const QWidget* w) {
  return window.formName() + QLatin1Char('.') + w->objectName();
}

// The ink of one line of text placed in `room` as Qt places it: its advance aligned left, right
// or centred (overflowing both sides when wider), then the glyphs' own extent within it, so that
// blanks and the side bearings of full-width brackets take no room.
struct Ink {
  qreal left, right;
};
Ink inkOf(const QFont& font, const QString& line, Qt::Alignment align, qreal roomLeft, qreal roomWidth) {
  const QFontMetricsF fm(font);
  const qreal advance = fm.horizontalAdvance(line);
  qreal start = roomLeft;
  if (align & Qt::AlignRight) start = roomLeft + roomWidth - advance;
  else if (align & Qt::AlignHCenter) start = roomLeft + (roomWidth - advance) / 2;
  // Leading blanks move the ink on; trailing ones take no room.
  qsizetype lead = 0;
  while (lead < line.size() && line[lead].isSpace()) ++lead;
  const QString glyphs = line.mid(lead).trimmed();
  const qreal shift = fm.horizontalAdvance(line.left(lead));
  const QRectF tight = fm.tightBoundingRect(glyphs);
  return {start + shift + tight.left(), start + shift + tight.right()};
}

// Whether every line's ink lies within the room; `widest` takes the widest ink.
bool inkFits(const QFont& font, const QString& text, Qt::Alignment align, qreal roomLeft, qreal roomWidth, Ink& widest) {
  bool fits = true;
  widest = {0, 0};
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (line.trimmed().isEmpty()) continue;
    const Ink ink = inkOf(font, line, align, roomLeft, roomWidth);
    if (ink.right - ink.left > widest.right - widest.left) widest = ink;
    fits = fits && ink.left >= roomLeft - kSlack && ink.right <= roomLeft + roomWidth + kSlack;
  }
  return fits;
}

bool isNumber(const QString& text) {
  static const QRegularExpression number(
      QStringLiteral("^[\\s\\x{3000}]*[-+]?[0-9０-９,，.．\\s]*[0-9０-９][0-9０-９,，.．]*\\s*$"));
  return number.match(text).hasMatch();
}

// Whether a sibling drawn above a caption hides what lies under it.
bool covers(const QWidget* above) {
  if (above->testAttribute(Qt::WA_TransparentForMouseEvents)) return false;  // lines over fields
  if (const auto* label = qobject_cast<const QLabel*>(above)) {
    const bool border = label->frameShape() != QFrame::NoFrame ||
                        std::any_of(label->children().begin(), label->children().end(), [](const QObject* o) {
                          const auto* f = qobject_cast<const QFrame*>(o);
                          return f && f->isVisibleTo(f->parentWidget());
                        });
    return label->autoFillBackground() || border || !label->text().isEmpty();
  }
  return true;
}

// The caption's ink box, in the control's coordinates, must not meet a visible sibling created
// after the control (drawn over it), nor a control other than a panel beneath it (a colour box,
// a field).
void checkCovered(const platform::Window& window, const QWidget* w, QRectF text, QStringList& faults) {
  const QWidget* parent = w->parentWidget();
  if (!parent) return;
  text.translate(w->pos());
  const QObjectList& siblings = parent->children();
  const qsizetype self = siblings.indexOf(const_cast<QWidget*>(w));
  for (qsizetype i = 0; i < siblings.size(); ++i) {
    const auto* other = qobject_cast<const QWidget*>(siblings[i]);
    if (!other || i == self || other->objectName().isEmpty() || !other->isVisibleTo(&window) || !covers(other))
      continue;
    const bool above = i > self;
    if (!above && !qobject_cast<const QLabel*>(other) && !qobject_cast<const QAbstractButton*>(other)) continue;
    const QRectF meet = text.intersected(QRectF(other->geometry()));
    if (meet.width() >= 1 && meet.height() >= 1)
      faults << QStringLiteral("%1 caption %2 %3 (%4 x %5 px)")
                    .arg(where(window, w), above ? QStringLiteral("under") : QStringLiteral("over"), other->objectName())
                    .arg(meet.width())
                    .arg(meet.height());
  }
}

void checkLabel(const platform::Window& window, const QLabel* label, QStringList& faults) {
  const QString text = label->text();
  if (text.trimmed().isEmpty() || label->wordWrap() || isNumber(text)) return;
  if (const auto* own = qobject_cast<const platform::Label*>(label); own && own->hasDigitMarks()) return;
  const int m = label->margin();
  QRect inside = label->contentsRect().adjusted(m, m, -m, -m);
  if (label->indent() > 0) {
    if (label->alignment() & Qt::AlignLeft) inside.setLeft(inside.left() + label->indent());
    if (label->alignment() & Qt::AlignRight) inside.setRight(inside.right() - label->indent());
  }
  Ink ink{};
  if (!inkFits(label->font(), text, label->alignment(), inside.left(), inside.width(), ink))
    faults << QStringLiteral("%1 caption \"%2\" drawn from %3 to %4 px in %5 to %6 px")
                  .arg(where(window, label), text)
                  .arg(ink.left)
                  .arg(ink.right)
                  .arg(inside.left())
                  .arg(inside.left() + inside.width());
  // Vertically: the font's box, as the label centres it.
  const qreal height = QFontMetricsF(label->font()).height() * static_cast<qreal>(text.count(QLatin1Char('\n')) + 1);
  const QRect box = QStyle::alignedRect(label->layoutDirection(), label->alignment() & Qt::AlignVertical_Mask,
                                        QSize(inside.width(), static_cast<int>(height)), inside);
  checkCovered(window, label,
               QRectF(QPointF(std::max<qreal>(ink.left, inside.left()), box.top()),
                      QPointF(std::min<qreal>(ink.right, inside.left() + inside.width()), box.bottom() + 1))
                   .intersected(QRectF(inside)),
               faults);
}

void checkButton(const platform::Window& window, const QAbstractButton* button, QStringList& faults) {
  // The mnemonic's marker is not drawn.
  QString text = button->text();
  text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
  if (text.trimmed().isEmpty()) return;
  if (qobject_cast<const platform::KitButton*>(button)) {
    // Inside the face's two edge lines on each side; wrapped between characters, as the button
    // paints it, when a line is too wide and the lines fit its height.
    const QRect face = button->rect().adjusted(2, 2, -2, -2);
    const QRect paint = button->rect().adjusted(3, 2, -3, -2);
    const QFontMetricsF fm(button->font());
    QRectF used = fm.boundingRect(QRectF(paint), Qt::AlignCenter, text);
    Ink ink{};
    bool fits = inkFits(button->font(), text, Qt::AlignHCenter, paint.left(), paint.width(), ink) ||
                (ink.left >= face.left() - kSlack && ink.right <= face.right() + 1 + kSlack);
    if (fm.horizontalAdvance(text) > paint.width()) {
      const QRectF wrapped = fm.boundingRect(QRectF(paint), Qt::AlignCenter | Qt::TextWrapAnywhere, text);
      if (wrapped.height() <= paint.height()) {
        used = wrapped;
        fits = wrapped.width() <= paint.width() + kSlack;
      }
    }
    fits = fits && used.height() <= face.height() + kSlack;
    if (!fits)
      faults << QStringLiteral("%1 caption \"%2\" needs %3 x %4 px in %5 x %6 px")
                    .arg(where(window, button), text)
                    .arg(std::max(used.width(), ink.right - ink.left))
                    .arg(used.height())
                    .arg(face.width())
                    .arg(face.height());
    checkCovered(window, button, used.intersected(QRectF(face)), faults);
    return;
  }
  if (button->sizeHint().width() > button->width())
    faults << QStringLiteral("%1 caption \"%2\" needs %3 px in %4 px")
                  .arg(where(window, button), text)
                  .arg(button->sizeHint().width())
                  .arg(button->width());
}

// A spin box's text within its edit line, which keeps 2 pixels on each side.
void checkSpinBox(const platform::Window& window, const QAbstractSpinBox* box, QStringList& faults) {
  const QLineEdit* edit = box->findChild<QLineEdit*>();
  if (!edit || edit->text().trimmed().isEmpty()) return;
  const QRect room = edit->contentsRect().adjusted(2, 0, -2, 0);
  Ink ink{};
  if (!inkFits(edit->font(), edit->text(), Qt::AlignLeft, room.left(), room.width(), ink))
    faults << QStringLiteral("%1 text \"%2\" drawn from %3 to %4 px in %5 to %6 px")
                  .arg(where(window, box), edit->text())
                  .arg(ink.left)
                  .arg(ink.right)
                  .arg(room.left())
                  .arg(room.left() + room.width());
}

Qt::Alignment headingAlignment(const platform::Grid* grid, int row, int col, const QString& text) {
  switch (grid->cellAlignment(row, col)) {
    case platform::Grid::Align::Left: return Qt::AlignLeft;
    case platform::Grid::Align::Centre: return Qt::AlignHCenter;
    case platform::Grid::Align::Right: return Qt::AlignRight;
    case platform::Grid::Align::General: break;
  }
  return isNumber(text) ? Qt::AlignRight : Qt::AlignLeft;
}

void checkGrid(const platform::Window& window, const platform::Grid* grid, bool squeezed, QStringList& faults) {
  int total = 0;
  for (int c = 0; c < grid->cols(); ++c) {
    const int pixels = platform::twipsToPixels(grid->colWidthTwips(c));
    total += pixels;
    if (pixels <= 0) continue;
    for (int r = 0; r < grid->fixedRows(); ++r) {
      const QString heading = grid->textMatrix(r, c);
      if (heading.trimmed().isEmpty()) continue;
      QFont font = grid->font();
      font.setPointSizeF(grid->fittedHeadingPoints(c));
      if (squeezed && font.pointSizeF() <= platform::kSmallestHeadingPoints + 1e-9) continue;
      // The cell's line takes its last pixel; the text keeps 2 pixels from each side.
      const qreal room = pixels - 1 - 2 * 2;
      Ink ink{};
      if (!inkFits(font, heading, headingAlignment(grid, r, c, heading), 2, room, ink))
        faults << QStringLiteral("%1 heading %2 \"%3\" drawn from %4 to %5 px in 2 to %6 px")
                      .arg(where(window, grid))
                      .arg(c)
                      .arg(heading)
                      .arg(ink.left)
                      .arg(ink.right)
                      .arg(2 + room);
    }
  }
  // Columns that fit the grid's width show no sideways scroll bar, whether the vertical one shows
  // or not.
  const QScrollBar* across = grid->horizontalScrollBar();
  if (across->isVisibleTo(&window) && total <= grid->width())
    faults << QStringLiteral("%1 scrolls sideways: columns %2 px, grid %3 px, inside %4 px")
                  .arg(where(window, grid))
                  .arg(total)
                  .arg(grid->width())
                  .arg(grid->viewport()->width());
}

}  // namespace

QStringList layoutFaults(const platform::Window& window, bool squeezed) {
  QStringList faults;
  for (const QWidget* w : window.client()->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisibleTo(&window))
      continue;
    if (const auto* grid = qobject_cast<const platform::Grid*>(w)) checkGrid(window, grid, squeezed, faults);
    else if (const auto* label = qobject_cast<const QLabel*>(w)) checkLabel(window, label, faults);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) checkButton(window, button, faults);
    else if (const auto* box = qobject_cast<const QAbstractSpinBox*>(w)) checkSpinBox(window, box, faults);
  }
  return faults;
}
