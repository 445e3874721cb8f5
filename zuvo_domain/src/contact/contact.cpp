/*
 * Both links pass their stored text through outsideLink, so a non-http(s) text gives none.
 */
#include "zuvo_domain/src/contact/contact.h"

#include "zuvo_domain/src/links.h"

namespace zuvo::domain {

std::optional<QUrl> SocialLink::link() const {
    return outsideLink(url);
}

std::optional<QUrl> ContactDetails::mapLink() const {
    return outsideLink(mapUrl);
}

} // namespace zuvo::domain
