// Drives the real main window with real key and mouse events, headless.
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QWindow>

#include <memory>

#include "controls/list_box.h"
#include "controls/paint_box.h"
#include "controls/spin_edit.h"
#include "game/board.h"
#include "game/play.h"
#include "puzzles/catalogue.h"
#include "uquimbel.h"
#include "window_icons.h"
#include "window_support.h"

using namespace quimbel;
using namespace quimbel::window_test;

namespace {

// The colours the window shows, stated here rather than taken from its palette.
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor Navy(0, 0, 128);
const QColor PanelGrey(240, 240, 240);

// The first open cell in column order.
bool firstOpenCell(const Board& board, int& x, int& y)
{
    for (x = 1; x <= board.BoardSize; ++x)
        for (y = 1; y <= board.BoardSize; ++y)
            if (board.Givens[x][y] == 0)
                return true;
    return false;
}

int countDiffering(const Grid& a, const Grid& b)
{
    int differing = 0;
    for (int x = 0; x < GridDim; ++x)
        for (int y = 0; y < GridDim; ++y)
            differing += a[x][y] != b[x][y];
    return differing;
}

// How many pixels of a colour the inside of a cell on screen shows.
int pixelsInCell(const Tfquimbel& window, int x, int y, const QColor& colour)
{
    const QImage shown = shownPicture(window);
    const QRect inside = cellRect(window, x, y).adjusted(2, 2, -1, -1);
    int count = 0;
    for (int py = inside.top(); py <= inside.bottom(); ++py)
        for (int px = inside.left(); px <= inside.right(); ++px)
            count += shown.pixelColor(px, py) == colour;
    return count;
}

void closeBox(QMessageBox* box)
{
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(openMessageBoxes().isEmpty());
}

// What the window manager does once the box has gone: the window is active again.
bool backToWindow(Tfquimbel& window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void startUpShowsSixBySix();
    void windowCarriesItsIcon();
    void layoutOfControls();
    void resizeIsTakenBack();
    void escapeCloses_data();
    void escapeCloses();
    void enterDeals_data();
    void enterDeals();
    void modifiedKeysDoNothing_data();
    void modifiedKeysDoNothing();
    void undoInTheRulesKeepsTheirLines();
    void sizeChangeForgetsTheLastPuzzle();
    void everyButtonCycles_data();
    void everyButtonCycles();
    void clickOutsideChangesNothing();
    void hintAndCheckBoxRedraw();
    void congratulationOnceAndNoLoop();
    void congratulationKeepsTheSelectorsText_data();
    void congratulationKeepsTheSelectorsText();
};

void WindowTest::startUpShowsSixBySix()
{
    auto window = openWindow();
    const Board& board = window->board();
    QCOMPARE(board.BoardSize, 6);
    QCOMPARE(paintBox(*window)->layout().CellSize, 93);
    QVERIFY(board.Givens == board.Entries);
    QCOMPARE(QApplication::focusWidget(), child<QCheckBox>(*window, "CB1"));

    // The navy frame of the 6 x 6 layout is on screen, one pixel outside the grid.
    const QImage shown = shownPicture(*window);
    QCOMPARE(shown.size(), paintAreaSize(*window));
    QCOMPARE(shown.pixelColor(29, 300), Navy);
    QCOMPARE(shown.pixelColor(30 + 6 * 93 + 1, 300), Navy);
    QCOMPARE(shown.pixelColor(300, 30), Navy);
    QCOMPARE(shown.pixelColor(10, 10), White);
}

// The window carries every icon size, each the pixels of the PNG rendered at
// that size, as a decoder would have read them.
void WindowTest::windowCarriesItsIcon()
{
    auto window = openWindow();
    QList<QSize> expected;
    for (const WindowIcon& icon : WindowIcons)
        expected.append(QSize(icon.size, icon.size));
    // Set once the first frame is on screen.
    QTRY_COMPARE(window->windowIcon().availableSizes(), expected);
    for (const WindowIcon& icon : WindowIcons) {
        const QString png = QStringLiteral(QUIMBEL_ICON_DIR "/quimbel_%1.png").arg(icon.size);
        const QImage rendered(png);
        QVERIFY2(!rendered.isNull(), qPrintable(png));
        const QImage carried = window->windowIcon().pixmap(QSize(icon.size, icon.size)).toImage();
        QCOMPARE(carried.size(), QSize(icon.size, icon.size));
        // Outside the frame the desktop shows through, at every size.
        QVERIFY2(qAlpha(carried.pixel(0, 0)) == 0, qPrintable(png));
        QCOMPARE(carried.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QPixmap::fromImage(rendered).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

void WindowTest::layoutOfControls()
{
    auto window = openWindow();
    QCOMPARE(window->size(), QSize(811, 631));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->windowTitle(), QStringLiteral("Quimbel"));
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));

    const struct { const char* name; QRect geometry; } controls[] = {
        {"Panel3", QRect(0, 0, 193, 631)},      {"PBox1", QRect(193, 0, 618, 631)},
        {"Label1", QRect(40, 36, 53, 14)},      {"SpinEdit1", QRect(104, 32, 49, 23)},
        {"Button1", QRect(40, 68, 113, 25)},    {"Memo1", QRect(8, 112, 177, 345)},
        {"D1", QRect(40, 460, 113, 25)},        {"CB1", QRect(32, 496, 137, 17)},
        {"ListBox1", QRect(32, 584, 121, 97)},
    };
    for (const auto& control : controls)
        QCOMPARE(child<QWidget>(*window, control.name)->geometry(), control.geometry);
    // White behind the paint box, grey under the controls.
    for (const auto& [name, colour] : {std::pair{"Panel2", White}, std::pair{"Panel1", White},
                                       std::pair{"Panel3", PanelGrey}}) {
        auto* panel = child<QWidget>(*window, name);
        QVERIFY2(panel->autoFillBackground(), name);
        QCOMPARE(panel->palette().color(QPalette::Window), colour);
    }

    QCOMPARE(child<QPushButton>(*window, "Button1")->text(), QStringLiteral("Neues Spiel"));
    QCOMPARE(child<QPushButton>(*window, "D1")->text(), QStringLiteral("Hilfe geben"));
    QCOMPARE(child<QCheckBox>(*window, "CB1")->text(), QStringLiteral("korrekte Einträge"));
    QVERIFY(!child<QCheckBox>(*window, "CB1")->isChecked());
    QCOMPARE(child<TSpinEdit>(*window, "SpinEdit1")->text(), QStringLiteral("6"));

    // The rules text line by line, trailing blanks included.
    const QStringList memo =
        child<QTextEdit>(*window, "Memo1")->toPlainText().split(u'\n');
    QCOMPARE(memo.size(), 25);
    QCOMPARE(memo.first(), QStringLiteral("In jedes Feld ist eine Zahl "));
    QCOMPARE(memo.at(16), QString());
    QCOMPARE(memo.at(19), QStringLiteral("lange auf das weiße Feld "));
    QCOMPARE(memo.last(), QStringLiteral(" "));
    QCOMPARE(memo, Tfquimbel::rulesText());

    // The hidden list box holds the catalogue the game deals from.
    auto* list = child<TListBox>(*window, "ListBox1");
    QVERIFY(list->isHidden());
    QCOMPARE(list->count(), int(quimbel::builtInCatalogue().size()));
    QCOMPARE(list->item(0), QStringLiteral("#5"));
    QCOMPARE(list->item(list->count() - 1), QStringLiteral("["));
    QCOMPARE(list->itemHeight(), 14);

    // Tab runs CB1, Button1, D1, SpinEdit1, the board and skips the memo and the hidden list.
    const char* tabOrder[] = {"Button1", "D1", "SpinEdit1", "PBox1", "CB1"};
    for (const char* next : tabOrder) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        auto* spin = child<TSpinEdit>(*window, "SpinEdit1");
        if (focus && focus->parentWidget() == spin)
            focus = spin;
        QCOMPARE(focus, child<QWidget>(*window, next));
    }
}

