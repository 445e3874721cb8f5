/*
 * Puts a quit request to the registered handlers one at a time and ends the event loop only if
 * none answers cancel.
 */
#include "zuvo_desktop/src/app/app_exit.h"

#include <QCoreApplication>

#include <exception>
#include <vector>

namespace zuvo::desktop {

quint64 AppExit::addHandler(Handler handler, std::function<void()> cancelled) {
    // Ids start at 1 and only grow, so the map's ascending order is the order of registration.
    handlers_.emplace(++nextId_, Entry{std::move(handler), std::move(cancelled)});
    return nextId_;
}

void AppExit::removeHandler(quint64 id) {
    handlers_.erase(id);
}

QCoro::Task<ExitResponse> AppExit::request() {
    if (asking_) {
        co_return ExitResponse::cancel;
    }
    asking_ = true;
    // Handlers can come and go while one is awaited, so the loop walks a copy of the ids; one
    // added meanwhile is not asked.
    std::vector<quint64> ids;
    for (const auto& [id, _] : handlers_) {
        ids.push_back(id);
    }
    std::vector<quint64> allowed;
    for (auto id : ids) {
        auto it = handlers_.find(id);
        if (it == handlers_.end()) {
            continue;
        }
        // A copy, because the entry may be removed while its handler is suspended.
        auto handler = it->second.ask;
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
            // Cleared first, so a request made from a callback below is not refused as a second
            // one.
            asking_ = false;
            for (auto earlier : allowed) {
                auto entry = handlers_.find(earlier);
                if (entry != handlers_.end() && entry->second.cancelled) {
                    entry->second.cancelled();
                }
            }
            co_return ExitResponse::cancel;
        }
        allowed.push_back(id);
    }
    asking_ = false;
    QCoreApplication::quit();
    co_return ExitResponse::exit;
}

} // namespace zuvo::desktop
