// The main window Tfquimbel: its controls, the one board and the event handlers.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "game/board.h"
#include "puzzle_logic/random.h"
#include "puzzles/catalogue.h"

class QAction;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QListView;
class QTextEdit;
class QPushButton;

namespace quimbel {

class BoardKeys;
class TPaintBox;
class TSpinEdit;

class Tfquimbel : public QWidget {
    Q_OBJECT

public:
    explicit Tfquimbel(QWidget* parent = nullptr);
    ~Tfquimbel() override;

    const Board& board() const { return board_; }
    // The congratulation box while it is open. A closed box lingers until Qt
    // deletes it later, so only a visible one counts.
    QMessageBox* congratulation() const
    {
        return congratulation_ && congratulation_->isVisible() ? congratulation_.data() : nullptr;
    }

    // Replaces the clock seed, so that a test can replay a whole game.
    void seedRandom(RandomSource::result_type seed) { random_.seed(seed); }

    // The lines of the rules text, as the player reads them.
    static const QStringList& rulesText();

    // Handlers, named after their control and event.
    void FormCreate();
    void FormActivate();
    void FormDestroy();
    void Button1Click();
    void SpinEdit1Change();
    void PBox1Paint();
    void PBox1MouseDown(Qt::MouseButton button, QPoint position);
    // The keyboard's and assistive tools' moves on the board, ending as a click does.
    void PBox1CellPressed(int x, int y);
    void PBox1DigitEntered(int x, int y, int digit);
    void D1Click();
    void CloseClick();

    // Showing the window asks the window manager for a fixed frame first.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createPanels();
    void createPaintBox();
    void createGameControls();
    void createRulesText();
    void createHelpControls();
    void createCatalogueList();
    void setTabOrderAndFocus();
    void setWindowIcons();
    void fillCatalogueList();
    void afterFirstFrame();
    void createShortcuts();
    QAction* menuShortcutFor(const QKeyEvent& key) const;
    void congratulateWhenSolved();

    Board board_;
    RandomSource random_;
    // The catalogue lines, which ListBox1 shows too; dealing reads them where they lie.
    const quimbel::Catalogue& Catalogue = builtInCatalogue();
    bool activated_ = false;
    bool congratulationQueued_ = false;
    QPointer<QMessageBox> congratulation_;

    QWidget* Panel2 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel3 = nullptr;
    TPaintBox* PBox1 = nullptr;
    BoardKeys* PBox1Keys = nullptr;
    QLabel* Label1 = nullptr;
    TSpinEdit* SpinEdit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QTextEdit* Memo1 = nullptr;
    QPushButton* D1 = nullptr;
    QCheckBox* CB1 = nullptr;
    QListView* ListBox1 = nullptr;
    QAction* M1 = nullptr;
    QAction* M3 = nullptr;
};

}  // namespace quimbel
