#include "zuvo_desktop/src/app/startup.h"
#include "zuvo_desktop/src/platform/graphics_choice.h"

#include <QApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <exception>

namespace {

QCoro::Task<> start(QStringList arguments, std::unique_ptr<zuvo::desktop::RunningApp>& out) {
    try {
        out = co_await zuvo::desktop::startUp(std::move(arguments));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zuvo: start-up stopped: %s\n", e.what());
        QCoreApplication::exit(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // libmpv refuses to start under any other numeric locale.
    std::setlocale(LC_NUMERIC, "C");
    // OpenGL (video too) under a display that has it in hardware; else the software scene
    // graph, which repaints only what changed.
    QQuickWindow::setGraphicsApi(zuvo::desktop::preferredGraphicsApi());
    zuvo::desktop::configureApplication();

    std::unique_ptr<zuvo::desktop::RunningApp> running;
    QTimer::singleShot(0, &app, [&] { start(QCoreApplication::arguments().mid(1), running); });
    const int code = app.exec();
    // Everything the run made goes before the application object.
    running.reset();
    return code;
}
