/*
 * Hooks into Qt's message handler and keeps the text of QML-related messages in one list for the
 * whole process until it is taken. The mutex guards that list, since messages can come from any
 * thread.
 */
#include "zuvo_testing/support/qml_warnings.h"

#include <QMutex>

#include <utility>

namespace zuvo::testing {
namespace {

QMutex mutex;
QStringList recorded;
QtMessageHandler previous = nullptr;

bool fromQml(const QMessageLogContext& context, const QString& message) {
    // Qt may leave these pointers null; empty text then matches none of the category or file
    // tests.
    const QLatin1String category(context.category ? context.category : "");
    const QLatin1String file(context.file ? context.file : "");
    return category == QLatin1String("qml") || category == QLatin1String("js") ||
           category.startsWith(QLatin1String("qt.qml")) || file.startsWith(QLatin1String("qrc:")) ||
           file.startsWith(QLatin1String("file:")) || file.startsWith(QLatin1String("harness:")) ||
           message.contains(QLatin1String(".qml:")) || message.contains(QLatin1String("qrc:/"));
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Warnings, critical and fatal messages are kept. The list's lock is released before
    // `previous` runs, so that handler may log again without a deadlock.
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml(context, message)) {
        recordQmlWarning(message);
    }
    if (previous) {
        previous(type, context, message);
    }
}

} // namespace

void recordQmlWarnings() {
    previous = qInstallMessageHandler(handler);
}

void recordQmlWarning(const QString& warning) {
    QMutexLocker lock(&mutex);
    recorded.append(warning);
}

QStringList takeQmlWarnings() {
    QMutexLocker lock(&mutex);
    return std::exchange(recorded, {});
}

} // namespace zuvo::testing
