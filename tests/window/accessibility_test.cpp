// The window as assistive tools read it through QAccessible: names, the board's table, its cells and events.
#include <QtTest>

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "controls/spin_edit.h"
#include "game/cell_names.h"
#include "game/play.h"
#include "game/board_reading.h"
#include "accessibility/accessible_factory.h"
#include "window_support.h"

using namespace quimbel;
using namespace quimbel::window_test;

namespace {

struct HeardEvent {
    QAccessible::Event type;
    QObject* object;
    int child;
    int modelChange;  // for a table's model change
    QVariant value;   // for a value change
};

QList<HeardEvent>& heard()
{
    static QList<HeardEvent> events;
    return events;
}

// What the game told a screen reader to say, in order.
QStringList& spoken()
{
    static QStringList texts;
    return texts;
}

void hearNews(QAccessibleEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        spoken().append(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
#endif
    if (event->type() == QAccessible::ObjectShow && event->object()
        && event->object()->objectName() == NewsLineName)
        spoken().append(static_cast<QWidget*>(event->object())->accessibleName());
}

// The news told since the last look, once the event loop has said it.
QStringList newsSpoken()
{
    processQueuedEvents();
    const QStringList texts = spoken();
    spoken().clear();
    return texts;
}

void hear(QAccessibleEvent* event)
{
    int modelChange = -1;
    QVariant value;
    if (event->type() == QAccessible::TableModelChanged)
        modelChange = static_cast<QAccessibleTableModelChangeEvent*>(event)->modelChangeType();
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    heard().append({event->type(), event->object(), event->child(), modelChange, value});
    hearNews(event);
}

bool heardOf(QAccessible::Event type, const QObject* object, int child = -1)
{
    for (const HeardEvent& event : heard())
        if (event.type == type && event.object == object && (child < 0 || event.child == child))
            return true;
    return false;
}

// Qt hands events on only while a platform bridge is active: on a desktop's
// accessibility bus, not on the headless platform. The tests that listen
// run again on a private bus (see tests/accessibility).
#define REQUIRE_EVENTS()                                                                       \
    do {                                                                                       \
        if (!QAccessible::isActive())                                                          \
            QSKIP("accessibility events need an active bridge (run on an AT-SPI bus)");        \
    } while (false)

QAccessibleInterface* boardInterface(const Tfquimbel& window)
{
    return QAccessible::queryAccessibleInterface(paintBox(window));
}

QAccessibleInterface* cellInterface(const Tfquimbel& window, Cell cell)
{
    QAccessibleTableInterface* table = boardInterface(window)->tableInterface();
    return table ? table->cellAt(cell.y - 1, cell.x - 1) : nullptr;
}

int childIndex(const Board& board, Cell cell)
{
    return readingIndex(cell, board.BoardSize);
}

// The name a cell has while the board has no focus.
QString briefNameOf(const Tfquimbel& window, Cell cell)
{
    const Game& game = window.controller().game();
    return QString::fromStdString(briefCellName(game.board(), game.regions(), cell));
}

QString fullNameOf(const Tfquimbel& window, Cell cell)
{
    const Game& game = window.controller().game();
    return QString::fromStdString(cellName(game.board(), game.regions(), cell.x, cell.y));
}

// The cell of the board that holds neither a given nor its right digit, once
// all but one are filled with the solution through their values.
Cell fillAllButOne(const Tfquimbel& window)
{
    const Board& board = window.board();
    Cell left{0, 0};
    for (int y = 1; y <= board.BoardSize; ++y)
        for (int x = 1; x <= board.BoardSize; ++x) {
            if (isGiven(board, {x, y}))
                continue;
            if (left == Cell{0, 0})
                left = {x, y};
            else
                cellInterface(window, {x, y})->valueInterface()->setCurrentValue(board.Solution[x][y]);
        }
    return left;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(hear);
    }
    void init()
    {
        heard().clear();
        spoken().clear();
    }

    void windowAndControlsAreNamed();
    void theSizeSelectorReportsItsValueAndRange();
    void theBoardIsATableOfItsCells_data();
    void theBoardIsATableOfItsCells();
    void cellsNameContentAndRegionAndTheCursorsCellItsPlace();
    void theCursorRenamesTheCellsItLeavesAndEnters();
    void aNewDealMakesNewCells();
    void pressAndValueChangeACellAsAClickDoes();
    void aBoardSolvedThroughTheValuesIsCongratulatedAsAnAlert();
    void theCursorIsTheFocusedCellAndChangesAreHeard();
    void aNewDealIsHeardAsANewTable();
    void correctEntriesAreHeardWhenTheHighlightComesOn();
    void enterAndEscStillActWhileAToolListens_data();
    void enterAndEscStillActWhileAToolListens();
    void changesAndRefusalsAreSpoken();
    void theReadingKeysSpeakTheBoard_data();
    void theReadingKeysSpeakTheBoard();
    void hintsAndUndoSpeakTheirCellsPlace();
    void everyNewBoardIsTold_data();
    void everyNewBoardIsTold();
    void undoAndRedoSayWhatTheyDidOnTheCursorsCell();
    void hOnTheBoardGivesAHintAndMovesTheCursor();
    void hOnTheBoardSaysWhyNoHintIsGiven();
    void typingIntoTheSelectorTellsItsValue();
};

void AccessibilityTest::windowAndControlsAreNamed()
{
    auto window = openWindow();
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Quimbel"));
    QAccessibleInterface* rules = QAccessible::queryAccessibleInterface(child<QTextEdit>(*window, "Memo1"));
    QCOMPARE(rules->text(QAccessible::Name), QStringLiteral("Regeln"));
    QAccessibleInterface* board = boardInterface(*window);
    QCOMPARE(board->role(), QAccessible::Table);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Spielbrett 6 mal 6"));
    QVERIFY(board->state().focusable);
    // The board is a child of the window's tree, as a tool walks it.
    QAccessibleInterface* up = board;
    while (up && up->object() != window.get())
        up = up->parent();
    QVERIFY(up);
}

void AccessibilityTest::theSizeSelectorReportsItsValueAndRange()
{
    auto window = openWindow();
    auto* spin = child<TSpinEdit>(*window, "SpinEdit1");
    QAccessibleInterface* selector = QAccessible::queryAccessibleInterface(spin);
    QCOMPARE(selector->role(), QAccessible::SpinBox);
    QCOMPARE(selector->text(QAccessible::Name), QStringLiteral("Spielfeld"));
    QAccessibleValueInterface* value = selector->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 6);
    QCOMPARE(value->minimumValue().toInt(), 6);
    QCOMPARE(value->maximumValue().toInt(), 8);
    // A tool may set it: the board follows, within the range.
    value->setCurrentValue(7);
    QCOMPARE(spin->text(), QStringLiteral("7"));
    QCOMPARE(window->board().BoardSize, 7);
    value->setCurrentValue(12);
    QCOMPARE(value->currentValue().toInt(), 8);
    // A typed 5 reads as 5, the size the board has.
    QTest::mouseClick(spin->findChild<QLineEdit*>(), Qt::LeftButton);
    pressKey(Qt::Key_Backspace);
    typeKeys(QStringLiteral("5"));
    QCOMPARE(value->currentValue().toInt(), 5);
    QCOMPARE(window->board().BoardSize, 5);
}

