#pragma once

#include <QString>
#include <QStringList>

namespace zuvo::testing {

// From the call on, every warning of QML (bindings, imports, type errors, console) is recorded
// and then passed on to the handler that was there before. Call it before the application
// object is made.
void recordQmlWarnings();
// Records one more warning by hand.
void recordQmlWarning(const QString& warning);
// What was recorded since the last take.
QStringList takeQmlWarnings();

} // namespace zuvo::testing
