#include "zuvo_desktop/src/app/startup.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    // Kept for the whole process, past the static destructors: the preferences writer (a
    // static worker thread) flushes its queued writes when it is destroyed, and needs the
    // application object for that.
    static int argCount = argc;
    static QGuiApplication* application = new QGuiApplication(argCount, argv);
    QGuiApplication& app = *application;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    zuvo::desktop::configureApplication();

    std::unique_ptr<zuvo::desktop::RunningApp> running;
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QTimer::singleShot(0, &app, [&] {
        [](QStringList args, std::unique_ptr<zuvo::desktop::RunningApp>& out) -> QCoro::Task<> {
            try {
                out = co_await zuvo::desktop::startUp(std::move(args));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "zuvo: start-up stopped: %s\n", e.what());
                QCoreApplication::exit(1);
            }
        }(std::move(arguments), running);
    });
    const int code = app.exec();
    running.reset();
    return code;
}
