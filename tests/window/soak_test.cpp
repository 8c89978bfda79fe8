// A long seeded run of random player actions on the real window, checking after each what must always hold.
//
// The run replays from its seed: QUIMBEL_SOAK_SEED (default 20240611) seeds both
// the actions and the window's own random source, QUIMBEL_SOAK_ACTIONS (default
// 20,000) sets the length. The long run (-maxwarnings 0 keeps the closing
// summary, which the offscreen platform's repeated warnings would otherwise hide):
//   QUIMBEL_SOAK_ACTIONS=1000000 QT_QPA_PLATFORM=offscreen build/test/tests/window/soak_test -maxwarnings 0
// A failure names the seed, the action and the last actions before it.
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <climits>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "board_view/cursor_mark.h"
#include "board_view/renderer.h"
#include "controls/board_keys.h"
#include "controls/spin_edit.h"
#include "game/board.h"
#include "game/play.h"
#include "puzzle_logic/format.h"
#include "puzzle_logic/orientation.h"
#include "puzzle_logic/regions.h"
#include "puzzle_logic/rules.h"
#include "puzzle_fixtures.h"
#include "puzzles/catalogue.h"
#include "puzzles/read_puzzle.h"
#include "window_support.h"

using namespace quimbel;
using namespace quimbel::window_test;

namespace {

constexpr std::uint32_t DefaultSeed = 20240611;
constexpr long long DefaultActions = 20000;

std::uint32_t seedFromEnvironment()
{
    bool ok = false;
    const uint seed = qEnvironmentVariable("QUIMBEL_SOAK_SEED").toUInt(&ok, 0);
    return ok ? seed : DefaultSeed;
}

long long actionsFromEnvironment()
{
    bool ok = false;
    const long long actions = qEnvironmentVariable("QUIMBEL_SOAK_ACTIONS").toLongLong(&ok);
    return ok && actions > 0 ? actions : DefaultActions;
}

// What a board holds of its puzzle: everything a deal writes but the entries.
struct DealtPuzzle {
    std::int32_t size = 0;
    Grid solution{}, givens{}, wallRight{}, wallBelow{};
    bool operator==(const DealtPuzzle&) const = default;
};

DealtPuzzle dealtPuzzle(const Board& board)
{
    return {board.BoardSize, board.Solution, board.Givens, board.WallRight, board.WallBelow};
}

// Every puzzle of the built-in catalogue in each of its eight orientations, as
// the dealing steps read and orient it: the deals the window can make.
class PossibleDeals {
public:
    PossibleDeals()
    {
        const Catalogue& catalogue = builtInCatalogue();
        for (int n = 1; n <= MaxBoardSize; ++n) {
            const int count = sectionCount(catalogue, n);
            for (int k = 1; k <= count; ++k)
                for (const Orientation orientation : allOrientations()) {
                    const Board board = testing::readAndOriented(catalogue, n, k, orientation);
                    if (board.BoardSize != n)
                        qFatal("the catalogue lists puzzle %d of size %d but has no block for it", k, n);
                    deals_[n].push_back({k, dealtPuzzle(board)});
                }
        }
    }

    bool sizeHeld(int n) const { return deals_.count(n) > 0; }

    // The number of the catalogue puzzle the board holds in some orientation; 0 for none.
    int numberOf(const DealtPuzzle& puzzle) const
    {
        const auto section = deals_.find(puzzle.size);
        if (section == deals_.end())
            return 0;
        for (const auto& [number, deal] : section->second)
            if (deal == puzzle)
                return number;
        return 0;
    }

private:
    std::map<int, std::vector<std::pair<int, DealtPuzzle>>> deals_;
};

// Closed boxes linger until Qt deletes them; these are all that exist.
int existingMessageBoxes()
{
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        count += qobject_cast<QMessageBox*>(widget) != nullptr;
    return count;
}

// Whether an action may deal a new puzzle. The soak does not work out whether
// it does; it only knows which actions can never deal.
enum class Deals { Never, Maybe };

class Soak {
public:
    explicit Soak(std::uint32_t seed) : seed_(seed), random_(seed) {}

    bool open();
    // Runs one action and checks what must hold; an empty answer means all held.
    QString step(long long index);
    QString history() const;

    long long deals = 0, sizeChanges = 0, congratulations = 0;

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    template <typename T>
    const T& pick(std::initializer_list<T> items) { return items.begin()[below(int(items.size()))]; }

