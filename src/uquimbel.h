// The main window Tfquimbel: its controls, and their wiring to the game's controller.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "game/board.h"
#include "puzzle_logic/random.h"

class QAction;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QTextEdit;
class QPushButton;

namespace quimbel {

class BoardKeys;
class GameController;
class TListBox;
class TPaintBox;
class TSpinEdit;

class Tfquimbel : public QWidget {
    Q_OBJECT

public:
    explicit Tfquimbel(QWidget* parent = nullptr);
    ~Tfquimbel() override;

    GameController& controller() const { return *controller_; }
    const Board& board() const;
    // The congratulation box while it is open. A closed box lingers until Qt
    // deletes it later, so only a visible one counts.
    QMessageBox* congratulation() const
    {
        return congratulation_ && congratulation_->isVisible() ? congratulation_.data() : nullptr;
    }

    // Replaces the clock seed, so that a test can replay a whole game.
    void seedRandom(RandomSource::result_type seed);

    // The lines of the rules text, as the player reads them.
    static const QStringList& rulesText();

    // Handlers, named after their control and event, where a control's signal does not go
    // straight to the controller.
    void FormCreate();
    void FormActivate();
    void Button1Click();
    void CloseClick();

    // Showing the window asks the window manager for a fixed frame first.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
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
    void afterFirstFrame();
    void createShortcuts();
    QAction* menuShortcutFor(const QKeyEvent& key) const;
    bool takeMenuKey(QEvent* event);
    void congratulate();

    GameController* controller_ = nullptr;
    bool activated_ = false;
    bool congratulationQueued_ = false;
    QPointer<QMessageBox> congratulation_;

    QWidget* Panel2 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel3 = nullptr;
    TPaintBox* PBox1 = nullptr;
    BoardKeys* boardKeys_ = nullptr;
    QLabel* Label1 = nullptr;
    TSpinEdit* SpinEdit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QTextEdit* Memo1 = nullptr;
    QPushButton* D1 = nullptr;
    QCheckBox* CB1 = nullptr;
    TListBox* ListBox1 = nullptr;
    QAction* M1 = nullptr;
    QAction* M3 = nullptr;
};

}  // namespace quimbel