void AccessibilityTest::theBoardIsATableOfItsCells_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("6") << 6;
    QTest::newRow("7") << 7;
    QTest::newRow("8") << 8;
}

void AccessibilityTest::theBoardIsATableOfItsCells()
{
    QFETCH(int, size);
    auto window = openWindow();
    child<TSpinEdit>(*window, "SpinEdit1")->setValue(size);
    const Board& board = window->board();
    QAccessibleInterface* iface = boardInterface(*window);
    QAccessibleTableInterface* table = iface->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), size);
    QCOMPARE(table->columnCount(), size);
    QCOMPARE(iface->childCount(), size * size);
    QVERIFY(!table->cellAt(size, 0));
    QVERIFY(!table->cellAt(0, -1));
    QVERIFY(!iface->child(size * size));
    for (int y = 1; y <= size; ++y)
        for (int x = 1; x <= size; ++x) {
            QAccessibleInterface* cell = table->cellAt(y - 1, x - 1);
            QVERIFY(cell && cell->isValid());
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->parent(), iface);
            QCOMPARE(iface->child(childIndex(board, {x, y})), cell);
            QCOMPARE(iface->indexOfChild(cell), childIndex(board, {x, y}));
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            QVERIFY(place);
            QCOMPARE(place->rowIndex(), y - 1);
            QCOMPARE(place->columnIndex(), x - 1);
            QCOMPARE(place->rowExtent(), 1);
            QCOMPARE(place->table(), iface);
            // Where it is on screen: the cell's square, and the point finds the cell again.
            const QRect square(paintBox(*window)->mapToGlobal(cellRect(*window, x, y).topLeft()),
                               cellRect(*window, x, y).size());
            QCOMPARE(cell->rect(), square);
            QCOMPARE(iface->childAt(square.center().x(), square.center().y()), cell);
        }
    // Nothing else is a child of the board.
    QCOMPARE(iface->indexOfChild(QAccessible::queryAccessibleInterface(window.get())), -1);
    // Outside the grid there is no cell.
    const QPoint corner = paintBox(*window)->mapToGlobal(QPoint(2, 2));
    QVERIFY(!iface->childAt(corner.x(), corner.y()));
}

