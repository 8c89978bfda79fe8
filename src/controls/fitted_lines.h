// Fitting a text edit's lines into its fixed box, whatever font the system put in for the one asked for.
#pragma once

class QTextEdit;

namespace quimbel {

// Every line up to the last one with text must show whole, unbroken and one below the
// other within the edit. Lines are the font's height plus one pixel; where that does not
// fit, the lines come closer, down to two pixels over the font's size, and then the font
// shrinks a pixel at a time. The fit is the edit's layout, not an edit of its text: it
// leaves nothing to undo, and whatever there was to undo before is gone. The spacing is
// set at once; whether the lines fit across at the font's own size is seen on the edit's
// layout as it first paints, and only a font too wide for it is changed then, before
// anything of the edit is painted.
//
// From then on the edit scrolls only as far as lines with text reach below its box:
// while they fit, blank lines at the end do not make it scroll. Each edit repaints the
// whole box, because glyphs reach over the close lines around the one edited.
void fitLinesToBox(QTextEdit& edit);

}  // namespace quimbel
