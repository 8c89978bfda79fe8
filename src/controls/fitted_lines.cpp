// Fitting a text edit's lines into its fixed box, whatever font the system put in for the one asked for.
#include "fitted_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QScopedPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace quimbel {

namespace {

// Below this the text no longer reads; a font that needs less is shown as it falls.
constexpr int SmallestPixels = 8;

void setLineHeight(QTextDocument& document, int height)
{
    QTextBlockFormat lines;
    lines.setLineHeight(height, QTextBlockFormat::FixedHeight);
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(lines);
}

bool linesFit(const QTextDocument& text, const QFont& font, int lineHeight, QSize box)
{
    QScopedPointer<QTextDocument> document(text.clone());
    document->setDefaultFont(font);
    setLineHeight(*document, lineHeight);
    document->setTextWidth(box.width());
    document->size();  // lays out every block, not only those asked about
    QTextBlock lastWithText;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!block.text().trimmed().isEmpty())
            lastWithText = block;
    }
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.layout()->lineCount() > 1)
            return false;
        if (block == lastWithText)
            return document->documentLayout()->blockBoundingRect(block).bottom() <= box.height();
    }
    return true;
}

}  // namespace

void fitLinesToBox(QTextEdit& edit)
{
    const QSize box = edit.contentsRect().size();
    QFont font = edit.font();
    int lineHeight = QFontMetrics(font).height() + 1;  // for a font not sized in pixels
    for (int pixels = font.pixelSize(); pixels >= SmallestPixels; --pixels) {
        font.setPixelSize(pixels);
        // Tighter than two pixels over the font's size, accents touch the line above.
        const int loosest = QFontMetrics(font).height() + 1;
        const int tightest = std::min(loosest, pixels + 2);
        for (lineHeight = loosest; lineHeight > tightest; --lineHeight) {
            if (linesFit(*edit.document(), font, lineHeight, box))
                break;
        }
        if (linesFit(*edit.document(), font, lineHeight, box))
            break;
    }
    // Where nothing fits, the smallest size as tight as it goes.
    edit.setFont(font);
    // Undoing this would undo the fit.
    QTextDocument& document = *edit.document();
    const bool undoable = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    setLineHeight(document, lineHeight);
    document.setUndoRedoEnabled(undoable);
}

}  // namespace quimbel
