/*
 * Page navigation built on the host: a banner link goes outside only when the host finds no in-app
 * location for it.
 */
#include "zuvo_ui/src/page_host.h"

namespace zuvo::ui {

PageObject::PageObject(PageHost& host) : QObject(host.owner()), host_(host) {}

void PageObject::signInPage() {
    go(QStringLiteral("/auth/phone"));
}

void PageObject::openBanner(const QString& link) {
    if (const std::optional<QString> path = host_.siteLocation(link)) {
        go(*path);
        return;
    }
    openExternal(link);
}

} // namespace zuvo::ui
