// Qt's own texts (the printer dialog, the calendar, standard buttons) in Japanese, whatever the
// user's locale: the program speaks Japanese only.
#pragma once

namespace platform {

// Installs Qt's Japanese translation from Qt's translations folder; false when it is missing.
bool loadQtJapanese();

}  // namespace platform