    Deals act(QString& description);
    Deals pressInPaintBox(QString& description);
    Deals clickHint(QString& description);
    Deals clickNewGame(QString& description);
    Deals pressEnter(QString& description);
    Deals toggleCheckBox(QString& description);
    Deals stepSelector(QString& description);
    Deals clickSelectorArrow(QString& description);
    Deals typeIntoSelector(const QString& keys, int how, QString& description);
    Deals pasteIntoSelector(QString& description);
    Deals moveFocusByTab(QString& description);
    Deals useMemo(QString& description);
    Deals wheelOverSelector(QString& description);
    Deals closeBox(QString& description);
    Deals solveStep(QString& description);

    QWidget* focus() const;
    bool selectorHasFocus() const { return focus() == spin_; }
    void focusSelector();
    void tabTo(QWidget* target);
    QString randomSelectorText(bool forPaste);

    QString check(Deals mayDeal, const Board& before);
    QString checkBoard(const Board& board);
    QString checkPicture(const Board& board);
    bool answers();

    std::uint32_t seed_;
    std::mt19937 random_;
    PossibleDeals possible_;
    std::unique_ptr<Tfquimbel> window_;
    TPaintBox* box_ = nullptr;
    TSpinEdit* spin_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QPushButton* newGame_ = nullptr;
    QPushButton* hint_ = nullptr;
    QCheckBox* check_ = nullptr;
    QTextEdit* memo_ = nullptr;
    bool solving_ = false;
    bool sawBox_ = false;
    QImage expected_;  // the renderer's picture of expectedOf_
    Board expectedOf_;
    std::deque<QString> recent_;
};

bool Soak::open()
{
    window_ = std::make_unique<Tfquimbel>();
    // The window's own deals and hints follow the seed too, so a rerun replays the game.
    window_->seedRandom(seed_);
    window_->show();
    if (!QTest::qWaitForWindowActive(window_.get()))
        return false;
    box_ = paintBox(*window_);
    spin_ = child<TSpinEdit>(*window_, "SpinEdit1");
    newGame_ = child<QPushButton>(*window_, "Button1");
    hint_ = child<QPushButton>(*window_, "D1");
    check_ = child<QCheckBox>(*window_, "CB1");
    memo_ = child<QTextEdit>(*window_, "Memo1");
    edit_ = spin_->findChild<QLineEdit*>();
    return edit_ != nullptr;
}

QWidget* Soak::focus() const
{
    QWidget* focused = QApplication::focusWidget();
    return focused == edit_ ? spin_ : focused;
}

// A click into the selector's line edit, as a player gives it the focus.
void Soak::focusSelector()
{
    if (!selectorHasFocus())
        QTest::mouseClick(edit_, Qt::LeftButton, {}, QPoint(5, edit_->height() / 2));
}

void Soak::tabTo(QWidget* target)
{
    if (target == memo_) {
        if (focus() != memo_)
            QTest::mouseClick(memo_, Qt::LeftButton, {}, QPoint(170, 300));
        return;
    }
    for (int tab = 0; tab < 6 && focus() != target; ++tab)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window_.get(),
                        Qt::Key_Tab);
}

QString Soak::randomSelectorText(bool forPaste)
{
    if (chance(0.6)) {
        return pick<QString>({QString(), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                              QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("12"),
                              QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("+7"),
                              QStringLiteral("007"), QStringLiteral(" 7"), QStringLiteral("abc"),
                              QStringLiteral("7.5"), QStringLiteral("7,5"), QStringLiteral("-"),
                              QStringLiteral("2147483648"), QStringLiteral("-2147483649"),
                              QStringLiteral("8x")});
    }
    static const QString letters = QStringLiteral("0123456789+-., a5678");
    QString text;
    const int length = below(5);
    for (int i = 0; i < length; ++i)
        text += letters[below(int(letters.size()))];
    if (forPaste && chance(0.1))
        text += pick<QString>({QStringLiteral("\n"), QStringLiteral("\u0667"), QStringLiteral("\uff17")});
    return text;
}