// Without the focus every cell is brief: its state and region letter. The
// cursor's cell, the focused one, says its place and its region's size too.
void AccessibilityTest::cellsNameContentAndRegionAndTheCursorsCellItsPlace()
{
    auto window = openWindow();
    const Board& board = window->board();
    const Cell given = firstCell(board, true);
    const Cell open = firstCell(board, false);
    QAccessibleInterface* givenCell = cellInterface(*window, given);
    QAccessibleInterface* openCell = cellInterface(*window, open);
    const QString letter = QString::fromStdString(regionLetter(regionOfCell(window->controller().game().regions(), given)));
    QCOMPARE(givenCell->text(QAccessible::Name),
             QStringLiteral("%1, %2").arg(board.Givens[given.x][given.y]).arg(letter));
    QVERIFY(givenCell->state().readOnly);
    QCOMPARE(openCell->text(QAccessible::Name), briefNameOf(*window, open));
    QVERIFY(openCell->text(QAccessible::Name).startsWith(QStringLiteral("leer, ")));
    QCOMPARE(openCell->text(QAccessible::Value), QStringLiteral("leer"));
    QVERIFY(!openCell->state().readOnly);

    givenCell->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    const QString givenName = givenCell->text(QAccessible::Name);
    QVERIFY2(givenName.startsWith(QStringLiteral("Zeile %1, Spalte %2, %3, vorgegeben, Gebiet %4, ")
                                      .arg(given.y).arg(given.x).arg(board.Givens[given.x][given.y]).arg(letter)),
             qPrintable(givenName));
    QCOMPARE(givenName, fullNameOf(*window, given));
    QCOMPARE(openCell->text(QAccessible::Name), briefNameOf(*window, open));

    // With "korrekte Einträge" on, the right digit says "korrekt", a wrong one "falsch".
    const int right = board.Solution[open.x][open.y];
    openCell->valueInterface()->setCurrentValue(right);
    QCOMPARE(openCell->text(QAccessible::Value), QString::number(right));
    QVERIFY(!openCell->text(QAccessible::Name).contains(QStringLiteral("korrekt")));
    QTest::mouseClick(child<QCheckBox>(*window, "CB1"), Qt::LeftButton);
    QVERIFY(openCell->text(QAccessible::Name).startsWith(QStringLiteral("%1, korrekt, ").arg(right)));
    const int wrong = right % MaxDigit(board.BoardSize) + 1;
    openCell->valueInterface()->setCurrentValue(wrong);
    QVERIFY(openCell->text(QAccessible::Name).startsWith(QStringLiteral("%1, falsch, ").arg(wrong)));
}

