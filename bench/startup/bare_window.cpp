// The start-up benchmark's yardstick: a bare Qt window of the main menu's size that draws one
// Japanese label in the program's pinned font, and nothing of the program itself.
#include <QLabel>
#include <QMainWindow>

#include "frame_watch.h"

int main(int argc, char** argv) {
  FrameWatch application(argc, argv);
  application.setFont(QFont(QStringLiteral("IPAGothic"), 9));
  auto* window = new QMainWindow;
  window->setWindowTitle(QStringLiteral("Kinrido"));
  auto* label = new QLabel(QStringLiteral("利息等計算ツール"));
  label->setAlignment(Qt::AlignCenter);
  window->setCentralWidget(label);
  window->setFixedSize(625, 440);
  window->show();
  return application.exec();
}
