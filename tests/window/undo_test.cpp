// Undo and redo in the window: the keys from every control, the controls that keep their own, and what comes back.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "controls/spin_edit.h"
#include "window_support.h"

using namespace quimbel;
using namespace quimbel::window_test;

namespace {

// The focus on the named control, as a player puts it there.
void focusOn(const Tfquimbel& window, const QString& control)
{
    if (control == u"PBox1") {
        QVERIFY(focusBoardByTab());
        return;
    }
    auto* target = child<QWidget>(window, qPrintable(control));
    target->setFocus(Qt::TabFocusReason);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus == target || target->isAncestorOf(focus));
}

// One click on the first open cell; the cell it raised.
Cell clickFirstOpenCell(Tfquimbel& window)
{
    const Cell open = firstCell(window.board(), false);
    QTest::mouseClick(paintBox(window), Qt::LeftButton, {}, cellCentre(window, open.x, open.y));
    return open;
}

void pressUndo()
{
    pressKey(Qt::Key_Z, Qt::ControlModifier);
}

// The board's picture as a mouse player sees it, without the keyboard cursor's frame.
void comparePictureToBoard(const Tfquimbel& window)
{
    child<QWidget>(window, "CB1")->setFocus(Qt::OtherFocusReason);
    QCOMPARE(shownPicture(window), wholePicture(window));
}

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void undoAndRedoFromEveryControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("redoKey");
        QTest::addColumn<int>("redoModifiers");
        for (const char* control : {"CB1", "Button1", "D1", "PBox1"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, Ctrl+Shift+Z").arg(control)))
                << QString::fromLatin1(control) << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier);
            QTest::newRow(qPrintable(QStringLiteral("%1, Ctrl+Y").arg(control)))
                << QString::fromLatin1(control) << int(Qt::Key_Y) << int(Qt::ControlModifier);
        }
    }

    void undoAndRedoFromEveryControl()
    {
        QFETCH(QString, control);
        QFETCH(int, redoKey);
        QFETCH(int, redoModifiers);
        auto window = openWindow();
        const Cell cell = clickFirstOpenCell(*window);
        QCOMPARE(window->board().entry(cell), 1);
        focusOn(*window, control);
        pressUndo();
        QCOMPARE(window->board().entry(cell), 0);
        pressKey(Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
        QCOMPARE(window->board().entry(cell), 1);
        comparePictureToBoard(*window);
    }

    // The selector and the rules text undo their own typing, not the game.
    void textControlsKeepTheirUndo_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("selector") << QStringLiteral("SpinEdit1");
        QTest::newRow("rules") << QStringLiteral("Memo1");
    }

    void textControlsKeepTheirUndo()
    {
        QFETCH(QString, control);
        auto window = openWindow();
        const Cell cell = clickFirstOpenCell(*window);
        focusOn(*window, control);
        typeKeys(QStringLiteral("x"));
        pressUndo();
        QCOMPARE(window->board().entry(cell), 1);
        if (control == u"Memo1")
            QVERIFY(!child<QTextEdit>(*window, "Memo1")->toPlainText().contains(u'x'));
        pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window->board().entry(cell), 1);
    }

    // The keypad's Enter beside the digits deals; an undo brings the game back whole.
    void undoBringsBackADealtOverGame()
    {
        auto window = openWindow();
        window->seedRandom(17);
        QVERIFY(focusBoardByTab());
        pressKey(Qt::Key_2);
        pressKey(Qt::Key_Right);
        pressKey(Qt::Key_1);
        const Board played = window->board();
        pressKey(Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!(window->board() == played));
        pressUndo();
        QVERIFY(window->board() == played);
        comparePictureToBoard(*window);
    }

    // Undoing a size change puts the selector back too, the hidden size 5 included,
    // and a redo shows the same board again without dealing anew.
    void sizeChangesComeBackWithTheSelector()
    {
        auto window = openWindow();
        auto* spin = child<TSpinEdit>(*window, "SpinEdit1");
        const Board six = window->board();
        QTest::mouseClick(spin->findChild<QLineEdit*>(), Qt::LeftButton);
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        typeKeys(QStringLiteral("5"));
        QCOMPARE(window->board().BoardSize, 5);
        const Board five = window->board();
        QVERIFY(focusBoardByTab());
        QCOMPARE(spin->text(), QStringLiteral("5"));
        pressUndo();
        QVERIFY(window->board() == six);
        QCOMPARE(spin->text(), QStringLiteral("6"));
        pressKey(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(window->board() == five);
        QCOMPARE(spin->text(), QStringLiteral("5"));
        comparePictureToBoard(*window);
    }

    void theHighlightSwitchComesBack()
    {
        auto window = openWindow();
        auto* box = child<QCheckBox>(*window, "CB1");
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
        QVERIFY(window->board().ShowCorrect);
        pressUndo();
        QVERIFY(!box->isChecked());
        QVERIFY(!window->board().ShowCorrect);
        pressKey(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(box->isChecked());
        QVERIFY(window->board().ShowCorrect);
    }

    // Undoing past a solved board opens nothing; coming back to it by redo
    // congratulates as the last digit did.
    void redoToASolvedBoardCongratulates()
    {
        auto window = openWindow();
        QVERIFY(focusBoardByTab());
        const Board& board = window->board();
        const int n = board.BoardSize;
        for (int y = 1; y <= n; ++y)
            for (int x = 1; x <= n; ++x)
                if (!isGiven(board, {x, y})) {
                    walkCursorTo({x, y}, n);
                    pressKey(Qt::Key(Qt::Key_0 + board.Solution[x][y]));
                }
        QTRY_VERIFY(window->congratulation());
        closeCongratulation(*window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        pressUndo();
        processQueuedEvents();
        QVERIFY(!window->congratulation());
        QVERIFY(!window->controller().game().solved());
        pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(window->congratulation());
    }
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
