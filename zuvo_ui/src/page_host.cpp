#include "zuvo_ui/src/page_host.h"

namespace zuvo::ui {

PageActions::PageActions(PageHost& host) : QObject(host.owner()), host_(host) {}

void PageActions::signInPage() {
    go(QStringLiteral("/auth/phone"));
}

void PageActions::openBanner(const QString& link) {
    if (const std::optional<QString> path = host_.siteLocation(link)) {
        go(*path);
        return;
    }
    openExternal(link);
}

} // namespace zuvo::ui