// Tools that keep names hear of both cells whose names the cursor's step changed.
void AccessibilityTest::theCursorRenamesTheCellsItLeavesAndEnters()
{
    REQUIRE_EVENTS();
    auto window = openWindow();
    const Board& board = window->board();
    QVERIFY(focusBoardByTab());
    processQueuedEvents();
    QCOMPARE(cellInterface(*window, {1, 1})->text(QAccessible::Name), fullNameOf(*window, {1, 1}));
    heard().clear();
    pressKey(Qt::Key_Right);
    QCOMPARE(cellInterface(*window, {1, 1})->text(QAccessible::Name), briefNameOf(*window, {1, 1}));
    QCOMPARE(cellInterface(*window, {2, 1})->text(QAccessible::Name), fullNameOf(*window, {2, 1}));
    QVERIFY(heardOf(QAccessible::NameChanged, paintBox(*window), childIndex(board, {1, 1})));
    QVERIFY(heardOf(QAccessible::NameChanged, paintBox(*window), childIndex(board, {2, 1})));
    QVERIFY(!heardOf(QAccessible::ValueChanged, paintBox(*window)));
    // The names change before the focus moves, so that a tool reads the new one.
    int renamed = -1;
    int focused = -1;
    for (int i = 0; i < heard().size(); ++i) {
        if (heard()[i].type == QAccessible::NameChanged && heard()[i].child == childIndex(board, {2, 1}))
            renamed = i;
        if (heard()[i].type == QAccessible::Focus && heard()[i].child == childIndex(board, {2, 1}))
            focused = i;
    }
    QVERIFY(renamed >= 0 && renamed < focused);

    heard().clear();
    pressKey(Qt::Key_Tab);
    QCOMPARE(cellInterface(*window, {2, 1})->text(QAccessible::Name), briefNameOf(*window, {2, 1}));
    QVERIFY(heardOf(QAccessible::NameChanged, paintBox(*window), childIndex(board, {2, 1})));
}

void AccessibilityTest::aNewDealMakesNewCells()
{
    auto window = openWindow();
    QAccessibleInterface* oldCell = cellInterface(*window, {6, 6});
    const QAccessible::Id oldId = QAccessible::uniqueId(oldCell);
    child<TSpinEdit>(*window, "SpinEdit1")->setValue(8);
    QCOMPARE(boardInterface(*window)->childCount(), 64);
    QAccessibleInterface* cell = cellInterface(*window, {7, 1});
    QVERIFY(!QAccessible::accessibleInterface(oldId));
    QCOMPARE(cell->text(QAccessible::Name), briefNameOf(*window, {7, 1}));

    // Back to 6: the cells of the 8 x 8 are gone once the table is read, even
    // ones at an index the 6 x 6 has too.
    const QAccessible::Id eightId = QAccessible::uniqueId(cell);
    child<TSpinEdit>(*window, "SpinEdit1")->setValue(6);
    QCOMPARE(boardInterface(*window)->child(6)->tableCellInterface()->rowIndex(), 1);
    QVERIFY(!QAccessible::accessibleInterface(eightId));
}

void AccessibilityTest::pressAndValueChangeACellAsAClickDoes()
{
    auto window = openWindow();
    const Board& board = window->board();
    const int largest = MaxDigit(board.BoardSize);
    const Cell open = firstCell(board, false);
    const Cell given = firstCell(board, true);
    QAccessibleInterface* cell = cellInterface(*window, open);
    QAccessibleActionInterface* actions = cell->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Press raises, and wraps past the largest digit.
    for (int digit = 1; digit <= largest; ++digit) {
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(board.Entries[open.x][open.y], digit);
        QCOMPARE(cell->valueInterface()->currentValue().toInt(), digit);
    }
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(board.Entries[open.x][open.y], 0);
    QCOMPARE(shownPicture(*window).size(), paintAreaSize(*window));

    // The value takes 0 to the largest digit, and refuses anything else.
    QAccessibleValueInterface* value = cell->valueInterface();
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), largest);
    value->setCurrentValue(largest);
    QCOMPARE(board.Entries[open.x][open.y], largest);
    value->setCurrentValue(largest + 1);
    QCOMPARE(board.Entries[open.x][open.y], largest);
    value->setCurrentValue(QStringLiteral("x"));
    QCOMPARE(board.Entries[open.x][open.y], largest);
    value->setCurrentValue(0);
    QCOMPARE(board.Entries[open.x][open.y], 0);

    // A given has no press and no value to set, and keeps its digit.
    QAccessibleInterface* fixed = cellInterface(*window, given);
    QVERIFY(!fixed->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(!fixed->valueInterface());
    const int digit = board.Entries[given.x][given.y];
    fixed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(board.Entries[given.x][given.y], digit);

    // The focus action puts the cursor on a cell and the focus on the board.
    QVERIFY(!paintBox(*window)->hasFocus());
    fixed->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QVERIFY(paintBox(*window)->hasFocus());
    QCOMPARE(boardKeys(*window).cursor(), given);
    QVERIFY(fixed->state().focused);
}

