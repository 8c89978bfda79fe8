// The rules the side panel shows, line by line, for the window and for anything laid out like it.
#pragma once

#include <QStringList>

namespace quimbel {

// The 25 lines of the rules text, trailing blanks included.
inline const QStringList& rulesLines()
{
    static const QStringList lines = {
        QStringLiteral("In jedes Feld ist eine Zahl "),
        QStringLiteral("einzutragen. Jedes Gebiet "),
        QStringLiteral("aus n Feldern muss alle "),
        QStringLiteral("Zahlen von 1 bis n genau "),
        QStringLiteral("einmal enthalten."),
        QStringLiteral("Wenn zwei gleiche Zahlen "),
        QStringLiteral("in einer Zeile bzw. Spalte "),
        QStringLiteral("stehen, müssen sich "),
        QStringLiteral("zwischen den beiden "),
        QStringLiteral("Zahlen mindestens so "),
        QStringLiteral("viele andere Zahlen "),
        QStringLiteral("befinden, wie die Zahl "),
        QStringLiteral("angibt; z.B. müssen sich "),
        QStringLiteral("zwischen zwei Feldern mit "),
        QStringLiteral("der Zahl 3 mindestens drei "),
        QStringLiteral("andere Felder befinden."),
        QString(),
        QStringLiteral("Zahlen werden "),
        QStringLiteral("eingetragen, in dem so "),
        QStringLiteral("lange auf das weiße Feld "),
        QStringLiteral("geklickt wird, bis die "),
        QStringLiteral("gewünschte Ziffer "),
        QStringLiteral("erscheint."),
        QString(),
        QStringLiteral(" "),
    };
    return lines;
}

}  // namespace quimbel
