// A long seeded run of random player actions on the real window; the game must hold together after each.
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTextEdit>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <deque>
#include <memory>
#include <optional>
#include <random>

#include "board_view/geometry.h"
#include "controls/paint_box.h"
#include "controls/spin_edit.h"
#include "game/board.h"
#include "game/play.h"
#include "puzzles/catalogue.h"
#include "uquimbel.h"

using namespace quimbel;

namespace {

constexpr int PaintLeft = 193;
constexpr int PaintWidth = 618;
constexpr int PaintHeight = 631;
constexpr std::uint32_t DefaultSeed = 20240611;
constexpr long long DefaultActions = 20000;

// Colours as 0xRRGGBB, compared with the picture's pixels without their alpha.
constexpr QRgb White = 0xffffff;
constexpr QRgb Navy = 0x000080;
constexpr QRgb Blue = 0x0000ff;
constexpr QRgb Black = 0x000000;
constexpr QRgb Yellow = 0xffff00;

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

// The integer a selector text holds as the player is promised it: blanks
// before it, a sign, ASCII digits, within 32 bits.
std::optional<int> integerIn(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    const QString digits = text.mid(i);
    if (digits.isEmpty()
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    qsizetype first = 0;
    while (first < digits.size() - 1 && digits[first] == u'0')
        ++first;
    if (digits.size() - first > 10)
        return std::nullopt;
    const long long magnitude = digits.mid(first).toLongLong();
    const long long value = negative ? -magnitude : magnitude;
    if (value < -2147483648LL || value > 2147483647LL)
        return std::nullopt;
    return int(value);
}

// Its value: that integer, otherwise 6.
int selectorValue(const QString& text)
{
    return integerIn(text).value_or(6);
}

// The text after a step of the arrows: from the value, within 6..8 (in 64
// bits, as the value may be the largest int).
QString stepped(const QString& text, int steps)
{
    return QString::number(std::clamp(static_cast<long long>(selectorValue(text)) + steps, 6LL, 8LL));
}

int puzzlesOfSize(int n)
{
    if (n < 1 || n > 9)
        return 0;
    const Catalogue& catalogue = builtInCatalogue();
    const int header = indexOfLine(catalogue, sectionHeader(n));
    return header < 0 ? 0 : std::stoi(std::string(lineAt(catalogue, header + 1)));
}

bool typedKeyAccepted(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || QString(c) == QLocale().decimalPoint();
}

int needingFill(const Board& board)
{
    int count = 0;
    for (int x = 1; x <= board.BoardSize; ++x)
        for (int y = 1; y <= board.BoardSize; ++y)
            count += board.Solution[x][y] > 0 && board.Entries[x][y] != board.Solution[x][y];
    return count;
}

// The cell under a point of the paint box, worked out here from the layout.
std::optional<Cell> cellUnder(QPoint point, const Board& board)
{
    const Layout layout = computeLayout(PaintWidth, PaintHeight, board.BoardSize);
    const int c = board.CellSize;
    const auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    const int x = floorDiv(point.x() - layout.OriginX, c) + 1;
    const int y = floorDiv(point.y() - layout.OriginY, c) + 1;
    if (x < 1 || y < 1 || x > board.BoardSize || y > board.BoardSize)
        return std::nullopt;
    return Cell{x, y};
}

QList<QMessageBox*> visibleBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            boxes.append(box);
    return boxes;
}

int existingBoxes()
{
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        count += qobject_cast<QMessageBox*>(widget) != nullptr;
    return count;
}

// What an action promises beyond the invariants; unset fields promise nothing.
struct Expect {
    bool textMayChange = true;       // false: the selector's text must stay
    std::optional<QString> text;     // the selector's text afterwards
    bool newGame = false;            // Button1Click ran, after any text change
    bool hint = false;               // D1Click ran, after any deal the action caused
    std::optional<Grid> entries;     // Entries afterwards, unless the action dealt
    bool draws = false;              // the program drew, deal or not
    bool closesBox = false;
    std::optional<QString> memo;     // the rules text afterwards
    QString problem;                 // found while acting
};

class Soak {
public:
    Soak(std::uint32_t seed) : seed_(seed), random_(seed) {}

    bool open();
    // Runs one action and checks everything; an empty answer means all held.
    QString step(long long index);
    QString history() const;

