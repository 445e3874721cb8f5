#pragma once

#include <QStringList>

namespace zuvo::desktop::test {

// Warnings from QML (bindings, imports, type errors) recorded since the last take().
QStringList takeQmlWarnings();

} // namespace zuvo::desktop::test
