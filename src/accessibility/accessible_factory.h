// The program's own faces for assistive tools: the board's table and the window as a frame.
#pragma once

#include <QString>

namespace quimbel {

// Once per run; later calls do nothing.
void installAccessibleFactories();

// The widgets that carry spoken news, where Qt has no announcements: a status bar
// and the notification inside it.
inline const QString NewsBarName = QStringLiteral("newsBar");
inline const QString NewsLineName = QStringLiteral("news");

}  // namespace quimbel
