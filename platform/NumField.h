// The kit's numeric field (`xNum`): a one-line field holding a number, shown right-aligned with
// a fixed number of decimals and its unit ("％", "円") at the right. The program reads and writes
// it through value() and reads the typed text through text().
#pragma once

#include <QFont>
#include <QLineEdit>

#include "platform/textfit.h"

class QLabel;

namespace platform {

class NumField : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(double value READ value WRITE setValue)

 public:
  // integerDigits and decimals give the field's format: 2 and 3 show 1.15 as " 1.150".
  NumField(const QString& name, const QString& unit, int integerDigits, int decimals,
           QWidget* parent = nullptr);

  // The number last set or typed; a typed text that is no number leaves the value as it was.
  double value() const { return value_; }
  void setValue(double v);
  QString unit() const;

 public slots:
  // The user's edit: the field's text replaced by `text`, as if typed over it.
  void setByUser(const QString& text);

 // How the text is drawn: condensed when it is too long for the field; a number too long even
  // for that shows an overflow mark while the field is not being typed in (the whole text is then
  // the tooltip).
  TextFit textFit() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void takeTypedText(const QString& text);
  QRect textRoom() const;
  void fitFont();

  QLabel* unit_;
  int integerDigits_;
  int decimals_;
  double value_ = 0;
  QFont base_;  // the field's font before any condensing
  bool fitting_ = false;
};

}  // namespace platform