Deals Soak::pressInPaintBox(QString& description)
{
    const Board& board = window_->board();
    const Layout layout = boardLayout(*window_);
    const QSize area = paintAreaSize(*window_);
    const int span = board.BoardSize * layout.CellSize;
    QPoint point;
    switch (below(3)) {
    case 0:  // anywhere in the paint area
        point = QPoint(below(area.width()), below(area.height()));
        break;
    case 1:  // inside the grid
        point = QPoint(layout.OriginX + below(span), layout.OriginY + below(span));
        break;
    default: {  // on or beside a cell edge or the grid's border
        const int line = below(board.BoardSize + 1) * layout.CellSize + below(3) - 1;
        const int along = below(span + 6) - 3;
        point = chance(0.5) ? QPoint(layout.OriginX + line, layout.OriginY + along)
                            : QPoint(layout.OriginX + along, layout.OriginY + line);
        break;
    }
    }
    const Qt::MouseButton button = pick({Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
    const Qt::KeyboardModifiers modifiers =
        pick<Qt::KeyboardModifiers>({Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier});
    const bool doubleClick = chance(0.15);
    description = QStringLiteral("%1 %2 at (%3, %4)%5")
                      .arg(doubleClick ? "double click" : "press")
                      .arg(button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle")
                      .arg(point.x()).arg(point.y())
                      .arg(modifiers == Qt::NoModifier ? "" : " with a modifier");
    QTest::mousePress(box_, button, modifiers, point);
    QTest::mouseRelease(box_, button, modifiers, point);
    if (doubleClick) {
        // What the platform sends for a quick second press.
        QMouseEvent press(QEvent::MouseButtonDblClick, point, box_->mapToGlobal(point), button, button,
                          modifiers);
        QApplication::sendEvent(box_, &press);
        QTest::mouseRelease(box_, button, modifiers, point);
    }
    return Deals::Never;
}

Deals Soak::clickHint(QString& description)
{
    description = QStringLiteral("click Hilfe geben");
    // The button takes the focus, and leaving the selector may deal.
    const Deals deals = selectorHasFocus() ? Deals::Maybe : Deals::Never;
    QTest::mouseClick(hint_, Qt::LeftButton);
    return deals;
}

Deals Soak::clickNewGame(QString& description)
{
    description = QStringLiteral("click Neues Spiel");
    QTest::mouseClick(newGame_, Qt::LeftButton);
    return Deals::Maybe;
}

Deals Soak::pressEnter(QString& description)
{
    QWidget* target = pick<QWidget*>({check_, newGame_, hint_, spin_, memo_});
    const bool keypad = chance(0.5);
    description = QStringLiteral("%1 to %2").arg(keypad ? "keypad Enter" : "Return", target->objectName());
    tabTo(target);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window_.get(),
                    keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    return Deals::Maybe;
}

Deals Soak::toggleCheckBox(QString& description)
{
    if (chance(0.5)) {
        description = QStringLiteral("click korrekte Einträge");
        QTest::mouseClick(check_, Qt::LeftButton, {}, QPoint(6, check_->height() / 2));
    } else {
        description = QStringLiteral("Space on korrekte Einträge");
        tabTo(check_);
        QTest::keyClick(check_, Qt::Key_Space);
    }
    // Tab may pass the selector on the way and so leave it.
    return Deals::Maybe;
}

Deals Soak::stepSelector(QString& description)
{
    focusSelector();
    const bool up = chance(0.5);
    description = QStringLiteral("%1 in the selector at \"%2\"").arg(up ? "Up" : "Down", spin_->text());
    QTest::keyClick(spin_, up ? Qt::Key_Up : Qt::Key_Down);
    return Deals::Maybe;
}

Deals Soak::clickSelectorArrow(QString& description)
{
    const bool up = chance(0.5);
    QStyleOptionSpinBox option;
    option.initFrom(spin_);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = spin_->buttonSymbols();
    option.frame = spin_->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect arrow = spin_->style()->subControlRect(
        QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, spin_);
    description = QStringLiteral("click the %1 arrow at \"%2\"").arg(up ? "up" : "down", spin_->text());
    QTest::mouseClick(spin_, Qt::LeftButton, {}, arrow.center());
    return Deals::Maybe;
}

// How: 0 over the whole text, 1 after it, 2 after deleting its last character.
Deals Soak::typeIntoSelector(const QString& keys, int how, QString& description)
{
    focusSelector();
    const QString before = spin_->text();
    switch (how) {
    case 0:
        description = QStringLiteral("type \"%1\" over \"%2\"").arg(keys, before);
        QTest::keyClick(spin_, Qt::Key_A, Qt::ControlModifier);
        break;
    case 1:
        description = QStringLiteral("type \"%1\" after \"%2\"").arg(keys, before);
        QTest::keyClick(spin_, Qt::Key_End);
        break;
    default:
        description = QStringLiteral("Backspace, then type \"%1\", after \"%2\"").arg(keys, before);
        QTest::keyClick(spin_, Qt::Key_End);
        QTest::keyClick(spin_, Qt::Key_Backspace);
        break;
    }
    typeKeys(keys);
    return Deals::Maybe;
}

Deals Soak::pasteIntoSelector(QString& description)
{
    focusSelector();
    const QString pasted = randomSelectorText(true);
    description = QStringLiteral("paste \"%1\" over \"%2\"").arg(pasted, spin_->text());
    QTest::keyClick(spin_, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(spin_, Qt::Key_V, Qt::ControlModifier);
    return Deals::Maybe;
}

Deals Soak::moveFocusByTab(QString& description)
{
    const bool back = chance(0.3);
    QWidget* from = focus();
    description = QStringLiteral("%1 from %2 at \"%3\"")
                      .arg(back ? "Shift+Tab" : "Tab", from ? from->objectName() : "nothing", spin_->text());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window_.get(),
                    back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    return Deals::Maybe;
}

Deals Soak::useMemo(QString& description)
{
    description = QStringLiteral("click into the rules text, type and delete it again");
    QTest::mouseClick(memo_, Qt::LeftButton, {}, QPoint(below(memo_->width()), below(memo_->height())));
    typeKeys(QStringLiteral("x7 "));
    // Deleted again, so that a long run does not lay out an ever longer text.
    for (int key = 0; key < 3; ++key)
        QTest::keyClick(memo_, Qt::Key_Backspace);
    // The click may take the focus from the selector.
    return Deals::Maybe;
}

Deals Soak::wheelOverSelector(QString& description)
{
    description = QStringLiteral("turn the wheel over the selector");
    const QPoint at(spin_->width() / 2, spin_->height() / 2);
    QWheelEvent wheel(at, spin_->mapToGlobal(at), QPoint(), QPoint(0, chance(0.5) ? 120 : -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(spin_, &wheel);
    return Deals::Never;
}

Deals Soak::closeBox(QString& description)
{
    QMessageBox* box = window_->congratulation();
    const bool escape = chance(0.5);
    description = QStringLiteral("%1 on the congratulation").arg(escape ? "Esc" : "Return");
    QTest::keyClick(box, escape ? Qt::Key_Escape : Qt::Key_Return);
    // The window manager hands the activation back to the main window.
    if (!window_->isActiveWindow()) {
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_.get(), 1000))
            qWarning("the window did not become active again");
    }
    return Deals::Never;
}

// Plays the board to its solution by clicks; now and then the last click
// comes while the selector holds a number without puzzles.
Deals Soak::solveStep(QString& description)
{
    const Board& board = window_->board();
    if (cellsToFill(board) == 1 && !selectorHasFocus() && chance(0.5))
        return typeIntoSelector(pick<QString>({QStringLiteral("12"), QStringLiteral("0"),
                                               QStringLiteral("-1"), QStringLiteral("99")}),
                                0, description);
    for (int x = 1; x <= board.BoardSize; ++x)
        for (int y = 1; y <= board.BoardSize; ++y)
            if (board.Entries[x][y] != board.Solution[x][y]) {
                description = QStringLiteral("solving: click (%1, %2)").arg(x).arg(y);
                QTest::mouseClick(box_, pick({Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}), {},
                                  cellCentre(*window_, x, y));
                return Deals::Never;
            }
    // Solved: a redraw shows the congratulation.
    solving_ = false;
    return clickHint(description);
}

Deals Soak::act(QString& description)
{
    if (window_->congratulation()) {
        solving_ = false;
        return closeBox(description);
    }
    if (solving_)
        return solveStep(description);
    const int roll = below(1000);
    if (roll < 4) {
        solving_ = true;
        return solveStep(description);
    }
    if (roll < 330) return pressInPaintBox(description);
    if (roll < 420) return clickHint(description);
    if (roll < 470) return clickNewGame(description);
    if (roll < 530) return pressEnter(description);
    if (roll < 590) return toggleCheckBox(description);
    if (roll < 700) return stepSelector(description);
    if (roll < 730) return clickSelectorArrow(description);
    if (roll < 820) return typeIntoSelector(randomSelectorText(false), below(3), description);
    if (roll < 860) return pasteIntoSelector(description);
    if (roll < 960) return moveFocusByTab(description);
    if (roll < 980) return useMemo(description);
    return wheelOverSelector(description);
}

QString Soak::step(long long index)
{
    const Board before = window_->board();
    QString description;
    const Deals mayDeal = act(description);
    QCoreApplication::processEvents();
    recent_.push_back(QStringLiteral("#%1 %2").arg(index).arg(description));
    if (recent_.size() > 12)
        recent_.pop_front();
    const QString problem = check(mayDeal, before);
    if (problem.isEmpty())
        return {};
    return QStringLiteral("seed %1, action %2 (%3): %4; the selector shows \"%5\"")
        .arg(seed_).arg(index).arg(description, problem, spin_->text());
}

QString Soak::history() const
{
    QStringList lines(recent_.begin(), recent_.end());
    return lines.join(u'\n');
}

// A zero timer posted now runs soon: the event loop still turns.
bool Soak::answers()
{
    bool ran = false;
    QTimer::singleShot(0, window_.get(), [&ran] { ran = true; });
    return QTest::qWaitFor([&ran] { return ran; }, 2000);
}

QString Soak::check(Deals mayDeal, const Board& before)
{
    if (!window_->isVisible())
        return QStringLiteral("the window closed");
    if (!answers())
        return QStringLiteral("the window stopped answering");
    const Board& board = window_->board();
    if (const QString problem = checkBoard(board); !problem.isEmpty())
        return problem;

    // Givens change only with a new puzzle (whose givens checkBoard has
    // matched against the catalogue).
    const bool newPuzzle = dealtPuzzle(board) != dealtPuzzle(before);
    if (newPuzzle && mayDeal == Deals::Never)
        return QStringLiteral("the puzzle changed, its givens too, on an action that deals none");
    if (newPuzzle) {
        ++deals;
        sizeChanges += board.BoardSize != before.BoardSize;
    }

    // At most one congratulation, and only over a solved board.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QMessageBox*> boxes = openMessageBoxes();
    if (boxes.size() > 1 || existingMessageBoxes() > 1)
        return QStringLiteral("%1 message boxes are open, %2 exist")
            .arg(boxes.size()).arg(existingMessageBoxes());
    if (!boxes.isEmpty()) {
        if (boxes.first() != window_->congratulation())
            return QStringLiteral("the open box is not the congratulation");
        if (!BoardSolved(board))
            return QStringLiteral("the congratulation is open over an unsolved board");
        congratulations += !sawBox_;
    }
    sawBox_ = !boxes.isEmpty();

    return checkPicture(board);
}

// The board is a deal of the catalogue, kept by the puzzle library's rules,
// and play has changed only what the player may change.
QString Soak::checkBoard(const Board& board)
{
    const int n = board.BoardSize;
    if (!catalogueHolds(n) || !possible_.sizeHeld(n))
        return QStringLiteral("BoardSize %1 is no size of the catalogue").arg(n);
    const int number = possible_.numberOf(dealtPuzzle(board));
    if (number == 0)
        return QStringLiteral("the %1 x %1 board is no orientation of a catalogue puzzle").arg(n);
    if (board.LastPuzzle != -1 && board.LastPuzzle != number)
        return QStringLiteral("the board holds puzzle %1, LastPuzzle says %2").arg(number).arg(board.LastPuzzle);
    const Puzzle puzzle = testing::puzzleOnBoard(board);
    if (const std::vector<RuleBreak> breaks = ruleBreaks(puzzle, findRegions(puzzle)); !breaks.empty())
        return QStringLiteral("the puzzle on the board breaks %1 rules, the first at (%2, %3)")
            .arg(breaks.size()).arg(breaks.front().column + 1).arg(breaks.front().row + 1);
    for (int x = 0; x < GridDim; ++x)
        for (int y = 0; y < GridDim; ++y) {
            const int entry = board.Entries[x][y];
            const bool inside = x >= 1 && y >= 1 && x <= n && y <= n;
            if (!inside && entry != 0)
                return QStringLiteral("entry %1 at (%2, %3), outside the board").arg(entry).arg(x).arg(y);
            if (entry < 0 || entry > MaxDigit(n))
                return QStringLiteral("entry %1 at (%2, %3), beyond 0..%4")
                    .arg(entry).arg(x).arg(y).arg(MaxDigit(n));
            if (board.Givens[x][y] != 0 && entry != board.Givens[x][y])
                return QStringLiteral("the given %1 at (%2, %3) shows %4")
                    .arg(board.Givens[x][y]).arg(x).arg(y).arg(entry);
        }
    return {};
}

// How far a pixel on screen may lie from the renderer's in any channel: not
// at all. (While the 5 x 5 digits were drawn in place, a board's first drawing
// in the window differed from later ones by a few levels on edge pixels.)
constexpr int PixelTolerance = 0;

bool nearlyEqual(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= PixelTolerance && std::abs(qGreen(a) - qGreen(b)) <= PixelTolerance
        && std::abs(qBlue(a) - qBlue(b)) <= PixelTolerance;
}

// What the window has on screen, without asking it to paint again, is the
// renderer's picture of the current board.
QString Soak::checkPicture(const Board& board)
{
    const QPoint origin = box_->mapTo(window_.get(), QPoint(0, 0));
    const QSize area = paintAreaSize(*window_);
    const QImage shown = window_->screen()
                             ->grabWindow(window_->winId(), origin.x(), origin.y(), area.width(),
                                          area.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    Board drawn = board;
    drawn.ShowCorrect = check_->isChecked();
    // Most actions leave the board as it was; its picture is drawn again only when it changed.
    if (!(drawn.Entries == expectedOf_.Entries && drawn.ShowCorrect == expectedOf_.ShowCorrect
          && dealtPuzzle(drawn) == dealtPuzzle(expectedOf_) && expected_.size() == area)) {
        expected_ = renderBoard(drawn, area.width(), area.height());
        expectedOf_ = drawn;
    }
    // Tab reaches the board, whose keyboard cursor then shows.
    QImage withCursor;
    if (box_->hasFocus()) {
        withCursor = expected_;
        QPainter painter(&withCursor);
        const Cell cursor = BoardKeys::of(*box_)->cursor();
        drawCursorMark(painter, computeLayout(area.width(), area.height(), drawn.BoardSize),
                       {cursor.x, cursor.y});
    }
    const QImage& expected = withCursor.isNull() ? expected_ : withCursor;
    if (shown.size() != expected.size())
        return QStringLiteral("the paint area shows %1 x %2 pixels").arg(shown.width()).arg(shown.height());
    for (int y = 0; y < shown.height(); ++y) {
        const auto* got = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        if (std::equal(got, got + shown.width(), want))
            continue;
        for (int x = 0; x < shown.width(); ++x)
            if (!nearlyEqual(got[x], want[x]))
                return QStringLiteral("the screen shows #%1 at (%2, %3) where the board draws #%4")
                    .arg(got[x] & 0xffffff, 6, 16, QChar(u'0')).arg(x).arg(y)
                    .arg(want[x] & 0xffffff, 6, 16, QChar(u'0'));
    }
    return {};
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomPlayKeepsTheGameSound();
};

void SoakTest::randomPlayKeepsTheGameSound()
{
    const std::uint32_t seed = seedFromEnvironment();
    const long long actions = actionsFromEnvironment();
    Soak soak(seed);
    QVERIFY2(soak.open(), "the window did not open with its controls");
    QElapsedTimer clock;
    clock.start();
    for (long long index = 1; index <= actions; ++index) {
        const QString problem = soak.step(index);
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem + QStringLiteral("\nthe last actions:\n") + soak.history()
                             + QStringLiteral("\nrerun with QUIMBEL_SOAK_SEED=%1").arg(seed)));
    }
    qInfo("seed %u: %lld actions in %.1f s; %lld deals, %lld size changes, %lld congratulations",
          seed, actions, clock.elapsed() / 1000.0, soak.deals, soak.sizeChanges, soak.congratulations);
    // A full run proves little unless deals, size changes and solved boards all came up.
    if (actions >= DefaultActions) {
        QVERIFY(soak.deals > 0);
        QVERIFY(soak.sizeChanges > 0);
        QVERIFY(soak.congratulations > 0);
    }
}

// Qt Test stops a test function after five minutes unless told otherwise;
// a long soak needs longer.
int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT",
                QByteArray::number(std::min<long long>(300000 + actionsFromEnvironment() * 10, INT_MAX)));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    SoakTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "soak_test.moc"