// A window manager that grants another client's resize despite the fixed size:
// the window takes its own size back.
void WindowTest::resizeIsTakenBack()
{
    auto window = openWindow();
    window->windowHandle()->resize(900, 700);
    QTRY_COMPARE(window->size(), QSize(900, 700));
    QTRY_COMPARE(window->size(), QSize(811, 631));
    QCOMPARE(window->windowHandle()->size(), QSize(811, 631));
}

void WindowTest::escapeCloses_data()
{
    QTest::addColumn<QString>("control");
    for (const char* control : {"CB1", "Button1", "D1", "SpinEdit1", "Memo1"})
        QTest::newRow(control) << QString::fromLatin1(control);
}

void WindowTest::escapeCloses()
{
    QFETCH(QString, control);
    auto window = openWindow();
    auto* focus = child<QWidget>(*window, control.toLatin1().constData());
    focus->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

void WindowTest::enterDeals_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const char* control : {"CB1", "Button1", "D1", "SpinEdit1", "Memo1"}) {
        QTest::newRow(QByteArray(control) + " Return")
            << QString::fromLatin1(control) << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow(QByteArray(control) + " keypad Enter")
            << QString::fromLatin1(control) << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
}

void WindowTest::enterDeals()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto window = openWindow();
    auto* focus = child<QWidget>(*window, control.toLatin1().constData());
    focus->setFocus(Qt::OtherFocusReason);
    const QString memoBefore = child<QTextEdit>(*window, "Memo1")->toPlainText();
    for (int deal = 0; deal < 5; ++deal) {
        const int before = window->board().LastPuzzle;
        QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // A section of 21 never deals the same puzzle twice in a row.
        QVERIFY(window->board().LastPuzzle != before);
        QCOMPARE(window->board().BoardSize, 6);
        // A deal, never a hint: every open cell is empty again.
        QVERIFY(window->board().Entries == window->board().Givens);
    }
    QVERIFY(window->isVisible());
    QCOMPARE(child<QTextEdit>(*window, "Memo1")->toPlainText(), memoBefore);
}

