// Qt's own texts in the window are German whatever the locale: the context menus read here.
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QSysInfo>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <optional>

#include "platform/qt_german.h"
#include "uquimbel.h"
#include "window_support.h"

using quimbel::window_test::child;

namespace {

// Opens the control's context menu as a right-click would and returns its items' texts.
QStringList contextMenuTexts(QWidget* target)
{
    QStringList texts;
    bool read = false;
    auto readMenu = [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || read)
            return;
        read = true;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->text();
        }
        menu->close();
    };
    // A menu run by exec() is read from inside its own loop; one opened by popup() afterwards.
    QObject guard;
    QTimer::singleShot(0, &guard, readMenu);
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    readMenu();
    return texts;
}

// Whether a file is mapped into this process (Linux's /proc; elsewhere unknown, nullopt).
std::optional<bool> mapped(const QString& file)
{
    // Under wine the path opens the host's /proc, which knows no Windows path.
    if (QSysInfo::kernelType() != u"linux")
        return std::nullopt;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    return QString::fromLocal8Bit(maps.readAll()).contains(file);
}

}  // namespace

class GermanTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // English, so that only the installed catalogue can make the menus German.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString catalogue =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
        if (!QFile::exists(catalogue))
            QUIMBEL_SKIP_MISSING("Qt's German catalogue is not installed (Debian: qt6-translations-l10n)");
        QVERIFY(quimbel::installQtGermanTexts(*qApp));
        catalogue_ = catalogue;
    }

    // The catalogue is read when Qt first asks for one of its texts, a box's
    // button here, and not while the program starts.
    void catalogueReadOnFirstText()
    {
        if (const std::optional<bool> before = mapped(catalogue_))
            QVERIFY2(!*before, "read at installation");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        if (const std::optional<bool> after = mapped(catalogue_))
            QVERIFY2(*after, "not read for a text");
    }

    void contextMenus_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("texts");
        // The edit items are the same in both; the selector adds its own two.
        const QStringList editing{
            QStringLiteral("&Rückgängig\tStrg+Z"), QStringLiteral("Wieder&herstellen\tStrg+Y"),
            QStringLiteral("&Ausschneiden\tStrg+X"), QStringLiteral("&Kopieren\tStrg+C"),
            QStringLiteral("Einf&ügen\tStrg+V"), QStringLiteral("Löschen")};
        QTest::newRow("rules text")
            << QStringLiteral("Memo1") << editing + QStringList{QStringLiteral("Alles auswählen\tStrg+A")};
        QTest::newRow("size selector")
            << QStringLiteral("SpinEdit1")
            << editing + QStringList{QStringLiteral("&Alles auswählen"), QStringLiteral("&Inkrementieren"),
                                     QStringLiteral("&Dekrementieren")};
    }

    void contextMenus()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, texts);
        quimbel::Tfquimbel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* target = child<QWidget>(window, control.toLatin1().constData());
        if (auto* memo = qobject_cast<QTextEdit*>(target)) {
            memo->setFocus();
            target = memo->viewport();
        }
        QCOMPARE(contextMenuTexts(target), texts);
    }

private:
    QString catalogue_;
};

QUIMBEL_WINDOW_TEST_MAIN(GermanTextsTest)
#include "german_texts_test.moc"
