#pragma once

#include "zuvo_data/src/quizzes/quiz_repository.h"
#include "zuvo_state/src/container.h"

#include <QDateTime>
#include <functional>
#include <memory>

namespace zuvo::feature::learn {

// None = quizzes are not available on this device.
inline const auto quizRepositoryProvider =
    state::Provider<std::shared_ptr<data::QuizRepository>>::withDefault("quizRepositoryProvider");
// The clock of the quiz papers; none = the local time.
inline const auto quizClockProvider =
    state::Provider<std::function<QDateTime()>>::withDefault("quizClockProvider");

} // namespace zuvo::feature::learn
