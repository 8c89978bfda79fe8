// Odd texts typed and pasted into the size selector of the real window; the game must stay playable.
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

#include "board_view/geometry.h"
#include "controls/paint_box.h"
#include "controls/spin_edit.h"
#include "game/board.h"
#include "uquimbel.h"
#include "window_controls.h"

using namespace quimbel;

namespace {

// Keys as a player types them: one event per character (an emoji is one),
// the character as its text, sent where the focus is.
void typeKeys(const QString& keys)
{
    // toUcs4 splits the text into whole code points, so a character held as a surrogate pair still
    // makes a single event. The focus widget is looked up again at each step, so typing follows
    // the focus if a key moves it.
    for (const char32_t c : keys.toUcs4()) {
        if (c == U'\n') {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            continue;
        }
        // Qt's key codes for letters equal the upper-case code point, so a character past ASCII
        // becomes a key by a cast: U+0667 gives key 0x667. The text argument below still carries
        // the character as typed.
        const Qt::Key key = c < 0x80 ? QTest::asciiToKey(char(c)) : Qt::Key(QChar::toUpper(c));
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString::fromUcs4(&c, 1),
                            Qt::NoModifier);
    }
}

// A board fit to play: a size with puzzles, the picture laid out for it, no deal hanging.
bool boardIsSound(const Board& board)
{
    // The click in selectorInput is aimed with the same 618 by 631 area. Comparing CellSize
    // catches a board whose size changed without its picture being laid out again.
    return board.BoardSize >= 5 && board.BoardSize <= 8 && !board.Busy
        && board.CellSize == computeLayout(618, 631, board.BoardSize).CellSize;
}

}  // namespace

// Qt Test calls selectorInput once for each row of selectorInput_data and cleanup after each of
// those calls. A row builds its own window, so what could leak into the next row is process-wide
// state: the default locale, which cleanup resets, and the clipboard, which a pasted row sets
// before using.
class BadInputTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void selectorInput_data();
    void selectorInput();
};

void BadInputTest::cleanup()
{
    // A failed QCOMPARE returns from selectorInput at once, so the default locale is put back
    // here, where it happens whether the row passed or failed.
    QLocale::setDefault(QLocale::c());
}

