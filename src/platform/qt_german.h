// Qt's own texts (context menus, standard buttons) in German, like the rest of the window.
#pragma once

class QCoreApplication;

namespace quimbel {

// Installs Qt's German catalogue whatever the locale, read when Qt first asks for one of
// its texts; false when it is not installed.
bool installQtGermanTexts(QCoreApplication& application);

}  // namespace quimbel
