// Application-wide set-up shared by the program, the scenario driver and the tests.
#pragma once

class QApplication;

namespace app {

// Pins the Japanese font, loads Qt's own texts in Japanese, keeps the program running while
// windows come and go and when a write meets the file-size limit, and registers every window.
void setUpApplication(QApplication& application);

// Starts the program: loads the main menu, whose load runs the start-up.
void start();

}  // namespace app