// The rows follow a pattern. Text the selector cannot read as a whole number, such as an empty
// text, a lone sign or 0x8, gives the 6 x 6 board and stays as it is on leaving. A number that is
// a board size deals that size at once, as 8 does. A number outside the sizes, such as 9 or 0,
// keeps the current board and is pulled to 8 or 6 on leaving.
void BadInputTest::selectorInput_data()
{
    // Each row starts from size 7 (Up from 6), selects the selector's whole text
    // and then types or pastes the input over it. "typed" with no input is a
    // Backspace; "\n" typed is the Return key.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("entry");  // typed, pasted
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");   // the selector's text after the input
    QTest::addColumn<int>("size");       // BoardSize after the input
    QTest::addColumn<QString>("leave");  // Tab, Shift+Tab, click
    QTest::addColumn<QString>("textLeft");
    QTest::addColumn<int>("sizeLeft");

    const QString c = QStringLiteral("C");
    const QString de = QStringLiteral("de_DE");
    const QString typed = QStringLiteral("typed");
    const QString pasted = QStringLiteral("pasted");
    const QString tab = QStringLiteral("Tab");
    const QString backtab = QStringLiteral("Shift+Tab");
    const QString click = QStringLiteral("click");
    const QString digits(10000, u'1');
    const QString letters(10000, u'x');
    // The value is 8 however many zeros lead it, so this row shows that length alone does not make
    // a text unreadable.
    const QString zerosThenEight = QString(9999, u'0') + u'8';

    QTest::newRow("deleted") << c << typed << "" << "" << 6 << tab << "" << 6;
    QTest::newRow("empty paste clears") << c << pasted << "" << "" << 6 << tab << "" << 6;
    QTest::newRow("+") << c << typed << "+" << "+" << 6 << tab << "+" << 6;
    QTest::newRow("-") << c << typed << "-" << "-" << 6 << click << "-" << 6;
    QTest::newRow("0 keeps the board, 6 on leaving") << c << typed << "0" << "0" << 7 << tab << "6" << 6;
    // Typing passes through each prefix: the lone sign cannot be read and deals 6, then -1 is
    // below the sizes and keeps that 6.
    QTest::newRow("-1: the sign alone dealt 6") << c << typed << "-1" << "-1" << 6 << tab << "6" << 6;
    QTest::newRow("5 deals the 5 x 5") << c << typed << "5" << "5" << 5 << tab << "6" << 6;
    QTest::newRow("9") << c << typed << "9" << "9" << 7 << tab << "8" << 8;
    QTest::newRow("10") << c << typed << "10" << "10" << 7 << backtab << "8" << 8;
    QTest::newRow("11") << c << typed << "11" << "11" << 7 << click << "8" << 8;
    QTest::newRow("007 is 7 and stays as typed") << c << typed << "007" << "007" << 7 << tab << "007" << 7;
    QTest::newRow("+7") << c << typed << "+7" << "+7" << 7 << tab << "+7" << 7;
    // The comma is refused in the C locale, so the keys leave 75. The first 7 keeps the board at
    // 7, and 75 is too large to change it until leaving gives 8.
    QTest::newRow("7,5 without a decimal comma") << c << typed << "7,5" << "75" << 7 << tab << "8" << 8;
    QTest::newRow("7.5 with a decimal point") << c << typed << "7.5" << "7.5" << 6 << tab << "7.5" << 6;
    QTest::newRow("7,5 with a decimal comma") << de << typed << "7,5" << "7,5" << 6 << tab << "7,5" << 6;
    QTest::newRow("7.5 without a decimal point") << de << typed << "7.5" << "75" << 7 << tab << "8" << 8;
    QTest::newRow("typed blank is refused") << c << typed << " 7" << "7" << 7 << tab << "7" << 7;
    QTest::newRow("pasted leading blank") << c << pasted << " 7" << " 7" << 7 << tab << " 7" << 7;
    QTest::newRow("pasted trailing blank") << c << pasted << "7 " << "7 " << 6 << tab << "7 " << 6;
    // This still fits an int, so it counts as a number that is too large. One more no longer fits
    // and is treated like text that is no number.
    QTest::newRow("largest int") << c << typed << "2147483647" << "2147483647" << 7 << tab << "8" << 8;
    QTest::newRow("smallest int") << c << typed << "-2147483648" << "-2147483648" << 6 << tab << "6" << 6;
    QTest::newRow("one past the largest int")
        << c << typed << "2147483648" << "2147483648" << 6 << tab << "2147483648" << 6;
    QTest::newRow("one past the smallest int")
        << c << pasted << "-2147483649" << "-2147483649" << 6 << tab << "-2147483649" << 6;
    QTest::newRow("99999999999") << c << typed << "99999999999" << "99999999999" << 6 << tab
                                 << "99999999999" << 6;
    // The 7 expected here is the starting text, because refused keys do not replace the selection.
    // The typed Arabic-Indic seven, full-width seven and emoji rows expect it for the same reason;
    // nothing is converted to a 7.
    QTest::newRow("typed letters are refused") << c << typed << "abc" << "7" << 7 << tab << "7" << 7;
    QTest::newRow("pasted letters are kept") << c << pasted << "abc" << "abc" << 6 << click << "abc" << 6;
    QTest::newRow("hexadecimal is no number") << c << pasted << "0x8" << "0x8" << 6 << tab << "0x8" << 6;
    QTest::newRow("two signs") << c << pasted << "+-7" << "+-7" << 6 << tab << "+-7" << 6;
    QTest::newRow("10,000 digits") << c << pasted << digits << digits << 6 << tab << digits << 6;
    QTest::newRow("9,999 zeros and an 8")
        << c << pasted << zerosThenEight << zerosThenEight << 8 << tab << zerosThenEight << 8;
    QTest::newRow("10,000 letters") << c << pasted << letters << letters << 6 << tab << letters << 6;
    QTest::newRow("typed Arabic-Indic seven") << c << typed << "\u0667" << "7" << 7 << tab << "7" << 7;
    QTest::newRow("pasted Arabic-Indic seven")
        << c << pasted << "\u0667" << "\u0667" << 6 << tab << "\u0667" << 6;
    QTest::newRow("typed full-width seven") << c << typed << "\uff17" << "7" << 7 << tab << "7" << 7;
    QTest::newRow("pasted full-width seven")
        << c << pasted << "\uff17" << "\uff17" << 6 << tab << "\uff17" << 6;
    // Four UTF-8 bytes for one character that takes two QChars, so it covers the surrogate pair
    // case in typeKeys.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("typed emoji") << c << typed << emoji << "7" << 7 << tab << "7" << 7;
    QTest::newRow("pasted emoji") << c << pasted << emoji << emoji << 6 << tab << emoji << 6;
    QTest::newRow("pasted line break") << c << pasted << "7\n8" << "7\n8" << 6 << tab << "7\n8" << 6;
    QTest::newRow("typed Return deals, writes nothing") << c << typed << "8\n" << "8" << 8 << tab << "8" << 8;
}

