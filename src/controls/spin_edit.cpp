// The size selector: free text, stepping arrows, range restored on leaving.
#include "controls/spin_edit.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QWheelEvent>

#include <algorithm>

namespace quimbel {

TSpinEdit::TSpinEdit(int minValue, int maxValue, int value, QWidget* parent)
    : QAbstractSpinBox(parent), minValue_(minValue), maxValue_(maxValue)
{
    lineEdit()->setText(QString::number(clamped(value)));
    // Only the player's edits: the text the game shows through showSize is none.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { emit valueEdited(this->value()); });
    // Qt tells tools of the text only, and screen readers then speak the
    // selection that typing replaced: the value is the news.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent changed(this, this->value());
        QAccessible::updateAccessibility(&changed);
    });
}

bool TSpinEdit::parseInteger(const QString& text, int& value)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    if (i == text.size())
        return false;
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > 2147483648LL)
            return false;
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue > 2147483647LL)
        return false;
    value = static_cast<int>(signedValue);
    return true;
}

int TSpinEdit::value() const
{
    int parsed = 0;
    return parseInteger(text(), parsed) ? parsed : minValue_;
}

void TSpinEdit::setValue(int value)
{
    const QString newText = QString::number(clamped(value));
    // Setting the same text again is no change and must not deal.
    if (newText == text())
        return;
    lineEdit()->setText(newText);
    emit valueEdited(this->value());
}

void TSpinEdit::showSize(int size)
{
    if (value() != size)
        lineEdit()->setText(QString::number(size));
}

QString TSpinEdit::text() const
{
    return lineEdit()->text();
}

int TSpinEdit::clamped(int value) const
{
    return std::clamp(value, minValue_, maxValue_);
}

void TSpinEdit::stepBy(int steps)
{
    // Wide steps cannot overflow: the value is clamped from 64 bits.
    const long long next = static_cast<long long>(value()) + steps;
    setValue(static_cast<int>(std::clamp<long long>(next, minValue_, maxValue_)));
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    // The arrows always work; stepping past an end simply stays there.
    return StepUpEnabled | StepDownEnabled;
}

QValidator::State TSpinEdit::validate(QString&, int&) const
{
    // Typed keys are filtered in keyPressEvent; pasted text is taken as it is.
    return QValidator::Acceptable;
}

bool TSpinEdit::acceptsTyped(const QString& typed) const
{
    for (const QChar c : typed) {
        if (c.unicode() < 0x20)
            continue;  // control keys, such as the one behind Ctrl+V
        const bool allowed = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-'
            || QString(c) == QLocale().decimalPoint();
        if (!allowed)
            return false;
    }
    return true;
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        event->ignore();  // only Up and Down step
        return;
    default:
        break;
    }
    const bool typing = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typing && !event->text().isEmpty() && !acceptsTyped(event->text())) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    QAbstractSpinBox::focusOutEvent(event);
    // Only a move to another control of the window restores the range, not a
    // switch to another application or a popup.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    const int current = value();
    // The new focus widget is already set when the old one hears of it.
    if (keepsHiddenFor_ && QApplication::focusWidget() == keepsHiddenFor_ && current == hiddenValue_)
        return;
    if (clamped(current) != current)
        setValue(current);
}

void TSpinEdit::wheelEvent(QWheelEvent* event)
{
    // The wheel does not change the size: a scroll over the panel must not deal.
    event->ignore();
}

}  // namespace quimbel
