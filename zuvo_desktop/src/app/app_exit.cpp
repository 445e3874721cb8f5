#include "zuvo_desktop/src/app/app_exit.h"

#include <QCoreApplication>

#include <exception>
#include <map>
#include <vector>

namespace zuvo::desktop {

namespace {

std::map<quint64, AppExit::Handler>& handlers() {
    static std::map<quint64, AppExit::Handler> all;
    return all;
}
quint64 nextId = 0;
bool asking = false;

} // namespace

quint64 AppExit::addHandler(Handler handler) {
    handlers().emplace(++nextId, std::move(handler));
    return nextId;
}

void AppExit::removeHandler(quint64 id) {
    handlers().erase(id);
}

QCoro::Task<ExitResponse> AppExit::request() {
    if (asking) {
        co_return ExitResponse::cancel;
    }
    asking = true;
    std::vector<quint64> ids;
    for (const auto& [id, _] : handlers()) {
        ids.push_back(id);
    }
    for (auto id : ids) {
        auto it = handlers().find(id);
        if (it == handlers().end()) {
            continue;
        }
        auto handler = it->second;
        // A handler that fails does not keep the user from quitting.
        ExitResponse answer = ExitResponse::exit;
        try {
            answer = co_await handler();
        } catch (const std::exception& e) {
            qWarning("exit handler failed: %s", e.what());
        } catch (...) {
            qWarning("exit handler failed");
        }
        if (answer == ExitResponse::cancel) {
            asking = false;
            co_return ExitResponse::cancel;
        }
    }
    asking = false;
    QCoreApplication::quit();
    co_return ExitResponse::exit;
}

} // namespace zuvo::desktop
