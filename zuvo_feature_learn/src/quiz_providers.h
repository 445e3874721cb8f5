#pragma once

#include "zuvo_data/src/quizzes/quiz_repository.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::learn {

// None = quizzes are not available on this device.
inline const auto quizRepositoryProvider =
    state::Provider<std::shared_ptr<data::QuizRepository>>::withDefault("quizRepositoryProvider");

} // namespace zuvo::feature::learn