void AccessibilityTest::aBoardSolvedThroughTheValuesIsCongratulatedAsAnAlert()
{
    auto window = openWindow();
    const Board& board = window->board();
    for (int y = 1; y <= board.BoardSize; ++y)
        for (int x = 1; x <= board.BoardSize; ++x)
            if (board.Givens[x][y] == 0)
                cellInterface(*window, {x, y})->valueInterface()->setCurrentValue(board.Solution[x][y]);
    QVERIFY(BoardSolved(board));
    QTRY_VERIFY(window->congratulation());
    QMessageBox* box = window->congratulation();
    if (QAccessible::isActive())
        QVERIFY(heardOf(QAccessible::Alert, box));
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(alert->role(), QAccessible::AlertMessage);
    // The message itself is in the alert, for the screen reader to read out.
    QStringList texts;
    QList<QAccessibleInterface*> pending{alert};
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeFirst();
        texts << node->text(QAccessible::Name) << node->text(QAccessible::Description);
        for (int i = 0; i < node->childCount(); ++i)
            pending << node->child(i);
    }
    QVERIFY2(texts.contains(QStringLiteral("Gratulation! Aufgabe wurde erfolgreich gelöst!")),
             qPrintable(texts.join(u'|')));
    closeCongratulation(*window);
}

void AccessibilityTest::theCursorIsTheFocusedCellAndChangesAreHeard()
{
    REQUIRE_EVENTS();
    auto window = openWindow();
    const Board& board = window->board();
    TPaintBox* box = paintBox(*window);
    QAccessibleInterface* iface = boardInterface(*window);
    QVERIFY(!iface->focusChild());
    heard().clear();

    QVERIFY(focusBoardByTab());
    QCOMPARE(iface->focusChild(), cellInterface(*window, {1, 1}));
    QVERIFY(iface->focusChild()->state().focused);
    // The cell's focus follows the board's own, so a screen reader ends on the cell.
    QTRY_VERIFY(heardOf(QAccessible::Focus, box, 0));
    int lastFocus = -2;
    for (const HeardEvent& event : heard())
        if (event.type == QAccessible::Focus && event.object == box)
            lastFocus = event.child;
    QCOMPARE(lastFocus, 0);

    heard().clear();
    pressKey(Qt::Key_Down);
    const Cell below{1, 2};
    QVERIFY(heardOf(QAccessible::Focus, box, childIndex(board, below)));
    QCOMPARE(iface->focusChild(), cellInterface(*window, below));
    QVERIFY(!cellInterface(*window, {1, 1})->state().focused);

    // A digit typed into an open cell is heard as a new name and value.
    const Cell open = firstCell(board, false);
    walkCursorTo(open, board.BoardSize);
    QCOMPARE(boardKeys(*window).cursor(), open);
    heard().clear();
    pressKey(Qt::Key_2);
    QVERIFY(heardOf(QAccessible::NameChanged, box, childIndex(board, open)));
    bool valueHeard = false;
    for (const HeardEvent& event : heard())
        valueHeard |= event.type == QAccessible::ValueChanged && event.child == childIndex(board, open)
            && event.value.toInt() == 2;
    QVERIFY(valueHeard);
    // Other cells stay quiet.
    for (const HeardEvent& event : heard())
        if (event.type == QAccessible::NameChanged && event.object == box)
            QCOMPARE(event.child, childIndex(board, open));

    // A click is heard too, and so is the hint's cell.
    heard().clear();
    QTest::mouseClick(box, Qt::LeftButton, {}, cellCentre(*window, open.x, open.y));
    QVERIFY(heardOf(QAccessible::ValueChanged, box, childIndex(board, open)));

    // Without the focus there is no focused cell.
    pressKey(Qt::Key_Tab);
    QVERIFY(!iface->focusChild());
    QVERIFY(!cellInterface(*window, open)->state().focused);
}

