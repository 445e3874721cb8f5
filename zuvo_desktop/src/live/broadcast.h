#pragma once

#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace zuvo::desktop {

// A stream that several listeners share. `listen` answers a handle; dropping the handle stops
// the calls. `onFirstListener` runs when the count goes from none to one, `onNoListener` when
// the last handle is dropped. After `close` every listener gets done once, and a later
// listener gets it at once.
template <class T> class Broadcast : public std::enable_shared_from_this<Broadcast<T>> {
public:
    using Handle = std::shared_ptr<void>;

    std::function<void()> onFirstListener;
    std::function<void()> onNoListener;

    Handle listen(std::function<void(const T&)> onEvent, std::function<void()> onDone = {}) {
        if (closed_) {
            if (onDone) {
                onDone();
            }
            return std::make_shared<char>(0);
        }
        const auto id = ++nextId_;
        listeners_.emplace(id, Listener{std::move(onEvent), std::move(onDone)});
        std::weak_ptr<Broadcast> weak = this->shared_from_this();
        Handle handle(new char(0), [weak, id](char* p) {
            delete p;
            if (auto self = weak.lock()) {
                self->remove(id);
            }
        });
        if (listeners_.size() == 1 && onFirstListener) {
            auto first = onFirstListener;
            first();
        }
        return handle;
    }

    void add(const T& value) {
        if (closed_) {
            return;
        }
        // Listeners may drop their own or other handles while being called.
        std::vector<quint64> ids;
        for (const auto& [id, _] : listeners_) {
            ids.push_back(id);
        }
        for (auto id : ids) {
            auto it = listeners_.find(id);
            if (it != listeners_.end() && it->second.onEvent) {
                auto call = it->second.onEvent;
                call(value);
            }
        }
    }

    void close() {
        if (closed_) {
            return;
        }
        closed_ = true;
        onFirstListener = {};
        onNoListener = {};
        auto listeners = std::exchange(listeners_, {});
        for (auto& [_, l] : listeners) {
            if (l.onDone) {
                l.onDone();
            }
        }
    }

    bool isClosed() const { return closed_; }
    std::size_t listenerCount() const { return listeners_.size(); }

private:
    struct Listener {
        std::function<void(const T&)> onEvent;
        std::function<void()> onDone;
    };

    void remove(quint64 id) {
        if (listeners_.erase(id) == 0 || !listeners_.empty() || closed_) {
            return;
        }
        if (onNoListener) {
            auto last = onNoListener;
            last();
        }
    }

    std::map<quint64, Listener> listeners_;
    quint64 nextId_ = 0;
    bool closed_ = false;
};

} // namespace zuvo::desktop