// The player may type into the rules text and take it back; what the window
// did to fit the lines into the box is not the player's to undo.
void WindowTest::undoInTheRulesKeepsTheirLines()
{
    auto window = openWindow();
    auto* memo = child<QTextEdit>(*window, "Memo1");
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QTest::keyClicks(memo, "xy");
    QVERIFY(memo->toPlainText() != Tfquimbel::rulesText().join(u'\n'));
    for (int step = 0; step < 100 && memo->document()->isUndoAvailable(); ++step)
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText().split(u'\n'), Tfquimbel::rulesText());
    const QString cut = cutRulesLine(*window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

void WindowTest::modifiedKeysDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifier");
    for (const auto& [name, modifier] : {std::pair{"Shift", Qt::ShiftModifier},
                                         std::pair{"Ctrl", Qt::ControlModifier},
                                         std::pair{"Alt", Qt::AltModifier}}) {
        QTest::newRow(QByteArray(name) + "+Esc") << int(Qt::Key_Escape) << int(modifier);
        QTest::newRow(QByteArray(name) + "+Return") << int(Qt::Key_Return) << int(modifier);
        QTest::newRow(QByteArray(name) + "+Enter")
            << int(Qt::Key_Enter) << int(modifier | Qt::KeypadModifier);
    }
}

void WindowTest::modifiedKeysDoNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifier);
    auto window = openWindow();
    for (const char* control : {"CB1", "Button1", "D1", "Memo1"}) {
        auto* focus = child<QWidget>(*window, control);
        focus->setFocus(Qt::OtherFocusReason);
        const int before = window->board().LastPuzzle;
        QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifier));
        QVERIFY2(window->isVisible(), control);
        QCOMPARE(window->board().LastPuzzle, before);
    }
}

