#pragma once

#include <QString>
#include <QUrl>

namespace zuvo::core {

// Schemes beyond https and http that a caller may allow.
struct LinkSchemes {
    bool mailto = false;
    bool tel = false;
};

// Whether an outside link may be handed to the system to open: only "https" and "http" links
// with a host, plus "mailto" and "tel" links when allowed. Anything else counts as no link.
bool isOpenableLink(const QUrl& link, LinkSchemes allowed = {});
bool isOpenableLink(const QString& link, LinkSchemes allowed = {});

} // namespace zuvo::core
