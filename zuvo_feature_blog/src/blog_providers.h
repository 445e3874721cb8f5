#pragma once

#include "zuvo_data/src/blog/blog_repository.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::blog {

inline const auto blogRepositoryProvider =
    state::Provider<std::shared_ptr<data::BlogRepository>>::port("blogRepositoryProvider");
// The labels of post categories; empty until the service's table is bound.
inline const auto blogLabelsProvider =
    state::Provider<domain::EnumLabels>::withDefault("blogLabelsProvider");

} // namespace zuvo::feature::blog
