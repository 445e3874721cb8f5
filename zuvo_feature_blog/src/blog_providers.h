#pragma once

#include "zuvo_core/src/routes.h"
#include "zuvo_data/src/blog/blog_repository.h"
#include "zuvo_domain/src/blog/blog.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_state/src/container.h"

#include <memory>

namespace zuvo::feature::blog {

inline const auto blogRepositoryProvider =
    state::Provider<std::shared_ptr<data::BlogRepository>>::port(
        "blogRepositoryProvider", "override blogRepositoryProvider in the app composition root");
// The labels of post kinds (group "post_type"); empty until the service's table is bound.
inline const auto blogLabelsProvider =
    state::Provider<domain::EnumLabels>::withDefault("blogLabelsProvider");

// Where a copied post link points: the public site.
inline const auto siteLinksProvider =
    state::Provider<core::ZuvoDeepLink>::withDefault("blogSiteLinksProvider");

} // namespace zuvo::feature::blog
