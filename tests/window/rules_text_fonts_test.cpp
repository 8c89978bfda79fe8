// The rules text shows every line whole whichever single font the system has to offer.
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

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
        const QString fonts = QStringLiteral("/usr/share/fonts/");
        // The font the package asks for, at the size the layout was made for.
        QTest::newRow("Veranda") << fonts + "truetype/arkpandora/Veranda.ttf" << true;
        // Stand-ins: wider, with serifs, monospaced, taller, wide and round.
        QTest::newRow("DejaVu Sans") << fonts + "truetype/dejavu/DejaVuSans.ttf" << false;
        QTest::newRow("DejaVu Serif") << fonts + "truetype/dejavu/DejaVuSerif.ttf" << false;
        QTest::newRow("DejaVu Sans Mono") << fonts + "truetype/dejavu/DejaVuSansMono.ttf" << false;
        QTest::newRow("Noto Mono") << fonts + "truetype/noto/NotoMono-Regular.ttf" << false;
        QTest::newRow("Nimbus Sans") << fonts + "opentype/urw-base35/NimbusSans-Regular.otf" << false;
        QTest::newRow("URW Gothic") << fonts + "opentype/urw-base35/URWGothic-Book.otf" << false;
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

    void cleanup()
    {
        QFontDatabase::removeApplicationFont(id_);
        id_ = -1;
    }

private:
    int id_ = -1;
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
