/*
 * Turns a table of ControlSpec rows into widgets on a window. create builds the widget for each
 * kind with its colours, and applyFont sets its face. buildControls then adds label pitch and
 * indent and places the widget either inside a named Frame or on the client area. A container is
 * looked up by name when its row is reached, so a row naming a Frame as `in` must come after that
 * Frame's row.
 */
#include "frames/ControlTable.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>

#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/toolbar.h"
#include "platform/twips.h"
#include "platform/window.h"

namespace frames {

namespace {

// The border colour of every Frame, converted through colorFromBgr like the style colours.
constexpr std::uint32_t kFrameBorder = 0x00808080;

// Every case is vertically centred; Left also serves as the fallback after the switch.
Qt::Alignment alignment(Align a) {
  switch (a) {
    case Align::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Left: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// Returns a new widget with no parent for c.kind; a null caption becomes empty text, and colours
// equal to kDefaultColor are left as the control comes.
QWidget* create(const ControlSpec& c, const Style& s) {
  const QString name = QString::fromUtf8(c.name);
  const QString caption = QString::fromUtf8(c.caption ? c.caption : "");
  switch (c.kind) {
    case Ctl::KitButton: {
      auto* b = new platform::KitButton(name, caption);
      if (s.back != kDefaultColor) b->setBackColor(s.back);
      if (s.fore != kDefaultColor) {
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, platform::colorFromBgr(s.fore));
        b->setPalette(p);
      }
      return b;
    }
    case Ctl::Label: {
      auto* l = new platform::Label(name, caption);
      if (s.back != kDefaultColor) l->setBackColor(s.back);
      if (s.fore != kDefaultColor) l->setForeColor(s.fore);
      l->setBorder(s.border);
      l->setAlignment(alignment(s.align));
      return l;
    }
    case Ctl::Panel:
      // A panel ignores its caption; its back colour is the fill.
      return new platform::Shape(name, s.back);
    case Ctl::Line: {
      auto* line = new platform::Shape(name, s.back);
      // Lines lie over fields; clicks go through to the field below.
      line->setAttribute(Qt::WA_TransparentForMouseEvents);
      return line;
    }
    case Ctl::Frame: {
      // Painted through its palette, not a style sheet, so that the controls inside keep
      // their own look.
      auto* f = new QFrame;
      f->setObjectName(name);
      f->setFrameShape(QFrame::Box);
      f->setLineWidth(1);
      QPalette p = f->palette();
      if (s.back != kDefaultColor) p.setColor(QPalette::Window, platform::colorFromBgr(s.back));
      // The border is drawn in WindowText, so it is set even when the back colour stays default.
      p.setColor(QPalette::WindowText, platform::colorFromBgr(kFrameBorder));
      f->setPalette(p);
      // Without autofill the palette's Window colour would not paint the frame's background.
      f->setAutoFillBackground(true);
      return f;
    }
    case Ctl::Grid:
      return new platform::Grid(name);
    case Ctl::Toolbar:
      return new platform::Toolbar(name);
  }
  return nullptr;
}

}  // namespace

void applyFont(QWidget* w, const Style& s) {
  switch (s.face) {
    case Face::Gothic: w->setFont(platform::gothicFont(s.points, s.bold)); break;
    case Face::PGothic: w->setFont(platform::proportionalGothicFont(s.points, s.bold)); break;
    // The widget keeps the font it inherits and points are ignored; only bold is applied on top.
    case Face::Window:
      if (s.bold) {
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
      }
      break;
  }
}

void buildControls(platform::Window* window, std::span<const ControlSpec> table) {
  // Rows without a style get the default Style: window font, default colours, left aligned, no
  // border, no pitch or indent.
  static const Style plain;
  for (const ControlSpec& c : table) {
    const Style& s = c.style ? *c.style : plain;
    QWidget* w = create(c, s);
    applyFont(w, s);
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (s.pitch > 0) {
        QFont f = label->font();
        // Letter spacing is the pitch in pixels minus the advance of a full-width zero. For
        // example, with 15 twips per pixel, a pitch of 240 is 16 px, and a zero 12 px wide gives 4
        // px of spacing, so glyphs as wide as that zero step exactly one pitch.
        const qreal advance = QFontMetricsF(f).horizontalAdvance(QChar(0xFF10));
        f.setLetterSpacing(QFont::AbsoluteSpacing, s.pitch / qreal(platform::kTwipsPerPixel) - advance);
        label->setFont(f);
      }
      if (s.indent > 0) label->setIndent(platform::twipsToPixels(s.indent));
    }
    if (c.in) {
      // The container is found by object name among the client's descendants; the geometry is then
      // relative to it, converted from twips directly rather than through window->place.
      QWidget* container = window->client()->findChild<QWidget*>(QString::fromUtf8(c.in));
      Q_ASSERT(container);
      w->setParent(container);
      w->setGeometry(platform::twipsRect(c.left, c.top, c.width, c.height));
      w->show();
    } else {
      window->place(w, c.left, c.top, c.width, c.height);
    }
  }
}

}  // namespace frames
