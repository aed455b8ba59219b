/*
 * Creates the Qt application, sets it up and starts the program, then runs the event loop and
 * returns its exit code.
 */
#include <QApplication>

#include "app/application.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  app::setUpApplication(application);
  app::start();
  return application.exec();
}