    long long deals = 0, congratulations = 0, pictures = 0, sizeChanges = 0;

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    template <typename T>
    const T& pick(std::initializer_list<T> items) { return items.begin()[below(int(items.size()))]; }

    Expect act(QString& description);
    Expect pressInPaintBox(QString& description);
    Expect clickHint(QString& description);
    Expect clickNewGame(QString& description);
    Expect pressEnter(QString& description);
    Expect toggleCheckBox(QString& description);
    Expect stepSelector(QString& description);
    Expect clickSelectorArrow(QString& description);
    Expect typeIntoSelector(QString& description);
    Expect typeIntoSelector(const QString& keys, int how, QString& description);
    Expect pasteIntoSelector(QString& description);
    Expect moveFocusByTab(QString& description);
    Expect useMemo(QString& description);
    Expect wheelOverSelector(QString& description);
    Expect closeBox(QString& description);
    Expect solveStep(QString& description);

    QWidget* focus() const;
    bool selectorHasFocus() const { return focus() == spin_; }
    void focusSelector();
    void tabTo(QWidget* target);
    void typeKeys(QWidget* target, const QString& keys);
    QString randomSelectorText(bool forPaste);
    QString check(const Expect& expect, const Board& before, const QString& textBefore,
                  const QList<QString>& texts);
    QString checkPicture(const Board& board);