void AccessibilityTest::aNewDealIsHeardAsANewTable()
{
    REQUIRE_EVENTS();
    auto window = openWindow();
    QVERIFY(focusBoardByTab());
    pressKey(Qt::Key_End);
    heard().clear();
    child<TSpinEdit>(*window, "SpinEdit1")->setValue(7);
    bool reset = false;
    for (const HeardEvent& event : heard())
        reset |= event.type == QAccessible::TableModelChanged && event.object == paintBox(*window)
            && event.modelChange == QAccessibleTableModelChangeEvent::ModelReset;
    QVERIFY(reset);
    // The cursor went home, and the board still has the focus: that cell is spoken.
    QVERIFY(heardOf(QAccessible::Focus, paintBox(*window), 0));
}

void AccessibilityTest::correctEntriesAreHeardWhenTheHighlightComesOn()
{
    REQUIRE_EVENTS();
    auto window = openWindow();
    const Board& board = window->board();
    const Cell open = firstCell(board, false);
    cellInterface(*window, open)->valueInterface()->setCurrentValue(board.Solution[open.x][open.y]);
    heard().clear();
    QTest::mouseClick(child<QCheckBox>(*window, "CB1"), Qt::LeftButton);
    QVERIFY(heardOf(QAccessible::NameChanged, paintBox(*window), childIndex(board, open)));
    for (const HeardEvent& event : heard())
        if (event.type == QAccessible::NameChanged && event.object == paintBox(*window))
            QCOMPARE(event.child, childIndex(board, open));
}

void AccessibilityTest::enterAndEscStillActWhileAToolListens_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const char* control : {"CB1", "Button1", "D1", "SpinEdit1", "Memo1", "PBox1"}) {
        const QByteArray name(control);
        QTest::newRow(name + " Return") << QString::fromLatin1(control) << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow(name + " keypad Enter")
            << QString::fromLatin1(control) << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow(name + " Esc") << QString::fromLatin1(control) << int(Qt::Key_Escape) << int(Qt::NoModifier);
    }
}

// With a tool listening the keys reach the window after the tool, not as
// shortcuts: they must still deal and close from every control.
void AccessibilityTest::enterAndEscStillActWhileAToolListens()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto window = openWindow();
    REQUIRE_EVENTS();
    auto* focus = child<QWidget>(*window, control.toLatin1().constData());
    focus->setFocus(Qt::OtherFocusReason);
    const QString rules = child<QTextEdit>(*window, "Memo1")->toPlainText();
    const int before = window->board().LastPuzzle;
    QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (key == Qt::Key_Escape) {
        QTRY_VERIFY(!window->isVisible());
        return;
    }
    QTRY_VERIFY(window->board().LastPuzzle != before);
    QVERIFY(window->board().Entries == window->board().Givens);
    QVERIFY(window->isVisible());
    QCOMPARE(child<QTextEdit>(*window, "Memo1")->toPlainText(), rules);
}

// A typed digit, an emptied cell, a refused digit, a key on a given and a
// step at the edge, as a screen reader is told them.
void AccessibilityTest::changesAndRefusalsAreSpoken()
{
    auto window = openWindow();
    REQUIRE_EVENTS();
    const Board& board = window->board();
    QVERIFY(focusBoardByTab());
    QCOMPARE(newsSpoken(), QStringList());
    pressKey(Qt::Key_Left);
    QCOMPARE(newsSpoken(), QStringList{QStringLiteral("Rand")});

    walkCursorTo(firstCell(board, false), board.BoardSize);
    newsSpoken();
    pressKey(Qt::Key_2);
    QCOMPARE(newsSpoken(), QStringList{QStringLiteral("2")});
    pressKey(Qt::Key_Backspace);
    QCOMPARE(newsSpoken(), QStringList{QStringLiteral("leer")});
    pressKey(Qt::Key_9);
    QCOMPARE(newsSpoken(), QStringList{QStringLiteral("nur 1 bis 4")});

    walkCursorTo(firstCell(board, true), board.BoardSize);
    newsSpoken();
    pressKey(Qt::Key_1);
    QCOMPARE(newsSpoken(), QStringList{QStringLiteral("vorgegeben")});
    // The same turn's news are said together, not the last alone.
    pressKey(Qt::Key_3);
    pressKey(Qt::Key_Home);
    pressKey(Qt::Key_Left);
    QCOMPARE(newsSpoken(), QStringList{QStringLiteral("vorgegeben. Rand")});
}

