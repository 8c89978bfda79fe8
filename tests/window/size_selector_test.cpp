// The size selector of the real window: what typed, pasted and stepped input shows and deals.
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTextEdit>
#include <QWheelEvent>

#include "controls/spin_edit.h"
#include "game/board.h"
#include "window_support.h"

using namespace quimbel;
using namespace quimbel::window_test;

namespace {

// A board fit to play: a size with puzzles, drawn in the layout of that size.
bool boardIsSound(const Tfquimbel& window)
{
    const Board& board = window.board();
    return board.BoardSize >= 5 && board.BoardSize <= 8
        && paintBox(window)->layout().CellSize == boardLayout(window).CellSize;
}

// One step of a row's input, to the control with the focus.
void runStep(const QString& step)
{
    QWidget* focus = QApplication::focusWidget();
    if (step == u"up")
        QTest::keyClick(focus, Qt::Key_Up);
    else if (step == u"down")
        QTest::keyClick(focus, Qt::Key_Down);
    else if (step == u"select all")
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    else if (step == u"delete")
        QTest::keyClick(focus, Qt::Key_Delete);
    else if (step == u"backspace")
        QTest::keyClick(focus, Qt::Key_Backspace);
    else if (step == u"wheel up" || step == u"wheel down") {
        const QPoint at(focus->width() / 2, focus->height() / 2);
        QWheelEvent wheel(at, focus->mapToGlobal(at), QPoint(), QPoint(0, step == u"wheel up" ? 120 : -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(focus, &wheel);
    } else if (step.startsWith(u"type:"))
        typeKeys(step.mid(5));
    else if (step.startsWith(u"paste:")) {
        QGuiApplication::clipboard()->setText(step.mid(6));
        QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
    } else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

}  // namespace

class SizeSelectorTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void input_data();
    void input();
};

void SizeSelectorTest::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void SizeSelectorTest::input_data()
{
    // Each row clicks into the selector at 6 and runs its steps: up, down,
    // "wheel up", "wheel down", "select all" (Ctrl+A), delete, backspace,
    // type:TEXT (key by key; "\n" is Return), paste:TEXT. Then the focus leaves
    // by Tab, Shift+Tab or a click into the rules text, or stays ("stay").
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");   // the selector's text after the steps
    QTest::addColumn<int>("size");       // BoardSize after the steps
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("textLeft");
    QTest::addColumn<int>("sizeLeft");

    const QString c = QStringLiteral("C");
    const QString de = QStringLiteral("de_DE");
    const QString tab = QStringLiteral("Tab");
    const QString backtab = QStringLiteral("Shift+Tab");
    const QString click = QStringLiteral("click");
    const QString stay = QStringLiteral("stay");
    const auto over = [](const QString& step) {  // from 7, over the whole text
        return QStringList{QStringLiteral("up"), QStringLiteral("select all"), step};
    };
    const auto typed = [&](const QString& keys) { return over(QStringLiteral("type:") + keys); };
    const auto pasted = [&](const QString& text) { return over(QStringLiteral("paste:") + text); };
    const QString digits(10000, u'1');
    const QString letters(10000, u'x');
    const QString zerosThenEight = QString(9999, u'0') + u'8';
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

    // Tab goes on to the board, which keeps a typed 5 (see the keyboard tests)
    // and puts any other number back into the range, as Shift+Tab and clicks on
    // other controls do; a text that is no number stays either way.

    // Stepping.
    QTest::newRow("arrow up deals 7") << c << QStringList{"up"} << "7" << 7 << stay << "7" << 7;
    QTest::newRow("up stops at 8") << c << QStringList{"up", "up", "up", "up"} << "8" << 8 << tab << "8" << 8;
    QTest::newRow("down stops at 6") << c << QStringList{"down", "down"} << "6" << 6 << tab << "6" << 6;
    QTest::newRow("up then down") << c << QStringList{"up", "up", "down"} << "7" << 7 << tab << "7" << 7;
    QTest::newRow("the wheel does not step up") << c << QStringList{"wheel up"} << "6" << 6 << tab << "6" << 6;
    QTest::newRow("the wheel does not step down") << c << QStringList{"up", "wheel down"} << "7" << 7
                                                  << tab << "7" << 7;
    QTest::newRow("arrow from 12 clamps") << c << QStringList{"select all", "delete", "type:12", "up"}
                                          << "8" << 8 << stay << "8" << 8;
    QTest::newRow("arrow from text steps from 6") << c << QStringList{"up", "select all", "paste:x", "up"}
                                                  << "7" << 7 << stay << "7" << 7;

    // Deleting and typing digit by digit.
    QTest::newRow("deleted text deals 6") << c << QStringList{"up", "select all", "delete"} << "" << 6
                                          << tab << "" << 6;
    QTest::newRow("backspace over all") << c << over("backspace") << "" << 6 << tab << "" << 6;
    QTest::newRow("type 8 after deleting") << c << QStringList{"select all", "delete", "type:8"} << "8" << 8
                                           << tab << "8" << 8;
    QTest::newRow("a size without puzzles keeps the board")
        << c << QStringList{"select all", "delete", "type:712"} << "712" << 7 << backtab << "8" << 8;
    QTest::newRow("12 is put back to 8 on leaving")
        << c << QStringList{"up", "select all", "delete", "type:12"} << "12" << 6 << backtab << "8" << 8;
    QTest::newRow("-3 is put back to 6 on leaving")
        << c << QStringList{"up", "select all", "delete", "type:-3"} << "-3" << 6 << backtab << "6" << 6;
    QTest::newRow("5 deals the 5 x 5, 6 on leaving") << c << typed("5") << "5" << 5 << backtab << "6" << 6;
    QTest::newRow("12 is put back to 8 on Tab to the board")
        << c << QStringList{"up", "select all", "delete", "type:12"} << "12" << 6 << tab << "8" << 8;
    QTest::newRow("9 is put back to 8 on Tab to the board") << c << typed("9") << "9" << 7 << tab << "8" << 8;
    QTest::newRow("0 is put back to 6 on Tab to the board") << c << typed("0") << "0" << 7 << tab << "6" << 6;
    QTest::newRow("-3 is put back to 6 on Tab to the board")
        << c << QStringList{"up", "select all", "delete", "type:-3"} << "-3" << 6 << tab << "6" << 6;

    // Typed over the whole text, starting from 7.
    QTest::newRow("+") << c << typed("+") << "+" << 6 << tab << "+" << 6;
    QTest::newRow("-") << c << typed("-") << "-" << 6 << click << "-" << 6;
    QTest::newRow("0 keeps the board, 6 on leaving") << c << typed("0") << "0" << 7 << backtab << "6" << 6;
    QTest::newRow("-1: the sign alone dealt 6") << c << typed("-1") << "-1" << 6 << backtab << "6" << 6;
    QTest::newRow("9") << c << typed("9") << "9" << 7 << backtab << "8" << 8;
    QTest::newRow("10") << c << typed("10") << "10" << 7 << backtab << "8" << 8;
    QTest::newRow("11") << c << typed("11") << "11" << 7 << click << "8" << 8;
    QTest::newRow("007 is 7 and stays as typed") << c << typed("007") << "007" << 7 << tab << "007" << 7;
    QTest::newRow("+7 is 7, signs are accepted") << c << typed("+7") << "+7" << 7 << tab << "+7" << 7;
    QTest::newRow("7,5 without a decimal comma") << c << typed("7,5") << "75" << 7 << backtab << "8" << 8;
    QTest::newRow("7.5 with a decimal point") << c << typed("7.5") << "7.5" << 6 << tab << "7.5" << 6;
    QTest::newRow("7,5 with a decimal comma") << de << typed("7,5") << "7,5" << 6 << tab << "7,5" << 6;
    QTest::newRow("7.5 without a decimal point") << de << typed("7.5") << "75" << 7 << backtab << "8" << 8;
    QTest::newRow("typed blank is refused") << c << typed(" 7") << "7" << 7 << tab << "7" << 7;
    QTest::newRow("largest int") << c << typed("2147483647") << "2147483647" << 7 << backtab << "8" << 8;
    QTest::newRow("smallest int") << c << typed("-2147483648") << "-2147483648" << 6 << backtab << "6" << 6;
    QTest::newRow("one past the largest int")
        << c << typed("2147483648") << "2147483648" << 6 << tab << "2147483648" << 6;
    QTest::newRow("99999999999") << c << typed("99999999999") << "99999999999" << 6 << tab
                                 << "99999999999" << 6;
    QTest::newRow("typed letters are refused") << c << typed("abc") << "7" << 7 << tab << "7" << 7;
    QTest::newRow("a letter after a digit is refused") << c << typed("7x") << "7" << 7 << stay << "7" << 7;
    QTest::newRow("typed Arabic-Indic seven") << c << typed("\u0667") << "7" << 7 << tab << "7" << 7;
    QTest::newRow("typed full-width seven") << c << typed("\uff17") << "7" << 7 << tab << "7" << 7;
    QTest::newRow("typed emoji") << c << typed(emoji) << "7" << 7 << tab << "7" << 7;
    QTest::newRow("typed Return deals, writes nothing") << c << typed("8\n") << "8" << 8 << tab << "8" << 8;

    // Pasted over the whole text, starting from 7: taken as it is.
    QTest::newRow("empty paste clears") << c << pasted("") << "" << 6 << tab << "" << 6;
    QTest::newRow("pasted leading blank") << c << pasted(" 7") << " 7" << 7 << tab << " 7" << 7;
    QTest::newRow("pasted trailing blank") << c << pasted("7 ") << "7 " << 6 << tab << "7 " << 6;
    QTest::newRow("one past the smallest int")
        << c << pasted("-2147483649") << "-2147483649" << 6 << tab << "-2147483649" << 6;
    QTest::newRow("pasted letters are kept") << c << pasted("abc") << "abc" << 6 << click << "abc" << 6;
    QTest::newRow("pasted letters stay on leaving") << c << pasted("abc") << "abc" << 6 << tab << "abc" << 6;
    QTest::newRow("hexadecimal is no number") << c << pasted("0x8") << "0x8" << 6 << tab << "0x8" << 6;
    QTest::newRow("two signs") << c << pasted("+-7") << "+-7" << 6 << tab << "+-7" << 6;
    QTest::newRow("10,000 digits") << c << pasted(digits) << digits << 6 << tab << digits << 6;
    QTest::newRow("9,999 zeros and an 8")
        << c << pasted(zerosThenEight) << zerosThenEight << 8 << tab << zerosThenEight << 8;
    QTest::newRow("10,000 letters") << c << pasted(letters) << letters << 6 << tab << letters << 6;
    QTest::newRow("pasted Arabic-Indic seven")
        << c << pasted("\u0667") << "\u0667" << 6 << tab << "\u0667" << 6;
    QTest::newRow("pasted full-width seven")
        << c << pasted("\uff17") << "\uff17" << 6 << tab << "\uff17" << 6;
    QTest::newRow("pasted emoji") << c << pasted(emoji) << emoji << 6 << tab << emoji << 6;
    QTest::newRow("pasted line break") << c << pasted("7\n8") << "7\n8" << 6 << tab << "7\n8" << 6;
}

void SizeSelectorTest::input()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(int, size);
    QFETCH(QString, leave);
    QFETCH(QString, textLeft);
    QFETCH(int, sizeLeft);
    QLocale::setDefault(QLocale(locale));

    auto window = openWindow();
    const Board& board = window->board();
    auto* spin = child<TSpinEdit>(*window, "SpinEdit1");
    auto* edit = spin->findChild<QLineEdit*>();
    QVERIFY(edit);

    // The player clicks into the selector; keys then go where the focus is.
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), spin);
    for (const QString& step : steps)
        runStep(step);
    QCOMPARE(spin->text(), text);
    QCOMPARE(board.BoardSize, size);
    QVERIFY(boardIsSound(*window));
    QVERIFY(window->isVisible());

    if (leave == u"Tab")
        QTest::keyClick(spin, Qt::Key_Tab);
    else if (leave == u"Shift+Tab")
        QTest::keyClick(spin, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (leave == u"click")
        QTest::mouseClick(child<QTextEdit>(*window, "Memo1"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget() != spin, leave != u"stay");
    QCOMPARE(spin->text(), textLeft);
    QCOMPARE(board.BoardSize, sizeLeft);
    QVERIFY(boardIsSound(*window));

    // Still a game: an empty open cell takes a click, and Neues Spiel deals another puzzle.
    int x = 0, y = 0;
    for (int column = 1; column <= board.BoardSize && x == 0; ++column)
        for (int row = 1; row <= board.BoardSize && x == 0; ++row)
            if (board.Givens[column][row] == 0 && board.Entries[column][row] == 0) {
                x = column;
                y = row;
            }
    QVERIFY(x >= 1);
    QTest::mouseClick(paintBox(*window), Qt::LeftButton, {}, cellCentre(*window, x, y));
    QCOMPARE(board.Entries[x][y], 1);

    const int puzzleBefore = board.LastPuzzle;
    QTest::mouseClick(child<QPushButton>(*window, "Button1"), Qt::LeftButton);
    QCOMPARE(board.BoardSize, sizeLeft);
    QVERIFY(board.Entries == board.Givens);
    QVERIFY(board.LastPuzzle != puzzleBefore);
    QCOMPARE(spin->text(), textLeft);
    QVERIFY(boardIsSound(*window));
}

QTEST_MAIN(SizeSelectorTest)
#include "size_selector_test.moc"
