#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_core/src/result.h"

#include <QString>
#include <optional>

namespace zuvo::feature::parts {

// A change to a shop state's one-shot word, its `notice` and its `actionFailure`: `clear` drops
// both (an action starts, or both were shown); else each one given replaces the state's.
struct NoticeChange {
    std::optional<QString> notice{};
    core::FailurePtr failure{};
    bool clear = false;

    static NoticeChange cleared() { return {.clear = true}; }

    // `done` when the write went through, else its failure.
    template <class T> static NoticeChange after(const core::Result<T>& result, QString done) {
        if (result.isOk()) {
            return {.notice = std::move(done)};
        }
        return {.failure = result.failure()};
    }

    template <class State> void applyTo(State& next) const {
        if (clear) {
            next.notice.reset();
            next.actionFailure = nullptr;
            return;
        }
        if (notice) {
            next.notice = notice;
        }
        if (failure) {
            next.actionFailure = failure;
        }
    }
};

// Whether `state` still has a notice or an action's failure to show.
template <class State> bool hasNotice(const State& state) {
    return state.notice || state.actionFailure;
}

} // namespace zuvo::feature::parts
