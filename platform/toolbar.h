// A toolbar along the top edge of a window: buttons numbered from 1 in the order of the bar;
// separators and gaps take a number too but cannot be clicked.
#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>
#include <vector>

namespace platform {

class Toolbar : public QWidget {
  Q_OBJECT

 public:
  enum class Kind { Button, Separator, Gap };
  struct Item {
    Kind kind = Kind::Button;
    QString tooltip;
    QIcon icon;
  };

  explicit Toolbar(const QString& name, QWidget* parent = nullptr);
  void setItems(const std::vector<Item>& items);
  int count() const { return static_cast<int>(widgets_.size()); }
  // The widget of item n (1-based), nullptr outside the bar.
  QWidget* itemWidget(int n) const;

 signals:
  void buttonClicked(int number);

 private:
  std::vector<QWidget*> widgets_;
};

}  // namespace platform
