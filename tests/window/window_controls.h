// Finding the real window's controls by their names, for the window tests.
#pragma once

#include <QString>
#include <QtGlobal>

#include "uquimbel.h"

template <typename T>
T* child(const quimbel::Tfquimbel& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}
