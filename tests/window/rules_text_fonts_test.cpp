// The rules text shows every line whole whichever single font the system has to offer.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBackingStore>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QWheelEvent>

#include <memory>

#include "uquimbel.h"
#include "window_support.h"

using quimbel::window_test::child;

class RulesTextFontsTest : public QObject {
    Q_OBJECT

private slots:
    void everyLineShows_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("keepsSize");
        // The size and line spacing the fit settles on for each font.
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("lineHeight");
        const QString fonts = QStringLiteral("/usr/share/fonts/");
        // The font the package asks for, at the size the layout was made for.
        QTest::newRow("Veranda") << fonts + "truetype/arkpandora/Veranda.ttf" << true << 12 << 14;
        // Stand-ins: wider, with serifs, monospaced, taller, wide and round.
        QTest::newRow("DejaVu Sans") << fonts + "truetype/dejavu/DejaVuSans.ttf" << false << 12 << 15;
        QTest::newRow("DejaVu Serif") << fonts + "truetype/dejavu/DejaVuSerif.ttf" << false << 12 << 15;
        QTest::newRow("DejaVu Sans Mono") << fonts + "truetype/dejavu/DejaVuSansMono.ttf" << false << 10 << 12;
        QTest::newRow("Noto Mono") << fonts + "truetype/noto/NotoMono-Regular.ttf" << false << 10 << 12;
        QTest::newRow("Nimbus Sans") << fonts + "opentype/urw-base35/NimbusSans-Regular.otf" << false << 12 << 14;
        QTest::newRow("URW Gothic") << fonts + "opentype/urw-base35/URWGothic-Book.otf" << false << 12 << 14;
    }

    void everyLineShows()
    {
        QFETCH(QString, file);
        QFETCH(bool, keepsSize);
        if (!QFile::exists(file))
            QSKIP("font not installed");
        id_ = QFontDatabase::addApplicationFont(file);
        QVERIFY(id_ >= 0);
        const QString family = QFontDatabase::applicationFontFamilies(id_).value(0);

        quimbel::Tfquimbel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* memo = child<QTextEdit>(window, "Memo1");
        // The private configuration knows no other font, so this is the one in use.
        QCOMPARE(QFontInfo(memo->font()).family(), family);
        if (keepsSize)
            QCOMPARE(memo->font().pixelSize(), 12);

        const QString cut = quimbel::window_test::cutRulesLine(window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    // Each font gets the largest size and, at that size, the loosest fixed spacing that
    // fits, on every line alike: a fit that misjudged a line's width or the last line's
    // bottom would settle elsewhere.
    void fitSettlesOnSizeAndSpacing_data() { everyLineShows_data(); }
    void fitSettlesOnSizeAndSpacing()
    {
        QFETCH(QString, file);
        QFETCH(int, pixels);
        QFETCH(int, lineHeight);
        quimbel::Tfquimbel* window = openWith(file);
        if (!window)
            return;
        auto* memo = child<QTextEdit>(*window, "Memo1");
        QCOMPARE(memo->font().pixelSize(), pixels);
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            QCOMPARE(block.blockFormat().lineHeightType(), int(QTextBlockFormat::FixedHeight));
            QCOMPARE(block.blockFormat().lineHeight(), qreal(lineHeight));
        }
    }

    // The wheel over the rules, and paging through them, leave the first line at the top.
    void rulesDoNotScroll_data() { everyLineShows_data(); }
    void rulesDoNotScroll()
    {
        QFETCH(QString, file);
        quimbel::Tfquimbel* window = openWith(file);
        if (!window)
            return;
        auto* memo = child<QTextEdit>(*window, "Memo1");
        for (const int delta : {-120, -360, 120}) {
            const QPointF at(memo->viewport()->width() / 2.0, memo->viewport()->height() / 2.0);
            QWheelEvent wheel(at, memo->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(memo->viewport(), &wheel);
            QCOMPARE(memo->verticalScrollBar()->value(), 0);
        }
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_PageDown);
        QCOMPARE(memo->verticalScrollBar()->value(), 0);
    }

    // Typing into a line repaints what the line's glyphs reach beyond it: the
    // screen shows what a fresh painting of the text would.
    void typingLeavesNoSpecks_data() { everyLineShows_data(); }
    void typingLeavesNoSpecks()
    {
        QFETCH(QString, file);
        quimbel::Tfquimbel* window = openWith(file);
        if (!window)
            return;
        auto* memo = child<QTextEdit>(*window, "Memo1");
        memo->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Each line in turn: a letter typed at its end, then taken back.
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            QTextCursor cursor(block);
            cursor.movePosition(QTextCursor::EndOfBlock);
            memo->setTextCursor(cursor);
            for (const Qt::Key key : {Qt::Key_G, Qt::Key_Backspace, Qt::Key_Adiaeresis, Qt::Key_Backspace}) {
                const QString text = key == Qt::Key_G ? QStringLiteral("g")
                                     : key == Qt::Key_Adiaeresis ? QStringLiteral("\u00c4")
                                                                 : QString();
                QTest::sendKeyEvent(QTest::Click, memo, key, text, Qt::NoModifier);
                QCoreApplication::processEvents();
                const QString speck = specksAround(*window, *memo);
                QVERIFY2(speck.isEmpty(), qPrintable(QStringLiteral("line %1: %2")
                                                          .arg(block.blockNumber() + 1).arg(speck)));
            }
        }
    }

    void cleanup()
    {
        window_.reset();
        QFontDatabase::removeApplicationFont(id_);
        id_ = -1;
    }

