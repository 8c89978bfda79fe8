// Without a display Qt aborts with a core dump and the advice to reinstall the program; the
// game says instead in one line, German and English, what is missing, and exits with status 1.
#pragma once

namespace quimbel {

// From before the application object is made until platformStarted(): Qt's platform messages
// are held back, and Qt's failure to start any platform becomes that line and exit status 1.
// With QT_DEBUG_PLUGINS set, Qt's own messages are shown as well.
void watchPlatformStart(int argc, char** argv);

// The platform has started: what was held back goes out as usual.
void platformStarted();

}  // namespace quimbel