    std::uint32_t seed_;
    std::mt19937 random_;
    std::unique_ptr<Tfquimbel> window_;
    TPaintBox* box_ = nullptr;
    TSpinEdit* spin_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QPushButton* newGame_ = nullptr;
    QPushButton* hint_ = nullptr;
    QCheckBox* check_ = nullptr;
    QTextEdit* memo_ = nullptr;
    std::unique_ptr<QSignalSpy> spy_;
    bool solving_ = false;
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
    box_ = window_->findChild<TPaintBox*>(QStringLiteral("PBox1"));
    spin_ = window_->findChild<TSpinEdit*>(QStringLiteral("SpinEdit1"));
    newGame_ = window_->findChild<QPushButton*>(QStringLiteral("Button1"));
    hint_ = window_->findChild<QPushButton*>(QStringLiteral("D1"));
    check_ = window_->findChild<QCheckBox*>(QStringLiteral("CB1"));
    memo_ = window_->findChild<QTextEdit*>(QStringLiteral("Memo1"));
    if (!box_ || !spin_ || !newGame_ || !hint_ || !check_ || !memo_)
        return false;
    edit_ = spin_->findChild<QLineEdit*>();
    spy_ = std::make_unique<QSignalSpy>(spin_, &TSpinEdit::textChanged);
    return edit_ != nullptr;
}

QWidget* Soak::focus() const
{
    QWidget* focused = QApplication::focusWidget();
    return focused == edit_ ? spin_ : focused;
}

// Keys go to the selector itself, as the focus sits there; its inner line edit
// only takes the mouse.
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

void Soak::typeKeys(QWidget* target, const QString& keys)
{
    // One key event per character, emoji included, with the character as its text.
    for (const char32_t c : keys.toUcs4()) {
        const QString text = QString::fromUcs4(&c, 1);
        const Qt::Key key = c < 0x80 ? QTest::asciiToKey(char(c))
                                     : Qt::Key(QChar::toUpper(c));
        QTest::sendKeyEvent(QTest::Click, target, key, text, Qt::NoModifier);
    }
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

Expect Soak::pressInPaintBox(QString& description)
{
    const Board& board = window_->board();
    const Layout layout = computeLayout(PaintWidth, PaintHeight, board.BoardSize);
    QPoint point;
    switch (below(3)) {
    case 0:  // anywhere in the paint area
        point = QPoint(below(PaintWidth), below(PaintHeight));
        break;
    case 1:  // inside a cell
        point = QPoint(layout.OriginX + below(board.BoardSize * board.CellSize),
                       layout.OriginY + below(board.BoardSize * board.CellSize));
        break;
    default: {  // on or beside a cell edge or the grid's border
        const int line = below(board.BoardSize + 1) * board.CellSize + below(3) - 1;
        const int along = below(board.BoardSize * board.CellSize + 6) - 3;
        point = chance(0.5) ? QPoint(layout.OriginX + line, layout.OriginY + along)
                            : QPoint(layout.OriginX + along, layout.OriginY + line);
        break;
    }
    }
    const Qt::MouseButton button = pick({Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
    const Qt::KeyboardModifiers modifiers =
        pick<Qt::KeyboardModifiers>({Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier});
    const bool doubleClick = chance(0.15);
    const int presses = doubleClick ? 2 : 1;

    Expect expect;
    expect.textMayChange = false;  // the paint box takes no focus
    expect.draws = true;
    Grid entries = board.Entries;
    if (const auto cell = cellUnder(point, board); cell && board.Givens[cell->x][cell->y] == 0)
        for (int press = 0; press < presses; ++press)
            entries[cell->x][cell->y] =
                entries[cell->x][cell->y] + 1 > MaxDigit(board.BoardSize) ? 0 : entries[cell->x][cell->y] + 1;
    expect.entries = entries;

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
    return expect;
}

Expect Soak::clickHint(QString& description)
{
    description = QStringLiteral("click Hilfe geben");
    Expect expect;
    expect.hint = true;
    expect.draws = true;
    QTest::mouseClick(hint_, Qt::LeftButton);
    return expect;
}

Expect Soak::clickNewGame(QString& description)
{
    description = QStringLiteral("click Neues Spiel");
    Expect expect;
    expect.newGame = true;
    QTest::mouseClick(newGame_, Qt::LeftButton);
    return expect;
}

Expect Soak::pressEnter(QString& description)
{
    QWidget* target = pick<QWidget*>({check_, newGame_, hint_, spin_, memo_});
    const bool keypad = chance(0.5);
    description = QStringLiteral("%1 to %2").arg(keypad ? "keypad Enter" : "Return", target->objectName());
    tabTo(target);
    Expect expect;
    expect.newGame = true;
    expect.memo = memo_->toPlainText();  // Enter deals; it writes no line break
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window_.get(),
                    keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    return expect;
}

Expect Soak::toggleCheckBox(QString& description)
{
    Expect expect;
    expect.draws = true;
    if (chance(0.5)) {
        description = QStringLiteral("click korrekte Einträge");
        QTest::mouseClick(check_, Qt::LeftButton, {}, QPoint(6, check_->height() / 2));
    } else {
        description = QStringLiteral("Space on korrekte Einträge");
        tabTo(check_);
        QTest::keyClick(check_, Qt::Key_Space);
    }
    return expect;
}

Expect Soak::stepSelector(QString& description)
{
    focusSelector();
    const bool up = chance(0.5);
    description = QStringLiteral("%1 in the selector at \"%2\"").arg(up ? "Up" : "Down", spin_->text());
    const QString before = spin_->text();
    Expect expect;
    expect.text = stepped(before, up ? 1 : -1);
    expect.textMayChange = expect.text != before;  // a step past the end is no change
    QTest::keyClick(spin_, up ? Qt::Key_Up : Qt::Key_Down);
    return expect;
}

Expect Soak::clickSelectorArrow(QString& description)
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
    Expect expect;
    expect.text = stepped(spin_->text(), up ? 1 : -1);
    expect.textMayChange = expect.text != spin_->text();
    QTest::mouseClick(spin_, Qt::LeftButton, {}, arrow.center());
    return expect;
}

Expect Soak::typeIntoSelector(QString& description)
{
    return typeIntoSelector(randomSelectorText(false), below(3), description);
}

// How: 0 over the whole text, 1 after it, 2 after deleting its last character.
Expect Soak::typeIntoSelector(const QString& keys, int how, QString& description)
{
    focusSelector();
    const QString before = spin_->text();
    Expect expect;
    QString accepted;
    for (const QChar c : keys)
        if (typedKeyAccepted(c))
            accepted += c;
    switch (how) {
    case 0:
        description = QStringLiteral("type \"%1\" over \"%2\"").arg(keys, before);
        QTest::keyClick(spin_, Qt::Key_A, Qt::ControlModifier);
        expect.text = accepted.isEmpty() ? before : accepted;
        break;
    case 1:
        description = QStringLiteral("type \"%1\" after \"%2\"").arg(keys, before);
        QTest::keyClick(spin_, Qt::Key_End);
        expect.text = before + accepted;
        break;
    default:
        description = QStringLiteral("Backspace, then type \"%1\", after \"%2\"").arg(keys, before);
        QTest::keyClick(spin_, Qt::Key_End);
        QTest::keyClick(spin_, Qt::Key_Backspace);
        expect.text = before.left(before.size() - 1) + accepted;
        break;
    }
    typeKeys(spin_, keys);
    return expect;
}

Expect Soak::pasteIntoSelector(QString& description)
{
    focusSelector();
    const QString pasted = randomSelectorText(true);
    description = QStringLiteral("paste \"%1\" over \"%2\"").arg(pasted, spin_->text());
    QTest::keyClick(spin_, Qt::Key_A, Qt::ControlModifier);
    Expect expect;
    expect.text = pasted;  // unfiltered; an empty paste clears the selected text
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(spin_, Qt::Key_V, Qt::ControlModifier);
    return expect;
}

Expect Soak::moveFocusByTab(QString& description)
{
    const bool back = chance(0.3);
    QWidget* from = focus();
    const QString before = spin_->text();
    description = QStringLiteral("%1 from %2 at \"%3\"")
                      .arg(back ? "Shift+Tab" : "Tab", from ? from->objectName() : "nothing", before);
    Expect expect;
    if (from == spin_) {
        // Leaving the selector puts a number back into the range; other text stays.
        const std::optional<int> number = integerIn(before);
        expect.text = number && std::clamp(*number, 6, 8) != *number
            ? QString::number(std::clamp(*number, 6, 8)) : before;
        expect.textMayChange = expect.text != before;
    } else {
        expect.textMayChange = false;  // entering the selector changes nothing
    }
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window_.get(),
                    back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    return expect;
}

Expect Soak::useMemo(QString& description)
{
    description = QStringLiteral("click into the rules text, type and delete it again");
    QTest::mouseClick(memo_, Qt::LeftButton, {}, QPoint(below(memo_->width()), below(memo_->height())));
    typeKeys(memo_, QStringLiteral("x7 "));
    // Deleted again, so that a long run does not lay out an ever longer text.
    for (int key = 0; key < 3; ++key)
        QTest::keyClick(memo_, Qt::Key_Backspace);
    return {};
}

Expect Soak::wheelOverSelector(QString& description)
{
    description = QStringLiteral("turn the wheel over the selector");
    const QPoint at(spin_->width() / 2, spin_->height() / 2);
    QWheelEvent wheel(at, spin_->mapToGlobal(at), QPoint(), QPoint(0, chance(0.5) ? 120 : -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(spin_, &wheel);
    Expect expect;
    expect.textMayChange = false;
    return expect;
}

Expect Soak::closeBox(QString& description)
{
    QMessageBox* box = window_->congratulation();
    const bool escape = chance(0.5);
    description = QStringLiteral("%1 on the congratulation").arg(escape ? "Esc" : "Return");
    Expect expect;
    expect.textMayChange = false;
    expect.entries = window_->board().Entries;
    expect.closesBox = true;
    QTest::keyClick(box, escape ? Qt::Key_Escape : Qt::Key_Return);
    // The window manager hands the activation back to the main window.
    if (!window_->isActiveWindow()) {
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_.get(), 1000))
            expect.problem = QStringLiteral("the window did not become active again");
    }
    return expect;
}

Expect Soak::solveStep(QString& description)
{
    const Board& board = window_->board();
    if (needingFill(board) >= 2)
        return clickHint(description);
    // Now and then the last clicks come while the selector holds a size
    // without puzzles: the congratulation takes the focus from it, which must
    // not put the number back into the range.
    if (needingFill(board) == 1 && !selectorHasFocus() && chance(0.5))
        return typeIntoSelector(pick<QString>({QStringLiteral("12"), QStringLiteral("0"),
                                               QStringLiteral("-1"), QStringLiteral("99")}),
                                0, description);
    for (int x = 1; x <= board.BoardSize; ++x)
        for (int y = 1; y <= board.BoardSize; ++y)
            if (board.Entries[x][y] != board.Solution[x][y]) {
                const Layout layout = computeLayout(PaintWidth, PaintHeight, board.BoardSize);
                const QPoint centre(layout.OriginX + (x - 1) * board.CellSize + board.CellSize / 2,
                                    layout.OriginY + (y - 1) * board.CellSize + board.CellSize / 2);
                Grid entries = board.Entries;
                entries[x][y] = entries[x][y] + 1 > MaxDigit(board.BoardSize) ? 0 : entries[x][y] + 1;
                description = QStringLiteral("solving: click (%1, %2)").arg(x).arg(y);
                Expect expect;
                expect.textMayChange = false;
                expect.draws = true;
                expect.entries = entries;
                QTest::mouseClick(box_, pick({Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}), {},
                                  centre);
                return expect;
            }
    // Already solved: a redraw shows the congratulation.
    solving_ = false;
    return clickHint(description);
}

Expect Soak::act(QString& description)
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
    if (roll < 820) return typeIntoSelector(description);
    if (roll < 860) return pasteIntoSelector(description);
    if (roll < 960) return moveFocusByTab(description);
    if (roll < 980) return useMemo(description);
    return wheelOverSelector(description);
}

QString Soak::step(long long index)
{
    const Board before = window_->board();
    const QString textBefore = spin_->text();
    spy_->clear();
    QString description;
    const Expect expect = act(description);
    QCoreApplication::processEvents();
    QList<QString> texts;
    for (const QList<QVariant>& signal : *spy_)
        texts.append(signal.at(0).toString());
    recent_.push_back(QStringLiteral("#%1 %2").arg(index).arg(description));
    if (recent_.size() > 12)
        recent_.pop_front();
    const QString problem = check(expect, before, textBefore, texts);
    if (problem.isEmpty())
        return {};
    QStringList quoted;
    for (const QString& changed : texts)
        quoted.append(u'"' + changed + u'"');
    return QStringLiteral("seed %1, action %2 (%3): %4; the selector's text went through [%5], "
                          "size %6 before")
        .arg(seed_).arg(index).arg(description, problem, quoted.join(QStringLiteral(", ")))
        .arg(before.BoardSize);
}

QString Soak::history() const
{
    QStringList lines(recent_.begin(), recent_.end());
    return lines.join(u'\n');
}

QString Soak::check(const Expect& expect, const Board& before, const QString& textBefore,
                    const QList<QString>& texts)
{
    const Board& board = window_->board();
    const QString text = spin_->text();
    if (!expect.problem.isEmpty())
        return expect.problem;
    if (!window_->isVisible())
        return QStringLiteral("the window closed");
    if (!expect.textMayChange && (!texts.isEmpty() || text != textBefore))
        return QStringLiteral("the selector's text changed from \"%1\" to \"%2\"").arg(textBefore, text);
    if (expect.text && text != *expect.text)
        return QStringLiteral("the selector shows \"%1\", not \"%2\"").arg(text, *expect.text);
    if (expect.memo && memo_->toPlainText() != *expect.memo)
        return QStringLiteral("the rules text changed");

    // Which deals the action ran: one per change of the text to a size with
    // puzzles, and one for Neues Spiel or Enter at such a size.
    bool dealt = false;
    int size = before.BoardSize;
    for (const QString& changed : texts)
        if (puzzlesOfSize(selectorValue(changed)) > 0) {
            dealt = true;
            size = selectorValue(changed);
        }
    bool newGameDealt = false;
    if (expect.newGame && puzzlesOfSize(selectorValue(text)) > 0) {
        dealt = newGameDealt = true;
        size = selectorValue(text);
    }
    if (std::any_of(texts.begin(), texts.end(),
                    [](const QString& changed) { return puzzlesOfSize(selectorValue(changed)) > 0; }))
        ++sizeChanges;

    if (board.Busy)
        return QStringLiteral("Busy is left set");
    if (board.BoardSize < 5 || board.BoardSize > 8)
        return QStringLiteral("BoardSize is %1").arg(board.BoardSize);
    if (board.BoardSize != size)
        return QStringLiteral("BoardSize is %1, not %2").arg(board.BoardSize).arg(size);
    if (board.CellSize != computeLayout(PaintWidth, PaintHeight, board.BoardSize).CellSize)
        return QStringLiteral("CellSize %1 is not the layout of %2").arg(board.CellSize).arg(board.BoardSize);
    if (board.ShowCorrect != check_->isChecked())
        return QStringLiteral("ShowCorrect differs from the check box");

    const int n = board.BoardSize;
    for (int x = 0; x < GridDim; ++x)
        for (int y = 0; y < GridDim; ++y) {
            const bool inside = x >= 1 && y >= 1 && x <= n && y <= n;
            if (!inside && (board.Entries[x][y] != 0 || board.Givens[x][y] != 0 || board.Solution[x][y] != 0))
                return QStringLiteral("cell (%1, %2) lies outside the board but is set").arg(x).arg(y);
            if (board.Entries[x][y] < 0 || board.Entries[x][y] > MaxDigit(n))
                return QStringLiteral("entry %1 at (%2, %3)").arg(board.Entries[x][y]).arg(x).arg(y);
            if (board.Givens[x][y] != 0 && board.Entries[x][y] != board.Givens[x][y])
                return QStringLiteral("the given at (%1, %2) was changed").arg(x).arg(y);
        }

    if (dealt) {
        ++deals;
        const int count = puzzlesOfSize(n);
        // A later change of the text to a size without puzzles forgets it again.
        const bool forgotten = !newGameDealt && puzzlesOfSize(selectorValue(texts.last())) == 0;
        if ((board.LastPuzzle < 1 || board.LastPuzzle > count) && !(forgotten && board.LastPuzzle == -1))
            return QStringLiteral("LastPuzzle %1 at size %2").arg(board.LastPuzzle).arg(n);
        if (newGameDealt && texts.isEmpty() && count > 1 && before.BoardSize == n
            && board.LastPuzzle == before.LastPuzzle)
            return QStringLiteral("Neues Spiel dealt puzzle %1 again").arg(board.LastPuzzle);
        int filled = 0;
        for (int x = 1; x <= n; ++x)
            for (int y = 1; y <= n; ++y) {
                if (board.Solution[x][y] < 1 || board.Solution[x][y] > MaxDigit(n))
                    return QStringLiteral("solution digit %1 at (%2, %3)")
                        .arg(board.Solution[x][y]).arg(x).arg(y);
                if (board.Givens[x][y] != 0 && board.Givens[x][y] != board.Solution[x][y])
                    return QStringLiteral("the given at (%1, %2) is not the solution's").arg(x).arg(y);
                if (board.Givens[x][y] == 0 && board.Entries[x][y] != 0) {
                    if (board.Entries[x][y] != board.Solution[x][y])
                        return QStringLiteral("a fresh deal holds a wrong entry at (%1, %2)").arg(x).arg(y);
                    ++filled;
                }
            }
        if (filled != (expect.hint ? 1 : 0))
            return QStringLiteral("%1 open cells are filled after the deal").arg(filled);
    } else {
        // A change of the text forgets the last puzzle even when it deals none.
        const bool lastPuzzleKept = board.LastPuzzle == before.LastPuzzle
            || (!texts.isEmpty() && board.LastPuzzle == -1);
        if (board.BoardSize != before.BoardSize || !lastPuzzleKept
            || board.Solution != before.Solution || board.Givens != before.Givens
            || board.WallRight != before.WallRight || board.WallBelow != before.WallBelow)
            return QStringLiteral("the puzzle changed without a deal");
        if (expect.entries && board.Entries != *expect.entries)
            return QStringLiteral("the entries are not the expected ones");
        if (expect.hint) {
            int changed = 0;
            for (int x = 1; x <= n; ++x)
                for (int y = 1; y <= n; ++y)
                    if (board.Entries[x][y] != before.Entries[x][y]) {
                        ++changed;
                        if (board.Entries[x][y] != board.Solution[x][y]
                            || before.Entries[x][y] == before.Solution[x][y])
                            return QStringLiteral("the hint changed (%1, %2) wrongly").arg(x).arg(y);
                    }
            if (changed != (needingFill(before) >= 2 ? 1 : 0))
                return QStringLiteral("the hint changed %1 cells with %2 to fill")
                    .arg(changed).arg(needingFill(before));
        }
        if (!expect.entries && !expect.hint && board.Entries != before.Entries)
            return QStringLiteral("the entries changed");
    }

    // The congratulation: only one, only on a solved board, and after every drawing of one.
    QList<QMessageBox*> boxes = visibleBoxes();
    const bool drew = dealt || expect.draws;
    if (drew && BoardSolved(board) && boxes.isEmpty()) {
        if (!QTest::qWaitFor([] { return !visibleBoxes().isEmpty(); }, 1000))
            return QStringLiteral("the solved board shows no congratulation");
        boxes = visibleBoxes();
    }
    if (boxes.size() > 1)
        return QStringLiteral("%1 message boxes are open").arg(boxes.size());
    if (existingBoxes() > 1)
        return QStringLiteral("%1 message boxes exist").arg(existingBoxes());
    if (!boxes.isEmpty()) {
        if (!BoardSolved(board))
            return QStringLiteral("a message box is open on an unsolved board");
        if (boxes.first() != window_->congratulation() || QApplication::activeModalWidget() != boxes.first())
            return QStringLiteral("the open box is not the modal congratulation");
        ++congratulations;
    }
    if (expect.closesBox) {
        if (!boxes.isEmpty() || window_->congratulation())
            return QStringLiteral("the congratulation stays open after closing it");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (existingBoxes() != 0)
            return QStringLiteral("%1 closed message boxes linger").arg(existingBoxes());
    }

    return checkPicture(board);
}

// The picture on screen against the board: the frame of its size, white just
// outside it, and in every cell the digit colours the board asks for.
QString Soak::checkPicture(const Board& board)
{
    ++pictures;
    const QImage shown = window_->screen()
                             ->grabWindow(window_->winId(), PaintLeft, 0, PaintWidth, PaintHeight)
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    if (shown.size() != QSize(PaintWidth, PaintHeight))
        return QStringLiteral("the paint area is %1 x %2").arg(shown.width()).arg(shown.height());
    const auto at = [&shown](int x, int y) { return shown.pixel(x, y) & 0xffffff; };
    const Layout layout = computeLayout(PaintWidth, PaintHeight, board.BoardSize);
    const int n = board.BoardSize, c = layout.CellSize;
    const int first = layout.OriginX, last = layout.OriginX + n * c;
    const int top = layout.OriginY, bottom = layout.OriginY + n * c;
    const int midX = first + n * c / 2, midY = top + n * c / 2;
    // The frame runs one pixel outside the outermost outlines; a few pixels
    // further out the paint area is white.
    const struct { int x, y; QRgb colour; } frame[] = {
        {first - 1, midY, Navy}, {first - 4, midY, White}, {last + 1, midY, Navy},
        {last + 4, midY, White}, {midX, top - 1, Navy},    {midX, top - 4, White},
        {midX, bottom + 1, Navy}, {midX, bottom + 4, White},
    };
    for (const auto& point : frame)
        if (at(point.x, point.y) != point.colour)
            return QStringLiteral("the frame is not that of %1 x %1 at (%2, %3): %4")
                .arg(n).arg(point.x).arg(point.y).arg(at(point.x, point.y), 6, 16, QChar(u'0'));
    // Every cell edge of this size lies where the layout puts it: a line on it
    // (outline, wall or frame) and white two pixels beside it, across row 1 and down column 1.
    for (int k = 1; k < n; ++k) {
        const int x = first + k * c, y = top + k * c;
        if (at(x, top + c / 2) == White || at(x + 2, top + c / 2) != White
            || at(first + c / 2, y) == White || at(first + c / 2, y + 2) != White)
            return QStringLiteral("cell edge %1 is not where the %2 x %2 layout has it").arg(k).arg(n);
    }

    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y) {
            int blue = 0, black = 0, yellow = 0;
            const int cellLeft = layout.OriginX + (x - 1) * c, cellTop = layout.OriginY + (y - 1) * c;
            // Walls reach a pixel into the cell; the inside beyond them holds only the digit.
            for (int py = cellTop + 3; py < cellTop + c - 2; ++py) {
                const QRgb* line = reinterpret_cast<const QRgb*>(shown.constScanLine(py));
                for (int px = cellLeft + 3; px < cellLeft + c - 2; ++px) {
                    const QRgb pixel = line[px] & 0xffffff;
                    blue += pixel == Blue;
                    black += pixel == Black;
                    yellow += pixel == Yellow;
                }
            }
            const int v = board.Entries[x][y];
            const bool given = v > 0 && v == board.Givens[x][y];
            const bool highlighted = board.ShowCorrect && v > 0 && !given && v == board.Solution[x][y];
            const bool ok = v == 0 ? blue + black + yellow == 0
                          : given  ? blue > 0 && black == 0 && yellow == 0
                                   : black > 0 && blue == 0 && (yellow > 0) == highlighted;
            if (!ok)
                return QStringLiteral("cell (%1, %2) holding %3 shows %4 blue, %5 black, %6 yellow pixels")
                    .arg(x).arg(y).arg(v).arg(blue).arg(black).arg(yellow);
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
    qInfo("seed %u: %lld actions in %.1f s; %lld deals, %lld size changes, %lld congratulations, "
          "%lld pictures checked",
          seed, actions, clock.elapsed() / 1000.0, soak.deals, soak.sizeChanges, soak.congratulations,
          soak.pictures);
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
