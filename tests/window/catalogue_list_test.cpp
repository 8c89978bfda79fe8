// The hidden catalogue list: its items are the catalogue, its view is made only when shown, and
// assistive tools never reach it.
#include <QAccessible>
#include <QAbstractItemModel>
#include <QApplication>
#include <QListView>
#include <QScrollBar>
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
    void shownListShowsTheCatalogue();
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
    for (int row : {0, 1, int(catalogue.size()) / 2, int(catalogue.size()) - 1})
        QCOMPARE(list->item(row), QString::fromStdString(catalogue[std::size_t(row)]));
    QCOMPARE(list->item(-1), QString());
    QCOMPARE(list->item(list->count()), QString());
    QCOMPARE(list->itemHeight(), 14);
    // Hidden, it has made no item view, not even once the work after the
    // first frame (the icons) is done.
    QTRY_VERIFY(!window->windowIcon().isNull());
    QVERIFY(!list->view());
    QVERIFY(!list->findChild<QListView*>());
}

// Shown, it lists the lines in rows of its item height, scrolled to the top.
void CatalogueListTest::shownListShowsTheCatalogue()
{
    auto window = openWindow();
    auto* list = child<TListBox>(*window, "ListBox1");
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list));
    QListView* view = list->view();
    QVERIFY(view);
    QCOMPARE(view->geometry(), list->rect());
    const QAbstractItemModel& lines = *view->model();
    const quimbel::Catalogue& catalogue = quimbel::builtInCatalogue();
    QCOMPARE(lines.rowCount(), int(catalogue.size()));
    for (int row : {0, 1, int(catalogue.size()) / 2, int(catalogue.size()) - 1})
        QCOMPARE(lines.index(row, 0).data().toString(), QString::fromStdString(catalogue[std::size_t(row)]));
    QVERIFY(!lines.index(int(catalogue.size()), 0).data().isValid());
    QCOMPARE(view->visualRect(lines.index(0, 0)).top(), 0);
    QCOMPARE(view->visualRect(lines.index(0, 0)).height(), 14);
    QCOMPARE(view->visualRect(lines.index(1, 0)).top(), 14);
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
    // Shown again, it keeps the one view it made.
    list->hide();
    list->show();
    QCOMPARE(list->view(), view);
    QCOMPARE(list->findChildren<QListView*>().size(), 1);
}

void CatalogueListTest::noInterfaceShowsTheList_data()
{
    QTest::addColumn<bool>("fromApplication");
    QTest::addColumn<bool>("shownOnce");
    QTest::newRow("under the window") << false << false;
    QTest::newRow("under the application") << true << false;
    // Its view made, then hidden again. (Under the application a window once
    // shown stays listed, as every window does; the game never shows it.)
    QTest::newRow("under the window, shown once") << false << true;
}

// Neither the list nor any of its lines: not the list hidden, not a line
// flagged invisible, nothing on the bus at all; nor once its view was made.
void CatalogueListTest::noInterfaceShowsTheList()
{
    QFETCH(bool, fromApplication);
    QFETCH(bool, shownOnce);
    auto window = openWindow();
    auto* list = child<TListBox>(*window, "ListBox1");
    if (shownOnce) {
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        list->hide();
        QVERIFY(list->view());
    }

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
