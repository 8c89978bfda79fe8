// The program's start: what is set once the application object exists.
#pragma once

class QApplication;

namespace quimbel {

// Names the application and installs Qt's German texts.
void applicationMade(QApplication& application);

}  // namespace quimbel
