// Qt's own texts (the printer dialog, the calendar, standard buttons) in Japanese, whatever the
// user's locale: the program speaks Japanese only.
#pragma once

namespace platform {

// Installs Qt's Japanese translation from Qt's translations folder and makes Japan's the default
// locale of Qt's widgets; false when the translation is missing.
bool loadQtJapanese();

}  // namespace platform
