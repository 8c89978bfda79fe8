// The hidden catalogue list: filled once the first frame is on screen, and out of reach of assistive tools.
#include <QAccessible>
#include <QAbstractItemModel>
#include <QApplication>
#include <QListView>
#include <QSet>
#include <QTest>

#include <functional>

#include "puzzles/catalogue.h"
#include "uquimbel.h"
#include "window_support.h"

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
    void listHoldsTheCatalogueAfterTheFirstFrame();
    void noInterfaceShowsTheList_data();
    void noInterfaceShowsTheList();
};

void CatalogueListTest::listHoldsTheCatalogueAfterTheFirstFrame()
{
    auto window = openWindow();
    auto* list = child<QListView>(*window, "ListBox1");
    QVERIFY(list->isHidden());
    QTRY_VERIFY(list->model());
    const QAbstractItemModel& lines = *list->model();
    const quimbel::Catalogue& catalogue = quimbel::builtInCatalogue();
    QCOMPARE(lines.rowCount(), int(catalogue.size()));
    for (int row : {0, 1, int(catalogue.size()) / 2, int(catalogue.size()) - 1})
        QCOMPARE(lines.index(row, 0).data().toString(), QString::fromStdString(catalogue[std::size_t(row)]));
    QCOMPARE(lines.index(0, 0).data(Qt::SizeHintRole).toSize().height(), 14);
    QVERIFY(!lines.index(int(catalogue.size()), 0).data().isValid());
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
    auto* list = child<QListView>(*window, "ListBox1");
    QTRY_VERIFY(list->model());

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