private:
    // The window with file as the system's only font; null, skipping, where it is missing.
    quimbel::Tfquimbel* openWith(const QString& file)
    {
        if (!QFile::exists(file)) {
            QTest::qSkip("font not installed", __FILE__, __LINE__);
            return nullptr;
        }
        id_ = QFontDatabase::addApplicationFont(file);
        window_ = std::make_unique<quimbel::Tfquimbel>();
        window_->show();
        if (id_ < 0 || !QTest::qWaitForWindowExposed(window_.get())) {
            QTest::qFail("window not shown with the font", __FILE__, __LINE__);
            return nullptr;
        }
        return window_.get();
    }

    // Where the memo's part of the backing store differs from the memo painted
    // afresh, outside the line with the text cursor: empty when nowhere.
    static QString specksAround(const quimbel::Tfquimbel& window, QTextEdit& memo)
    {
        QPaintDevice* device = window.backingStore()->paintDevice();
        if (!device || device->devType() != QInternal::Image)
            return QStringLiteral("no backing store image");
        const QRect area(memo.viewport()->mapTo(&window, QPoint(0, 0)), memo.viewport()->size());
        const QImage shown = static_cast<QImage*>(device)->copy(area).convertToFormat(QImage::Format_RGB32);
        const QImage fresh = memo.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (shown.size() != fresh.size())
            return QStringLiteral("sizes differ");
        const QRect cursorLine = memo.cursorRect();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (!cursorLine.contains(x, y) && shown.pixel(x, y) != fresh.pixel(x, y))
                    return QStringLiteral("pixel (%1, %2) is stale").arg(x).arg(y);
        return {};
    }

    int id_ = -1;
    std::unique_ptr<quimbel::Tfquimbel> window_;
};

int main(int argc, char* argv[])
{
    // Before Qt starts fontconfig: a configuration with no fonts and no aliases, so
    // that each case's one font, added by the test, is all there is.
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(config));
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>%1</cachedir></fontconfig>\n")
                   .arg(home.filePath(QStringLiteral("cache")))
                   .toUtf8());
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config));
    QApplication application(argc, argv);
    RulesTextFontsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "rules_text_fonts_test.moc"
