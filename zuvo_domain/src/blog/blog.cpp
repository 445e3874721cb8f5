/*
 * Passes a post's video address through the shared outsideLink helper.
 */
#include "zuvo_domain/src/blog/blog.h"

#include "zuvo_domain/src/links.h"

namespace zuvo::domain {

std::optional<QUrl> BlogPost::videoLink() const {
    return outsideLink(videoUrl);
}

} // namespace zuvo::domain
