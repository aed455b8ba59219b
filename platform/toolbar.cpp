/*
 * Builds a horizontal bar of buttons, sunken separators and blank gaps from a list of items;
 * setItems rebuilds the whole bar on each call. Items are numbered from 1 in list order, whatever
 * their kind, and a click emits buttonClicked with its button's number.
 */
#include "platform/toolbar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>

namespace platform {

Toolbar::Toolbar(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->setSpacing(1);
}

void Toolbar::setItems(const std::vector<Item>& items) {
  auto* box = static_cast<QHBoxLayout*>(layout());
  // Old widgets and layout entries go first, so a second call replaces the bar instead of
  // appending to it.
  for (QWidget* w : widgets_) delete w;
  widgets_.clear();
  while (box->count()) delete box->takeAt(0);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const Item& item = items[i];
    QWidget* w = nullptr;
    if (item.kind == Kind::Button) {
      auto* button = new QToolButton(this);
      button->setIcon(item.icon);
      button->setIconSize(QSize(18, 18));
      button->setToolTip(item.tooltip);
      button->setAutoRaise(true);
      button->setFocusPolicy(Qt::NoFocus);
      // The number is captured by value: a button that follows a separator and another button is
      // item 3, and its click emits 3.
      connect(button, &QToolButton::clicked, this, [this, number] { emit buttonClicked(number); });
      w = button;
    } else if (item.kind == Kind::Separator) {
      auto* line = new QFrame(this);
      line->setFrameShape(QFrame::VLine);
      line->setFrameShadow(QFrame::Sunken);
      line->setFixedWidth(6);
      w = line;
    } else {
      w = new QWidget(this);
      w->setFixedWidth(8);
    }
    w->setObjectName(objectName() + QStringLiteral("_") + QString::number(number));
    box->addWidget(w);
    widgets_.push_back(w);
  }
  // The stretch after the last item keeps the items packed against the left edge.
  box->addStretch(1);
}

QWidget* Toolbar::itemWidget(int n) const {
  if (n < 1 || n > count()) return nullptr;
  return widgets_[static_cast<std::size_t>(n - 1)];
}

}  // namespace platform
