// The main window: layout of the controls and the wiring of every event to the controller.
#include "uquimbel.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QPushButton>
#include <QTimer>

#include "accessibility/accessible_factory.h"
#include "accessibility/board_announcer.h"
#include "board_view/palette.h"
#include "controller/game_controller.h"
#include "controls/board_keys.h"
#include "controls/fitted_lines.h"
#include "controls/list_box.h"
#include "controls/paint_box.h"
#include "controls/rules_text.h"
#include "controls/spin_edit.h"
#include "controls/window_look.h"
#include "platform/fixed_frame.h"
#include "platform/fixed_window.h"
#include "platform/idle_round_trip.h"
#include "puzzles/catalogue.h"
#include "window_icons.h"

namespace quimbel {

namespace {

constexpr int ClientWidth = 811;
constexpr int ClientHeight = 631;
constexpr int PanelWidth = 193;

}  // namespace

namespace {

QWidget* plainPanel(QWidget* parent, const QString& name, const QColor& colour)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    return panel;
}

template <typename Control>
Control* place(Control* control, const QString& name, int left, int top, int width, int height)
{
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    return control;
}

}  // namespace

const QStringList& Tfquimbel::rulesText()
{
    return rulesLines();
}

Tfquimbel::Tfquimbel(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // Before anything that could make Qt build and keep the window's accessible
    // interface (Qt 6.8 does so on the title), so that it is ours.
    installAccessibleFactories();
    setObjectName(QStringLiteral("fquimbel"));
    setWindowTitle(QStringLiteral("Quimbel"));
    setAccessibleName(QStringLiteral("Quimbel"));
    setFont(windowFont());
    setFixedSize(ClientWidth, ClientHeight);
    keepFixedSize(*this);
    placeOnScreen(*this, QPoint(419, 98));
    FormCreate();
    // Qt's line edit lays its text out once in the application's font before
    // it takes its own, which would load a font the window never shows. With
    // the window's font as the application's while the controls are made, it
    // does not; the message box and context menus keep the application's font.
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(windowFont());
    createControls();
    QApplication::setFont(applicationFont);
    createShortcuts();
    takeRoundTripWhenIdle(*this);
}

Tfquimbel::~Tfquimbel() = default;

const Board& Tfquimbel::board() const
{
    return controller_->board();
}

void Tfquimbel::seedRandom(RandomSource::result_type seed)
{
    controller_->seed(seed);
}

void Tfquimbel::createControls()
{
    createPanels();
    createPaintBox();
    createGameControls();
    createRulesText();
    createHelpControls();
    createCatalogueList();
    setTabOrderAndFocus();
}

// Panel2 and Panel1 fill the window in white; Panel3 is the grey strip on the
// left that holds every control.
void Tfquimbel::createPanels()
{
    Panel2 = plainPanel(this, QStringLiteral("Panel2"), palette::White);
    Panel2->setGeometry(0, 0, ClientWidth, ClientHeight);
    Panel1 = plainPanel(Panel2, QStringLiteral("Panel1"), palette::White);
    Panel1->setGeometry(0, 0, ClientWidth, ClientHeight);
    Panel3 = plainPanel(Panel1, QStringLiteral("Panel3"), PanelGrey);
    Panel3->setGeometry(0, 0, PanelWidth, ClientHeight);
}

