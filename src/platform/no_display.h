// Without a display Qt aborts with a core dump and the advice to reinstall the program; the
// game says instead in one line, German and English, what is missing, and exits with status 1.
#pragma once

namespace quimbel {

// From before the application object is made until platformStarted(): Qt's messages (a plugin
// that would not load, a locale that is not UTF-8) are held back, and Qt's failure to start any
// platform becomes that line and exit status 1. With QT_DEBUG_PLUGINS set, Qt's own messages
// go out as they come, its failure included.
void watchPlatformStart(int argc, char** argv);

// The platform has started: what was held back goes out as usual.
void platformStarted();

}  // namespace quimbel