void AccessibilityTest::theReadingKeysSpeakTheBoard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("reading");
    QTest::newRow("G, the region") << int(Qt::Key_G) << int(BoardReading::Region);
    QTest::newRow("W, the walls") << int(Qt::Key_W) << int(BoardReading::Walls);
    QTest::newRow("Z, the row") << int(Qt::Key_Z) << int(BoardReading::Row);
    QTest::newRow("S, the column") << int(Qt::Key_S) << int(BoardReading::Column);
    QTest::newRow("L, what is left") << int(Qt::Key_L) << int(BoardReading::Progress);
}

void AccessibilityTest::theReadingKeysSpeakTheBoard()
{
    QFETCH(int, key);
    QFETCH(int, reading);
    auto window = openWindow();
    REQUIRE_EVENTS();
    const Board& board = window->board();
    QVERIFY(focusBoardByTab());
    const Cell at{3, 2};
    walkCursorTo(at, board.BoardSize);
    newsSpoken();
    pressKey(Qt::Key(key));
    std::string expected;
    switch (BoardReading(reading)) {
    case BoardReading::Region: expected = regionReading(board, window->controller().game().regions(), at.x, at.y); break;
    case BoardReading::Walls: expected = wallsReading(board, at.x, at.y); break;
    case BoardReading::Row: expected = rowReading(board, window->controller().game().regions(), at.y); break;
    case BoardReading::Column: expected = columnReading(board, window->controller().game().regions(), at.x); break;
    case BoardReading::Progress: expected = progressReading(board); break;
    }
    QVERIFY(!expected.empty());
    QCOMPARE(newsSpoken(), QStringList{QString::fromStdString(expected)});
    // The board keeps its cells as they were.
    QVERIFY(board.Entries == board.Givens);
}

// A hint says its cell's place wherever the focus is, and so does an undo of a
// cell the cursor is not on.
void AccessibilityTest::hintsAndUndoSpeakTheirCellsPlace()
{
    auto window = openWindow();
    REQUIRE_EVENTS();
    const Board& board = window->board();
    const Board before = board;
    QSignalSpy changed(&window->controller(), &GameController::changed);
    QTest::mouseClick(child<QPushButton>(*window, "D1"), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    const Change filled = changed.first().at(0).value<Change>();
    QCOMPARE(filled.kind, Change::Kind::Cell);
    QCOMPARE(newsSpoken(), QStringList{QString::fromStdString(hintReading(board, filled.cell.x, filled.cell.y))});

    child<QWidget>(*window, "D1")->setFocus(Qt::OtherFocusReason);
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(board == before);
    QCOMPARE(newsSpoken(),
             QStringList{QStringLiteral("Rückgängig: Zeile %1, Spalte %2, leer").arg(filled.cell.y).arg(filled.cell.x)});
}

void AccessibilityTest::everyNewBoardIsTold_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("said");  // before the board's name
    QTest::newRow("Enter on the board") << "enter" << "Neues Spiel, ";
    QTest::newRow("Neues Spiel") << "button" << "Neues Spiel, ";
    QTest::newRow("a size change") << "size" << "Neues Spiel, ";
    QTest::newRow("an undone deal") << "undo" << "Rückgängig: ";
    QTest::newRow("a redone deal") << "redo" << "Wiederholt: ";
}