// The board's paint area: all of Panel1 right of the side panel. A press goes
// to the controller as the cell under it. After each change the keys move the
// cursor first, then the box draws, then assistive tools hear of it, and last a
// solved board is congratulated.
void Tfquimbel::createPaintBox()
{
    PBox1 = place(new TPaintBox(controller_->board(), Panel1), QStringLiteral("PBox1"), PanelWidth,
                  0, ClientWidth - PanelWidth, ClientHeight);
    connect(PBox1, &TPaintBox::pressed, controller_, &GameController::click);
    boardKeys_ = new BoardKeys(*PBox1, *controller_);
    connect(controller_, &GameController::changed, PBox1, &TPaintBox::showBoard);
    new BoardAnnouncer(*boardKeys_, *controller_);
    connect(controller_, &GameController::solved, this, &Tfquimbel::congratulate);
    // What the first frame does not show waits until it is on screen.
    connect(PBox1, &TPaintBox::painted, this, &Tfquimbel::afterFirstFrame,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

// The size selector with its label, and "Neues Spiel", at the top of the side panel.
void Tfquimbel::createGameControls()
{
    Label1 = place(new QLabel(QStringLiteral("Spielfeld"), Panel3), QStringLiteral("Label1"),
                   40, 36, 53, 14);

    SpinEdit1 = place(new TSpinEdit(6, 8, 6, Panel3), QStringLiteral("SpinEdit1"), 104, 32, 49, 23);
    // The player's edits deal; the size an undo brings back shows without dealing.
    connect(SpinEdit1, &TSpinEdit::valueEdited, controller_, &GameController::changeSize);
    connect(controller_, &GameController::sizeShown, SpinEdit1, &TSpinEdit::showSize);
    Label1->setBuddy(SpinEdit1);  // which also names the selector for assistive tools

    Button1 = place(new QPushButton(QStringLiteral("Neues Spiel"), Panel3),
                    QStringLiteral("Button1"), 40, 68, 113, 25);
    connect(Button1, &QPushButton::clicked, this, &Tfquimbel::Button1Click);
}

// The rules, on the panel's grey with no frame, so that they read as part of the panel.
void Tfquimbel::createRulesText()
{
    Memo1 = place(new QTextEdit(Panel3), QStringLiteral("Memo1"), 8, 112, 177, 345);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setAcceptRichText(false);
    Memo1->setFont(windowFont());
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    Memo1->setFocusPolicy(Qt::ClickFocus);  // the player may type into it, but Tab skips it
    Memo1->setAccessibleName(QStringLiteral("Regeln"));
    {
        QPalette colours = Memo1->palette();
        colours.setColor(QPalette::Base, PanelGrey);
        Memo1->setPalette(colours);
    }
    Memo1->setPlainText(rulesText().join(u'\n'));
    Memo1->document()->setDocumentMargin(1);
    // Each line the font's height plus one pixel, not the font's own leading,
    // which varies between fonts: the rules keep their rows. A stand-in font
    // that would push lines out of the box gets tighter lines or a smaller size.
    fitLinesToBox(*Memo1);
    Memo1->moveCursor(QTextCursor::Start);
}

// "Hilfe geben" and the "korrekte Einträge" switch, below the rules.
void Tfquimbel::createHelpControls()
{
    D1 = place(new QPushButton(QStringLiteral("Hilfe geben"), Panel3), QStringLiteral("D1"),
               40, 460, 113, 25);
    connect(D1, &QPushButton::clicked, controller_, &GameController::hint);

    CB1 = place(new QCheckBox(QStringLiteral("korrekte Einträge"), Panel3), QStringLiteral("CB1"),
                32, 496, 137, 17);
    // Toggled, not clicked: an assistive tool's toggle action switches it too. It
    // follows the switch an undo brings back, which the controller takes as no change.
    connect(CB1, &QCheckBox::toggled, controller_, &GameController::showCorrect);
    connect(controller_, &GameController::switchShown, CB1, &QCheckBox::setChecked);
}

// The hidden list box, whose items are the catalogue lines; dealing reads the
// catalogue itself.
void Tfquimbel::createCatalogueList()
{
    ListBox1 = place(new TListBox(builtInCatalogue(), 14, Panel3), QStringLiteral("ListBox1"), 32,
                     584, 121, 97);
    // A window of its own, never shown, is in no window's tree of children:
    // assistive tools, which walk those trees, never see the list or its lines.
    ListBox1->setWindowFlag(Qt::Window);
    ListBox1->setGeometry(32, 584, 121, 97);
    ListBox1->hide();
}

// What the first frame does not show waits until it is on screen: the icons,
// which the window manager shows on its own time.
void Tfquimbel::afterFirstFrame()
{
    setWindowIcons();
}

// Tab runs check box, "Neues Spiel", "Hilfe geben", selector, board; the
// hidden list is never reached. The check box, first in that order, starts
// with the focus.
void Tfquimbel::setTabOrderAndFocus()
{
    setTabOrder(CB1, Button1);
    setTabOrder(Button1, D1);
    setTabOrder(D1, SpinEdit1);
    setTabOrder(SpinEdit1, PBox1);
    // Going on to the board keeps a typed 5, as a click on the board does.
    SpinEdit1->keepHiddenValueWhenLeavingFor(PBox1, 5);
    CB1->setFocus();
}

// Every size the window library carries (those a frame, task bar or switcher
// shows; launchers read the icon theme); the build fails when one is missing,
// so a window never runs without its icon.
void Tfquimbel::setWindowIcons()
{
    QIcon icon;
    for (const WindowIcon& size : WindowIcons) {
        // Compiled in as plain pixels: no PNG decoder (and its libraries' pages) at start.
        // Kept in their own format, the pixmaps read them where they lie, with no copy.
        const QImage pixels(reinterpret_cast<const uchar*>(size.rgba), size.size, size.size, 4 * size.size,
                            QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(pixels, Qt::NoFormatConversion));
    }
    setWindowIcon(icon);
}

void Tfquimbel::createShortcuts()
{
    // The menu's two items are all it is for: a menu that is never shown
    // needs no menu bar, and the window carries their shortcuts.
    M1 = new QAction(QStringLiteral("Ende"), this);
    M1->setObjectName(QStringLiteral("M1"));
    M1->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(M1, &QAction::triggered, this, &Tfquimbel::CloseClick);

    M3 = new QAction(QStringLiteral("M"), this);
    M3->setObjectName(QStringLiteral("M3"));
    M3->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    connect(M3, &QAction::triggered, this, &Tfquimbel::Button1Click);

    for (QAction* action : {M1, M3}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    Memo1->installEventFilter(this);
    controller_->takeUndoKeysOf(*this);
}

// The menu item whose shortcut the key is; the keypad's Enter counts as Enter,
// as it does for the window's own shortcuts.
QAction* Tfquimbel::menuShortcutFor(const QKeyEvent& key) const
{
    const QKeySequence pressed(key.keyCombination().toCombined() & ~int(Qt::KeypadModifier));
    for (QAction* action : {M1, M3})
        if (action->shortcuts().contains(pressed))
            return action;
    return nullptr;
}

// Qt hands a screen reader each key press before any control sees it, but
// shortcuts run before that, so they would take keys the reader wants (keypad
// Enter is Orca's "where am I"). While an assistive tool is active, the menu's
// keys therefore go on as key presses, past the reader, and act as they
// arrive; with none, the shortcuts take them as always.
bool Tfquimbel::takeMenuKey(QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    QAction* action = menuShortcutFor(*static_cast<QKeyEvent*>(event));
    if (!action)
        return false;
    if (event->type() == QEvent::KeyPress)
        action->trigger();
    else if (QAccessible::isActive())
        event->accept();  // no shortcut: the key comes back as a key press
    else
        event->ignore();  // not the control's key: let the shortcut run
    return true;
}

bool Tfquimbel::event(QEvent* event)
{
    // A key no control took climbs up to the window.
    if (QAccessible::isActive() && takeMenuKey(event))
        return true;
    return QWidget::event(event);
}

// A text edit claims Enter for a new line; the menu must see it first.
bool Tfquimbel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Memo1 && takeMenuKey(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

// The game, its catalogue and its random source, seeded from the clock, come
// with the controller.
void Tfquimbel::FormCreate()
{
    controller_ = new GameController(builtInCatalogue(), GameController::clockSeed(), this);
}

void Tfquimbel::setVisible(bool visible)
{
    if (visible && !isVisible())
        showWithFixedFrame(*this, [this] { QWidget::setVisible(true); });
    else
        QWidget::setVisible(visible);
}

void Tfquimbel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first showing deals the first puzzle; later ones (after a minimise,
    // after the congratulation box) keep the board.
    if (!activated_) {
        activated_ = true;
        FormActivate();
    }
}

void Tfquimbel::FormActivate()
{
    Button1Click();
}

void Tfquimbel::Button1Click()
{
    controller_->newGame(SpinEdit1->value());
}

void Tfquimbel::CloseClick()
{
    close();
}

void Tfquimbel::congratulate()
{
    if (congratulation() || congratulationQueued_)
        return;
    // Qt opens no modal box from inside a drawing: the box follows once the
    // frame is on screen.
    congratulationQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        congratulationQueued_ = false;
        if (congratulation() || !controller_->game().solved())
            return;
        auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Quimbel"),
                                    QStringLiteral("Gratulation! Aufgabe wurde erfolgreich gelöst!"),
                                    QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("congratulation"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::ApplicationModal);
        box->adjustSize();
        centreOnScreen(*box, *this);
        congratulation_ = box;
        box->show();
    });
}

}  // namespace quimbel
