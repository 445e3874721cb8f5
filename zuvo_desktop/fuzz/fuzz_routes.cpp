// Arbitrary text as a location of the desktop router: the parser, the route table's match and
// the route's own redirect, and the same text through the site's deep-link resolver.

#include "zuvo_core/src/routes.h"
#include "zuvo_desktop/src/router/location.h"
#include "zuvo_desktop/src/router/route_table.h"

#include <cstdint>
#include <cstdlib>

using namespace zuvo;
using namespace zuvo::desktop;

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void route(const QString& text) {
    const Location location = Location::parse(text);
    const auto match = matchRoute(location);
    if (!match) {
        return;
    }
    check(match->row != nullptr);
    // A matched location matches the same row again once written out.
    const auto again = matchRoute(Location::parse(location.text));
    check(again && again->row == match->row && again->params == match->params);
    (void)routeRedirect(*match);
    (void)wholeNumber(match->params.value(QStringLiteral("id")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    route(text);
    static const core::ZuvoDeepLink links(QStringLiteral("zuvo.example"));
    if (const auto location = links.resolve(text)) {
        route(*location);
    }
    return 0;
}