void BadInputTest::selectorInput()
{
    QFETCH(QString, locale);
    QFETCH(QString, entry);
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(int, size);
    QFETCH(QString, leave);
    QFETCH(QString, textLeft);
    QFETCH(int, sizeLeft);
    // Set before the window is built, because widgets take the default locale when they are
    // constructed.
    QLocale::setDefault(QLocale(locale));

    auto window = std::make_unique<Tfquimbel>();
    window->show();
    // typeKeys sends to the application's focus widget, which needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const Board& board = window->board();
    auto* spin = child<TSpinEdit>(*window, "SpinEdit1");
    auto* edit = spin->findChild<QLineEdit*>();
    QVERIFY(edit);

    // A player clicks into the selector and steps it to 7.
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), spin);
    // Starting from 7 keeps the outcomes apart: a board left alone shows 7, while unreadable text
    // shows 6.
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(spin->text(), QStringLiteral("7"));
    QCOMPARE(board.BoardSize, 7);

    // With the whole text selected, the input replaces it instead of being added to the 7.
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    if (entry == u"pasted") {
        QGuiApplication::clipboard()->setText(input);
        // A paste arrives as one change, so no prefix of the input is seen on the way as it is
        // when typing.
        QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
    } else if (input.isEmpty()) {
        QTest::keyClick(spin, Qt::Key_Backspace);
    } else {
        typeKeys(input);
    }
    QCOMPARE(spin->text(), text);
    QCOMPARE(board.BoardSize, size);
    QVERIFY(boardIsSound(board));
    QVERIFY(window->isVisible());

    if (leave == u"Tab")
        QTest::keyClick(spin, Qt::Key_Tab);
    else if (leave == u"Shift+Tab")
        QTest::keyClick(spin, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::mouseClick(child<QTextEdit>(*window, "Memo1"), Qt::LeftButton);
    QVERIFY(QApplication::focusWidget() != spin);
    QCOMPARE(spin->text(), textLeft);
    QCOMPARE(board.BoardSize, sizeLeft);
    QVERIFY(boardIsSound(board));

    // Still a game: an open cell takes a click, and Neues Spiel deals another puzzle.
    int x = 0, y = 0;
    // Both loops count down and overwrite x and y, so the open cell with the lowest column, and in
    // it the lowest row, is left at the end. If no cell is open, x stays 0 and the check below
    // fails.
    for (int column = board.BoardSize; column >= 1; --column)
        for (int row = board.BoardSize; row >= 1; --row)
            if (board.Givens[column][row] == 0) {
                x = column;
                y = row;
            }
    QVERIFY(x >= 1);
    const int entryBefore = board.Entries[x][y];
    const Layout layout = computeLayout(618, 631, board.BoardSize);
    QTest::mouseClick(child<TPaintBox>(*window, "PBox1"), Qt::LeftButton, {},
                      QPoint(layout.OriginX + (x - 1) * layout.CellSize + layout.CellSize / 2,
                             layout.OriginY + (y - 1) * layout.CellSize + layout.CellSize / 2));
    // A left click raises the digit by one and goes from the largest digit back to empty.
    QCOMPARE(board.Entries[x][y], entryBefore == MaxDigit(board.BoardSize) ? 0 : entryBefore + 1);

    const int puzzleBefore = board.LastPuzzle;
    QTest::mouseClick(child<QPushButton>(*window, "Button1"), Qt::LeftButton);
    QCOMPARE(board.BoardSize, sizeLeft);
    // The click above made Entries differ from Givens, so equality here shows that the deal
    // cleared it.
    QVERIFY(board.Entries == board.Givens);
    QVERIFY(board.LastPuzzle != puzzleBefore);
    QCOMPARE(spin->text(), textLeft);
    QVERIFY(boardIsSound(board));
}

QTEST_MAIN(BadInputTest)
#include "bad_input_test.moc"
