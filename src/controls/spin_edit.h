// The size selector: a spin box whose text the player edits freely.
#pragma once

#include <QAbstractSpinBox>
#include <QString>

namespace quimbel {

// Unlike QSpinBox it keeps any typed text: its value is the integer in the
// text, or the minimum when the text holds none. The arrows and Up/Down step
// within the range; an out-of-range number is put back into the range only
// when the focus moves on to another control.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // Assistive tools read the value and its range through these.
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum CONSTANT)
    Q_PROPERTY(int singleStep READ singleStep CONSTANT)

public:
    TSpinEdit(int minValue, int maxValue, int value, QWidget* parent = nullptr);

    int value() const;
    // Clamped into the range; a change of the text is an edit, as the arrows make.
    void setValue(int value);
    // The game's size, shown unless the value is that already (a text the player is
    // typing stays): outside the range too (the hidden size an undo brings back). Not
    // an edit: nothing is dealt for it.
    void showSize(int size);
    QString text() const;
    int minimum() const { return minValue_; }
    int maximum() const { return maxValue_; }
    int singleStep() const { return 1; }

    // Leaving for this control keeps the text when its value is hiddenValue, a
    // size outside the range that only typing reaches, as a click on the
    // control does when it takes no focus. Any other number is put back.
    void keepHiddenValueWhenLeavingFor(const QWidget* control, int hiddenValue)
    {
        keepsHiddenFor_ = control;
        hiddenValue_ = hiddenValue;
    }

    // The integer a text holds, if it holds exactly one (blanks before it are
    // allowed, as a player may type them).
    static bool parseInteger(const QString& text, int& value);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    // The player changed the value: typed, pasted, undid the typing, stepped, or left the
    // control with a number outside the range; or an assistive tool set it.
    void valueEdited(int value);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool acceptsTyped(const QString& typed) const;
    int clamped(int value) const;

    int minValue_;
    int maxValue_;
    const QWidget* keepsHiddenFor_ = nullptr;
    int hiddenValue_ = 0;
};

}  // namespace quimbel