// Wherever the focus is: the board's size and what is left on it.
void AccessibilityTest::everyNewBoardIsTold()
{
    QFETCH(QString, how);
    QFETCH(QString, said);
    auto window = openWindow();
    REQUIRE_EVENTS();
    const Board& board = window->board();
    QVERIFY(focusBoardByTab());
    walkCursorTo(firstCell(board, false), board.BoardSize);
    pressKey(Qt::Key_1);
    newsSpoken();
    auto* button = child<QPushButton>(*window, "Button1");
    if (how == "enter") {
        pressKey(Qt::Key_Return);
    } else if (how == "button") {
        button->setFocus(Qt::OtherFocusReason);
        newsSpoken();
        pressKey(Qt::Key_Space);
    } else {
        child<TSpinEdit>(*window, "SpinEdit1")->setValue(7);
        if (how != "size") {
            button->setFocus(Qt::OtherFocusReason);
            newsSpoken();
            pressKey(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(board.BoardSize, 6);
        }
        if (how == "redo") {
            newsSpoken();
            pressKey(Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(board.BoardSize, 7);
        }
    }
    const QString n = QString::number(board.BoardSize);
    QCOMPARE(newsSpoken(), QStringList{said + QStringLiteral("Spielbrett %1 mal %1, ").arg(n)
                                       + QString::fromStdString(progressReading(board))});
    // The undone deal brings the typed digit back: one cell fewer empty.
    if (how == "undo")
        QVERIFY(board.Entries != board.Givens);
}

// The place always, as an undo may take back a cell the player has long left.
void AccessibilityTest::undoAndRedoSayWhatTheyDidOnTheCursorsCell()
{
    auto window = openWindow();
    REQUIRE_EVENTS();
    const Board& board = window->board();
    QVERIFY(focusBoardByTab());
    const Cell open = firstCell(board, false);
    walkCursorTo(open, board.BoardSize);
    newsSpoken();
    pressKey(Qt::Key_2);
    QCOMPARE(newsSpoken(), QStringList{QStringLiteral("2")});
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(newsSpoken(),
             QStringList{QStringLiteral("Rückgängig: Zeile %1, Spalte %2, leer").arg(open.y).arg(open.x)});
    pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(newsSpoken(), QStringList{QStringLiteral("Wiederholt: Zeile %1, Spalte %2, 2").arg(open.y).arg(open.x)});
}

void AccessibilityTest::hOnTheBoardGivesAHintAndMovesTheCursor()
{
    auto window = openWindow();
    const Board& board = window->board();
    QVERIFY(focusBoardByTab());
    newsSpoken();
    QSignalSpy changed(&window->controller(), &GameController::changed);
    pressKey(Qt::Key_H);
    QCOMPARE(changed.count(), 1);
    const Change filled = changed.first().at(0).value<Change>();
    QCOMPARE(filled.kind, Change::Kind::Cell);
    QCOMPARE(board.Entries[filled.cell.x][filled.cell.y], board.Solution[filled.cell.x][filled.cell.y]);
    QCOMPARE(boardKeys(*window).cursor(), filled.cell);
    if (!QAccessible::isActive())
        return;
    QCOMPARE(newsSpoken(), QStringList{QStringLiteral("Zeile %1, Spalte %2, %3")
                                           .arg(filled.cell.y)
                                           .arg(filled.cell.x)
                                           .arg(board.Solution[filled.cell.x][filled.cell.y])});
    QVERIFY(heardOf(QAccessible::Focus, paintBox(*window), childIndex(board, filled.cell)));
}

// The button stays silent for a mouse player; H says why.
void AccessibilityTest::hOnTheBoardSaysWhyNoHintIsGiven()
{
    auto window = openWindow();
    REQUIRE_EVENTS();
    const Board& board = window->board();
    const Cell left = fillAllButOne(*window);
    newsSpoken();
    QTest::mouseClick(child<QPushButton>(*window, "D1"), Qt::LeftButton);
    QCOMPARE(newsSpoken(), QStringList());
    QVERIFY(focusBoardByTab());
    newsSpoken();
    const Board before = board;
    pressKey(Qt::Key_H);
    QVERIFY(board == before);
    QCOMPARE(boardKeys(*window).cursor(), Cell{});
    QCOMPARE(newsSpoken(), QStringList{QStringLiteral("nur noch ein Feld offen")});
    QVERIFY(!isCorrect(board, left));
}

void AccessibilityTest::typingIntoTheSelectorTellsItsValue()
{
    auto window = openWindow();
    REQUIRE_EVENTS();
    auto* spin = child<TSpinEdit>(*window, "SpinEdit1");
    QTest::mouseClick(spin->findChild<QLineEdit*>(), Qt::LeftButton);
    pressKey(Qt::Key_Backspace);
    newsSpoken();
    heard().clear();
    typeKeys(QStringLiteral("5"));
    bool told = false;
    for (const HeardEvent& event : heard())
        told |= event.type == QAccessible::ValueChanged && event.object == spin && event.value.toInt() == 5;
    QVERIFY(told);
    QCOMPARE(newsSpoken(), QStringList{QStringLiteral("Neues Spiel, Spielbrett 5 mal 5, ")
                                       + QString::fromStdString(progressReading(window->board()))});
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
