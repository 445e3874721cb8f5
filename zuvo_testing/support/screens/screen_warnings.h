#pragma once

#include <QString>
#include <QStringList>

namespace zuvo::testing {

// Warnings of QML (bindings, imports, type errors, console) and of the harness since the
// last take; each is also printed.
void recordScreenWarning(const QString& warning);
QStringList takeScreenWarnings();

} // namespace zuvo::testing
