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
        QTest::addColumn<QString>("package");  // the Debian package that has the font
        // The size and line spacing the fit settles on for each font.
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("lineHeight");
        const QString fonts = QStringLiteral("/usr/share/fonts/");
        const struct {
            const char* name;
            const char* file;
            bool keepsSize;
            const char* package;
            int pixels;
            int lineHeight;
        } rows[] = {
            // The font the package asks for, at the size the layout was made for.
            {"Veranda", "truetype/arkpandora/Veranda.ttf", true, "fonts-arkpandora", 12, 14},
            // Stand-ins: wider, with serifs, monospaced, taller, wide and round.
            {"DejaVu Sans", "truetype/dejavu/DejaVuSans.ttf", false, "fonts-dejavu-core", 12, 15},
            {"DejaVu Serif", "truetype/dejavu/DejaVuSerif.ttf", false, "fonts-dejavu-core", 12, 15},
            {"DejaVu Sans Mono", "truetype/dejavu/DejaVuSansMono.ttf", false, "fonts-dejavu-core", 10, 12},
            {"Noto Mono", "truetype/noto/NotoMono-Regular.ttf", false, "fonts-noto-mono", 10, 12},
            {"Nimbus Sans", "opentype/urw-base35/NimbusSans-Regular.otf", false, "fonts-urw-base35", 12, 14},
            {"URW Gothic", "opentype/urw-base35/URWGothic-Book.otf", false, "fonts-urw-base35", 12, 14},
        };
        // QUIMBEL_FONT picks one row, so that the test command lists each font's run,
        // and a missing font as skipped.
        const QString only = qEnvironmentVariable("QUIMBEL_FONT");
        bool picked = false;
        for (const auto& row : rows) {
            if (!only.isEmpty() && only != QLatin1String(row.name))
                continue;
            picked = true;
            QTest::newRow(row.name) << fonts + row.file << row.keepsSize << QString::fromLatin1(row.package)
                                    << row.pixels << row.lineHeight;
        }
        if (!picked)
            QFAIL(qPrintable(QStringLiteral("no font %1 in the table").arg(only)));
    }

    void everyLineShows()
    {
        QFETCH(QString, file);
        QFETCH(bool, keepsSize);
        if (!skipWithout(file))
            return;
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
    // Whether the row's font is installed; where not, the check is skipped for want of its package.
    static bool skipWithout(const QString& file)
    {
        if (QFile::exists(file))
            return true;
        QFETCH(QString, package);
        quimbel::window_test::somethingMissing() = true;
        QTest::qSkip(qPrintable(QStringLiteral("font not installed (Debian: %1)").arg(package)), __FILE__,
                     __LINE__);
        return false;
    }

    // The window with file as the system's only font; null, skipping, where it is missing.
    quimbel::Tfquimbel* openWith(const QString& file)
    {
        if (!skipWithout(file))
            return nullptr;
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
    return quimbel::window_test::exitStatus(QTest::qExec(&test, argc, argv));
}

#include "rules_text_fonts_test.moc"