// Every change of the selector's text forgets the puzzle dealt last, even
// one that deals nothing, so the next deal may bring any puzzle of its size.
void WindowTest::sizeChangeForgetsTheLastPuzzle()
{
    auto window = openWindow();
    const Board& board = window->board();
    QVERIFY(board.LastPuzzle >= 1);
    const Grid solution = board.Solution;
    auto* spin = child<TSpinEdit>(*window, "SpinEdit1");
    QTest::mouseClick(spin->findChild<QLineEdit*>(), Qt::LeftButton);
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    typeKeys(QStringLiteral("9"));
    QCOMPARE(spin->text(), QStringLiteral("9"));
    QCOMPARE(board.LastPuzzle, -1);
    QCOMPARE(board.BoardSize, 6);
    QVERIFY(board.Solution == solution);
}

void WindowTest::everyButtonCycles_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void WindowTest::everyButtonCycles()
{
    QFETCH(int, button);
    auto window = openWindow();
    int x = 0, y = 0;
    QVERIFY(firstOpenCell(window->board(), x, y));
    auto* box = paintBox(*window);
    const Grid before = window->board().Entries;
    const QPoint centre = cellCentre(*window, x, y);
    QCOMPARE(pixelsInCell(*window, x, y, Black), 0);
    QTest::mouseClick(box, Qt::MouseButton(button), Qt::ShiftModifier, centre);
    QCOMPARE(window->board().Entries[x][y], 1);
    QCOMPARE(countDiffering(before, window->board().Entries), 1);
    // The new digit is on screen at once, in black.
    QVERIFY(pixelsInCell(*window, x, y, Black) > 0);
    // Round the cycle back to empty: 1 .. MaxDigit, then empty.
    for (int click = 1; click <= MaxDigit(6); ++click)
        QTest::mouseClick(box, Qt::MouseButton(button), {}, centre);
    QCOMPARE(window->board().Entries[x][y], 0);
}

void WindowTest::clickOutsideChangesNothing()
{
    auto window = openWindow();
    auto* box = paintBox(*window);
    const Grid before = window->board().Entries;
    const QPoint lastPixel(paintAreaSize(*window).width() - 1, paintAreaSize(*window).height() - 1);
    // Just left of, above, right of and below the 6 x 6 grid, and the far corners.
    for (const QPoint point : {QPoint(29, 40), QPoint(40, 30), QPoint(588, 40), QPoint(40, 589),
                               QPoint(5, 5), lastPixel})
        QTest::mouseClick(box, Qt::LeftButton, {}, point);
    QVERIFY(window->board().Entries == before);
}

void WindowTest::hintAndCheckBoxRedraw()
{
    auto window = openWindow();
    const Grid before = window->board().Entries;
    QTest::mouseClick(child<QPushButton>(*window, "D1"), Qt::LeftButton);
    QCOMPARE(countDiffering(before, window->board().Entries), 1);
    int x = 1, y = 1;
    for (x = 1; x <= 6; ++x)
        for (y = 1; y <= 6; ++y)
            if (before[x][y] != window->board().Entries[x][y])
                goto found;
found:
    QVERIFY(x <= 6);
    QCOMPARE(window->board().Entries[x][y], window->board().Solution[x][y]);
    QVERIFY(pixelsInCell(*window, x, y, Black) > 0);
    QCOMPARE(pixelsInCell(*window, x, y, Yellow), 0);

    // The hinted digit counts as the player's: the check box shows its yellow box at once.
    auto* check = child<QCheckBox>(*window, "CB1");
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(check->isChecked());
    QVERIFY(window->board().ShowCorrect);
    QVERIFY(pixelsInCell(*window, x, y, Yellow) > 0);
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!window->board().ShowCorrect);
    QCOMPARE(pixelsInCell(*window, x, y, Yellow), 0);
}

