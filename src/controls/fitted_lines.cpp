// Fitting a text edit's lines into its fixed box, whatever font the system put in for the one asked for.
#include "fitted_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace quimbel {

namespace {

// Below this the text no longer reads; a font that needs less is shown as it falls.
constexpr int SmallestPixels = 8;

// Undoing this would undo the fit: it leaves nothing to undo.
void setLineHeight(QTextDocument& document, int height)
{
    const bool undoable = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextBlockFormat lines;
    lines.setLineHeight(height, QTextBlockFormat::FixedHeight);
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(lines);
    document.setUndoRedoEnabled(undoable);
}

// The font's own line, leading included, rounded up: as tall as a block is at
// any fixed spacing.
qreal ownLineOf(const QFontMetricsF& metrics)
{
    return std::ceil(metrics.ascent() + metrics.descent() + std::max<qreal>(0, metrics.leading()));
}

// Worked out from the font's metrics as the edit's layout places the lines, without
// laying out a copy: a line breaks once its ink reaches past the text width (trailing
// blanks hang over the edge); with fixed line heights block k starts k line heights
// below the top margin and is as tall as the font's own line, leading included, rounded up.
struct LinesAtSize {
    bool unbroken = true;
    qsizetype lastWithText = -1;
    qreal ownLine = 0;
};

LinesAtSize measureLines(const QStringList& lines, const QFont& font, qreal width)
{
    const QFontMetricsF metrics(font);
    LinesAtSize measured;
    measured.ownLine = ownLineOf(metrics);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        QStringView line(lines[k]);
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        if (line.isEmpty())
            continue;
        measured.lastWithText = k;
        const qreal ink = metrics.horizontalAdvance(line.toString())
                          + std::max<qreal>(0, -metrics.rightBearing(line.back()));
        if (ink > width) {
            measured.unbroken = false;
            return measured;
        }
    }
    return measured;
}

bool lastLineWithin(const LinesAtSize& lines, qreal margin, int lineHeight, QSize box)
{
    return margin + lines.lastWithText * qreal(lineHeight) + lines.ownLine <= box.height();
}

// How far the edit may scroll: as far as the last line with text reaches below the box.
int scrollNeeded(const QTextEdit& edit)
{
    const QTextDocument& document = *edit.document();
    for (QTextBlock block = document.lastBlock(); block.isValid(); block = block.previous()) {
        if (!block.text().trimmed().isEmpty()) {
            const qreal bottom = document.documentLayout()->blockBoundingRect(block).bottom();
            return std::max(0, int(std::ceil(bottom)) - edit.viewport()->height());
        }
    }
    return 0;
}

void holdInBox(QTextEdit& edit)
{
    QScrollBar* bar = edit.verticalScrollBar();
    // The edit sets its range from the whole document on every layout; this
    // takes the blank lines at its end back out.
    QObject::connect(bar, &QScrollBar::rangeChanged, &edit, [&edit, bar](int, int maximum) {
        const int needed = scrollNeeded(edit);
        if (maximum > needed)
            bar->setMaximum(needed);
    });
    bar->setMaximum(std::min(bar->maximum(), scrollNeeded(edit)));
    // The edit repaints only the lines it changed; the glyphs of close lines
    // reach over their neighbours and would leave ink behind there.
    QObject::connect(edit.document(), &QTextDocument::contentsChange, edit.viewport(),
                     [viewport = edit.viewport()] { viewport->update(); });
}

// The size and spacing that fit, from the metrics alone: the largest size whose
// lines all show unbroken with room for the last at some spacing, and at it the
// loosest such spacing; where nothing fits, the smallest size as tight as it goes.
// Applied to the edit without anything to undo.
void fitFromMetrics(QTextEdit& edit, const QStringList& lines, QFont font)
{
    const QSize box = edit.contentsRect().size();
    const qreal margin = edit.document()->documentMargin();
    int lineHeight = QFontMetrics(font).height() + 1;  // for a font not sized in pixels
    for (int pixels = font.pixelSize(); pixels >= SmallestPixels; --pixels) {
        font.setPixelSize(pixels);
        // Tighter than two pixels over the font's size, accents touch the line above.
        const int loosest = QFontMetrics(font).height() + 1;
        const int tightest = std::min(loosest, pixels + 2);
        // The widths do not depend on the spacing: measured once per size.
        const LinesAtSize measured = measureLines(lines, font, box.width() - 2 * margin);
        bool fits = false;
        for (lineHeight = loosest; !fits && lineHeight >= tightest; --lineHeight)
            fits = measured.unbroken && lastLineWithin(measured, margin, lineHeight, box);
        ++lineHeight;  // back to the height tried last
        if (fits)
            break;
    }
    edit.setFont(font);
    setLineHeight(*edit.document(), lineHeight);
}

// Whether the edit's own layout shows every line up to the last with text unbroken.
bool laidOutUnbroken(const QTextEdit& edit)
{
    const QTextDocument& document = *edit.document();
    document.documentLayout()->documentSize();  // finishes the layout where the edit left it lazy
    QTextBlock lastWithText;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (!block.text().trimmed().isEmpty())
            lastWithText = block;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.layout()->lineCount() > 1)
            return false;
        if (block == lastWithText)
            break;
    }
    return true;
}

// Measuring every line is as dear as the edit's own layout of them, which it
// makes anyway before its first painting: the widths at the font's own size
// are read from that layout, and only where a line breaks there are the lines
// measured size by size, before anything is painted.
class WidthsAtFirstPaint : public QObject {
public:
    WidthsAtFirstPaint(QTextEdit& edit, QStringList lines)
        : QObject(&edit), edit_(edit), lines_(std::move(lines))
    {
        edit.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == edit_.viewport() && event->type() == QEvent::Paint) {
            edit_.viewport()->removeEventFilter(this);
            if (!laidOutUnbroken(edit_))
                fitFromMetrics(edit_, lines_, edit_.font());
            deleteLater();
        }
        return false;
    }

private:
    QTextEdit& edit_;
    const QStringList lines_;
};

}  // namespace

void fitLinesToBox(QTextEdit& edit)
{
    const QStringList lines = edit.toPlainText().split(u'\n');
    const QFont font = edit.font();
    const QSize box = edit.contentsRect().size();
    const qreal margin = edit.document()->documentMargin();
    const int pixels = font.pixelSize();
    // At the font's own size the spacing follows from the metrics; whether the
    // lines fit across is seen on the edit's layout when it first paints.
    LinesAtSize atOwnSize;
    atOwnSize.ownLine = ownLineOf(QFontMetricsF(font));
    for (qsizetype k = 0; k < lines.size(); ++k)
        if (!lines[k].trimmed().isEmpty())
            atOwnSize.lastWithText = k;
    const int loosest = QFontMetrics(font).height() + 1;
    const int tightest = std::min(loosest, pixels + 2);
    int lineHeight = loosest;
    while (lineHeight > tightest && !lastLineWithin(atOwnSize, margin, lineHeight, box))
        --lineHeight;
    if (pixels >= SmallestPixels && lastLineWithin(atOwnSize, margin, lineHeight, box)) {
        setLineHeight(*edit.document(), lineHeight);
        new WidthsAtFirstPaint(edit, lines);
    } else {
        fitFromMetrics(edit, lines, font);
    }
    holdInBox(edit);
}

}  // namespace quimbel
