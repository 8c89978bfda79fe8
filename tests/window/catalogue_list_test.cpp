// The hidden catalogue list: its items are the catalogue at item height 14, it has no view,
// and neither Tab nor assistive tools ever reach it.
#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QTest>

#include <functional>

#include "controls/list_box.h"
#include "puzzles/catalogue.h"
#include "uquimbel.h"
#include "window_support.h"

using quimbel::TListBox;
using quimbel::window_test::child;
using quimbel::window_test::openWindow;

namespace {

// Every interface reachable from root through its children, root included.
void walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface&)>& visit,
          int depth = 0)
{
    if (!root || depth > 64)
        return;
    visit(*root);
    for (int i = 0; i < root->childCount(); ++i)
        walk(root->child(i), visit, depth + 1);
}

}  // namespace

class CatalogueListTest : public QObject {
    Q_OBJECT

private slots:
    void listHoldsTheCatalogue();
    void tabNeverReachesTheList();
    void noInterfaceShowsTheList_data();
    void noInterfaceShowsTheList();
};

void CatalogueListTest::listHoldsTheCatalogue()
{
    auto window = openWindow();
    auto* list = child<TListBox>(*window, "ListBox1");
    QVERIFY(list->isHidden());
    const quimbel::Catalogue& catalogue = quimbel::builtInCatalogue();
    QCOMPARE(list->count(), int(catalogue.size()));
    for (int row = 0; row < list->count(); ++row)
        QCOMPARE(list->item(row), QString::fromStdString(catalogue[std::size_t(row)]));
    QCOMPARE(list->item(-1), QString());
    QCOMPARE(list->item(list->count()), QString());
    QCOMPARE(list->itemHeight(), 14);
    // No view of the items, nor any other widget, not even once the work after
    // the first frame (the icons) is done.
    QTRY_VERIFY(!window->windowIcon().isNull());
    QVERIFY(list->findChildren<QWidget*>().isEmpty());
}

// Tab and Shift+Tab run round the window's controls and never stop on the list.
void CatalogueListTest::tabNeverReachesTheList()
{
    auto window = openWindow();
    auto* list = child<TListBox>(*window, "ListBox1");
    QCOMPARE(list->focusPolicy(), Qt::NoFocus);
    QSet<QWidget*> reached;
    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
        for (int step = 0; step < 12; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifier);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY2(focus != list && !list->isAncestorOf(focus), qPrintable(focus->objectName()));
            reached.insert(focus);
        }
    }
    // The walk went round the controls: the check box, both buttons, the selector, the board.
    QVERIFY(reached.size() >= 5);
}

void CatalogueListTest::noInterfaceShowsTheList_data()
{
    QTest::addColumn<bool>("fromApplication");
    QTest::newRow("under the window") << false;
    QTest::newRow("under the application") << true;
}

// Neither the list nor any of its lines: not the list hidden, not a line
// flagged invisible, nothing on the bus at all.
void CatalogueListTest::noInterfaceShowsTheList()
{
    QFETCH(bool, fromApplication);
    auto window = openWindow();
    auto* list = child<TListBox>(*window, "ListBox1");

    // Lines of four characters and more: short ones such as "6" may well be a control's text.
    QSet<QString> lines;
    for (const std::string& line : quimbel::builtInCatalogue())
        if (line.size() >= 4)
            lines.insert(QString::fromStdString(line));

    QAccessibleInterface* root = fromApplication ? QAccessible::queryAccessibleInterface(qApp)
                                                 : QAccessible::queryAccessibleInterface(window.get());
    QVERIFY(root);
    int seen = 0;
    bool sawRules = false;
    QString exposed;
    walk(root, [&](QAccessibleInterface& face) {
        ++seen;
        QObject* object = face.object();
        for (QObject* o = object; o; o = o->parent())
            if (o == list && exposed.isEmpty())
                exposed = QStringLiteral("the list itself, as %1").arg(face.role());
        for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Value, QAccessible::Description}) {
            const QString text = face.text(kind);
            if (lines.contains(text) && exposed.isEmpty())
                exposed = QStringLiteral("the line \"%1\"").arg(text);
            if (text.startsWith(QStringLiteral("In jedes Feld ist eine Zahl")))
                sawRules = true;
        }
    });
    QVERIFY2(exposed.isEmpty(), qPrintable(exposed));
    // The walk reached the window's controls: the rules text is among them.
    QVERIFY(sawRules);
    QVERIFY(seen > 8);
}

QTEST_MAIN(CatalogueListTest)
#include "catalogue_list_test.moc"