void WindowTest::congratulationOnceAndNoLoop()
{
    auto window = openWindow();
    QVERIFY(solveByClicks(*window));
    QTRY_COMPARE(openMessageBoxes().size(), 1);
    QMessageBox* box = openMessageBoxes().first();
    QCOMPARE(box, window->congratulation());
    QCOMPARE(box->text(), QStringLiteral("Gratulation! Aufgabe wurde erfolgreich gelöst!"));
    QCOMPARE(box->windowTitle(), QStringLiteral("Quimbel"));
    QCOMPARE(box->icon(), QMessageBox::NoIcon);
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
    QVERIFY(box->isModal());
    // Centred on the screen.
    const QRect screen = box->screen()->availableGeometry();
    QVERIFY(qAbs(box->frameGeometry().center().x() - screen.center().x()) <= 2);
    QVERIFY(qAbs(box->frameGeometry().center().y() - screen.center().y()) <= 2);

    // Repaints while the box is open, the platform's or the program's own
    // drawing, do not open a second one.
    paintBox(*window)->repaint();
    window->controller().redraw();
    processQueuedEvents();
    QCOMPARE(openMessageBoxes().size(), 1);

    closeBox(box);
    // The repaint that closing causes, where the platform repaints what the box
    // uncovered, does not bring it back.
    paintBox(*window)->repaint();
    processQueuedEvents();
    QVERIFY(openMessageBoxes().isEmpty());
    QVERIFY(!window->congratulation());

    // Each drawing the program makes of the solved board shows it again: the hint
    // changes nothing, and a click beside the grid only redraws.
    const Grid solved = window->board().Entries;
    QTest::mouseClick(child<QPushButton>(*window, "D1"), Qt::LeftButton);
    QTRY_COMPARE(openMessageBoxes().size(), 1);
    QVERIFY(window->board().Entries == solved);
    QTest::keyClick(openMessageBoxes().first(), Qt::Key_Escape);
    QTRY_VERIFY(openMessageBoxes().isEmpty());
    QTest::mouseClick(paintBox(*window), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_COMPARE(openMessageBoxes().size(), 1);
    closeBox(openMessageBoxes().first());

    // The board stays solved and the window stays: no new puzzle came.
    QVERIFY(window->board().Entries == solved);
    QVERIFY(window->isVisible());
}

void WindowTest::congratulationKeepsTheSelectorsText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("12, above the range") << QStringLiteral("12");
    QTest::newRow("0, below the range") << QStringLiteral("0");
}

// The last click that solves the board comes while the selector holds a number
// outside the range: the box that opens takes the focus, which is no move to
// another control, so the number stays and no new puzzle is dealt.
void WindowTest::congratulationKeepsTheSelectorsText()
{
    QFETCH(QString, typed);
    auto window = openWindow();
    const Board& board = window->board();
    QVERIFY(solveByClicks(*window));
    QTRY_COMPARE(openMessageBoxes().size(), 1);
    closeBox(openMessageBoxes().first());
    QVERIFY(backToWindow(*window));

    // Undo one open cell, so that a single click solves the board again.
    int x = 0, y = 0;
    QVERIFY(firstOpenCell(board, x, y));
    QVERIFY(clickCellTo(*window, x, y, 0));
    QVERIFY(openMessageBoxes().isEmpty());

    auto* spin = child<TSpinEdit>(*window, "SpinEdit1");
    QTest::mouseClick(spin->findChild<QLineEdit*>(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), spin);
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    typeKeys(typed);
    QCOMPARE(spin->text(), typed);
    const int puzzle = board.LastPuzzle;
    const Grid walls = board.WallRight;

    QVERIFY(clickCellTo(*window, x, y, board.Solution[x][y]));
    QTRY_COMPARE(openMessageBoxes().size(), 1);
    QCOMPARE(spin->text(), typed);
    QVERIFY(BoardSolved(board));
    QCOMPARE(board.LastPuzzle, puzzle);
    QVERIFY(board.WallRight == walls);

    // Back in the window after the box, the focus returns to the selector,
    // still holding the number.
    closeBox(openMessageBoxes().first());
    QVERIFY(backToWindow(*window));
    QTRY_COMPARE(QApplication::focusWidget(), spin);
    QCOMPARE(spin->text(), typed);
    QVERIFY(BoardSolved(board));
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
