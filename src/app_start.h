// The program's start, shared by its entry and the start-up probe: what is set before and after the application object.
#pragma once

#include <thread>

class QApplication;

namespace quimbel {

class AppStart {
public:
    // Before the application object: fontconfig reads its configuration on a
    // thread while the application connects to the display.
    AppStart();
    ~AppStart();
    AppStart(const AppStart&) = delete;
    AppStart& operator=(const AppStart&) = delete;

    // Names the application and installs Qt's German texts; waits for
    // fontconfig before any widget exists.
    void applicationMade(QApplication& application);

private:
    std::thread fonts_;
};

}  // namespace quimbel
