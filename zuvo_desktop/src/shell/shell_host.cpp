/*
 * Turns the router's location and the shared providers into the one state the chrome shows, and
 * the chrome's clicks into navigation or sign-out. Each new location makes `follow` subscribe to
 * the provider entry keyed by it; what arrives goes through `setState`, which signals just real
 * differences. Actions arrive from the views as plain integers, so they are range-checked before
 * they become enum values. `ShellTable` stands apart from this flow: it fills its two lists once,
 * when constructed, and its text functions depend on their arguments alone.
 */
#include "zuvo_desktop/src/shell/shell_host.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_desktop/src/providers/account_providers.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_desktop/src/providers/snack_area.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_desktop/src/router/location.h"
#include "zuvo_desktop/src/router/route_meta.h"
#include "zuvo_desktop/src/shell/shell_feeds.h"
#include "zuvo_feature_orders/src/payment_controller.h"
#include "zuvo_feature_orders/src/payment_providers.h"
#include "zuvo_feature_profile/src/profile_providers.h"

#include <QVariantMap>

namespace zuvo::desktop {

namespace profile = feature::profile;
namespace orders = feature::orders;

namespace {

// The payment page follows its payment: a top-up belongs to the wallet, and the second line
// says how the payment ended.
void followPayment(state::Ref& ref, const QString& location, DesktopShellState& s) {
    // A location with the segments checkout, pay and 42 passes, and 42 becomes the key of the
    // payment to follow. Anything else leaves the state as the route's meta filled it.
    const std::optional<QStringList> segments = Location::parse(location).segments;
    if (!segments || segments->size() != 3 || segments->at(0) != QLatin1String("checkout") ||
        segments->at(1) != QLatin1String("pay")) {
        return;
    }
    // Watched rather than read, so a payment that changes phase while its page is open rebuilds
    // the chrome's state.
    const orders::PaymentScreenState& payment =
        ref.watch(orders::paymentProvider(segments->at(2)))->state();
    if (payment.isTopup) {
        s.destination = ZuvoShellDestination::wallet;
    }
    // A phase without a case of its own keeps the subtitle that came from the route.
    switch (payment.phase) {
    case orders::PaymentPhase::paid:
        s.subtitle =
            payment.isTopup ? QStringLiteral("کیف پول شارژ شد") : QStringLiteral("پرداخت تأیید شد");
        break;
    case orders::PaymentPhase::failed:
        s.subtitle = QStringLiteral("پرداخت انجام نشد");
        break;
    case orders::PaymentPhase::unfinished:
        s.subtitle = QStringLiteral("وضعیت پرداخت هنوز روشن نیست");
        break;
    default:
        break;
    }
}

} // namespace

// A count of 0 is still a count and is written before the subtitle; an unset count is what leaves
// the subtitle alone.
QString DesktopShellState::subtitleLine() const {
    if (!pageCount) {
        return subtitle;
    }
    return core::Fa::number(*pageCount) + QLatin1Char(' ') + subtitle;
}

const state::Family<DesktopShellState, QString> desktopShellStateProvider{
    "desktopShellStateProvider", [](state::Ref& ref, const QString& location) {
        const DesktopRouteMeta meta = DesktopRouteMeta::forLocation(location);
        DesktopShellState s;
        s.destination = meta.destination;
        s.title = meta.title;
        s.subtitle = meta.subtitle;
        // Has to follow the three assignments from the meta, because it overwrites the destination
        // and the subtitle.
        followPayment(ref, location, s);
        s.cartCount = ref.watch(shellCartCountProvider);
        const std::optional<domain::UserProfile> user = ref.watch(profile::profileUserProvider);
        // The whole location is compared, so a longer one such as "/courses/7" gets no count. The
        // course total is watched on its own page alone and does not rebuild the state elsewhere.
        if (location == QLatin1String("/cart")) {
            s.pageCount = s.cartCount;
        } else if (location == QLatin1String("/courses")) {
            s.pageCount = ref.watch(shellCourseTotalProvider);
        }
        // For a guest the streak and the unread mark are not even watched; they keep their
        // defaults.
        if (user) {
            const std::optional<int> streak = ref.watch(shellStreakDaysProvider);
            // Keeps the rule that a set streak is at least 1: a streak of 0 stays unset, and the
            // views read it as 0 for none.
            if (streak && *streak >= 1) {
                s.streakDays = streak;
            }
            s.hasUnread = ref.watch(shellHasUnreadProvider);
        }
        s.offline = ref.watch(connectivityProvider)->offline();
        if (user) {
            // A user without a name gets an empty string, not an unset value: `signedIn` tests
            // whether `userName` is set, so leaving it unset would show a signed-in user as a
            // guest.
            s.userName = user->name.value_or(QString());
            s.tierLabel = ref.watch(profile::profileLabelsProvider)
                              .label(QStringLiteral("user_tier"), user->tier)
                              .value_or(QStringLiteral("هنرجو"));
        }
        return s;
    }};

// The direct call to `follow` covers the location the router already has; the signal brings the
// later ones.
DesktopShellHost::DesktopShellHost(state::ProviderContainer& container, DesktopRouter& router,
                                   QObject* parent)
    : QObject(parent), container_(container), router_(&router) {
    connect(&router, &Navigation::locationChanged, this, &DesktopShellHost::follow);
    follow();
}

void DesktopShellHost::follow() {
    if (!router_) {
        return;
    }
    const QString location = router_->location();
    // `location_` starts empty, so `following_` tells the first run from a repeat. Without it, an
    // empty first location would count as already followed and nothing would be subscribed.
    if (following_ && location == location_) {
        return;
    }
    location_ = location;
    following_ = true;
    // The previous location's state goes once nothing watches it.
    subscription_ = container_.listen(desktopShellStateProvider(location),
                                      [this](const DesktopShellState& s) { setState(s); });
    // Takes the present state at once instead of waiting for a change to reach the listener. If
    // the same value comes twice, `setState` drops the second.
    setState(container_.read(desktopShellStateProvider(location)));
}

void DesktopShellHost::setState(const DesktopShellState& next) {
    if (next == state_) {
        return;
    }
    // Stored before the signal, so a view that reads `state` in its handler gets the new value.
    state_ = next;
    emit stateChanged();
}

void DesktopShellHost::openDestination(int destination) {
    // Valid indexes are 0 to 9; 10 or -1 is ignored rather than cast to a value the enum lacks.
    if (router_ && destination >= 0 && destination < ZuvoShellDestination::count) {
        router_->go(
            ZuvoShellDestination(static_cast<ZuvoShellDestination::Value>(destination)).route());
    }
}

void DesktopShellHost::search() {
    if (const auto launch = container_.read(globalSearchLauncherProvider)) {
        launch();
    }
}

void DesktopShellHost::openNotifications(const QRectF& bar) {
    // The same condition as the `notifiable` property, applied again for a call that comes
    // regardless of it.
    if (!state_.signedIn()) {
        return;
    }
    if (const auto open = container_.read(notificationsPopoverProvider)) {
        open(bar);
    }
}

void DesktopShellHost::accountAction(int action) {
    // The check relies on `editProfile` being the first enum value and `signIn` the last; an
    // action added outside those two would be ignored here.
    if (action < ZuvoShellAccountAction::editProfile || action > ZuvoShellAccountAction::signIn) {
        return;
    }
    const ZuvoShellAccountAction a(static_cast<ZuvoShellAccountAction::Value>(action));
    // Handled before the routes because sign-out has none. The task runs detached, as the calling
    // view cannot await it.
    if (a == ZuvoShellAccountAction::signOut) {
        core::runDetached(signOut(), "sign-out");
        return;
    }
    if (const auto route = a.route(); route && router_) {
        router_->go(*route);
    }
}

QCoro::Task<> DesktopShellHost::signOut() {
    // The host can be destroyed while the sign-out is awaited. What is needed afterwards is
    // therefore taken into locals first, and members are reached only after `self` is checked.
    QPointer<DesktopShellHost> self(this);
    const profile::SignOut run = container_.read(profile::signOutProvider);
    // The window's area, which outlives this shell.
    const auto area = container_.read(snackAreaProvider);
    try {
        co_await run();
    } catch (const SignOutIncomplete& e) {
        // What stayed on the machine is told; a session that ended still leaves the shell.
        if (area) {
            area->show(e.message());
        }
        // With tokens left the session has not ended, so the user stays where they are after the
        // message.
        if (e.tokensLeft()) {
            co_return;
        }
    } catch (...) {
        // Any other failure ends here without a message or a change of page.
        co_return;
    }
    // `self` is tested first because `shellShown` reads members; its true result also implies that
    // `router_` is not null.
    if (self && self->shellShown()) {
        self->router_->go(QStringLiteral("/auth/phone"));
    }
}

bool DesktopShellHost::shellShown() const {
    // The top entry must be a route and belong to the shell's navigator. Another kind of entry on
    // top, or a page of another navigator, gives false and keeps the sign-out from navigating away
    // from it.
    const RouteEntry* top = router_ ? router_->top() : nullptr;
    return top && top->kind() == RouteEntry::Kind::route && top->navigator() == Navigator::shell;
}

ShellTable::ShellTable(QObject* parent) : QObject(parent), groups_(this), accountMenu_(this) {
    QList<ShellNavGroupRow> groups;
    for (const auto g :
         {ZuvoShellNavGroup::main, ZuvoShellNavGroup::shop, ZuvoShellNavGroup::account}) {
        ShellNavGroupRow row;
        row.group = int(g);
        row.label = ZuvoShellNavGroup(g).label();
        // Going through all destinations for each group keeps their common order inside the group,
        // and the stored numbers are the indexes `destination` and `openDestination` accept.
        for (const ZuvoShellDestination d : ZuvoShellDestination::all()) {
            if (d.group() == g) {
                row.destinations.append(int(d));
            }
        }
        groups.append(row);
    }
    groups_.set(groups);
    QList<ShellAccountRow> menu;
    for (const ZuvoShellAccountAction a : ZuvoShellAccountAction::menu()) {
        ShellAccountRow row;
        row.accountAction = int(a);
        row.label = a.label();
        menu.append(row);
    }
    accountMenu_.set(menu);
}

ShellNavEntry ShellTable::destination(int index) {
    // The empty entry also has index 0, which is the dashboard's, so its empty label is what tells
    // it apart.
    if (index < 0 || index >= ZuvoShellDestination::count) {
        return {};
    }
    const ZuvoShellDestination d(static_cast<ZuvoShellDestination::Value>(index));
    ShellNavEntry entry;
    entry.index = index;
    entry.label = d.label();
    entry.icon = d.iconName().value_or(QStringLiteral("dashboard"));
    entry.group = int(d.group());
    return entry;
}

QString ShellTable::rowLabel(int destination, int count) {
    if (destination < 0 || destination >= ZuvoShellDestination::count) {
        return {};
    }
    const QString label =
        ZuvoShellDestination(static_cast<ZuvoShellDestination::Value>(destination)).label();
    // The cart phrase depends on the count alone, not on the destination, so the caller chooses
    // which row passes one. With 3, the label is followed by a Persian comma, the digit ۳ and the
    // phrase.
    if (count < 1) {
        return label;
    }
    return label + QStringLiteral("، ") + core::Fa::number(count) +
           QStringLiteral(" کالا در سبد خرید");
}

QString ShellTable::badgeText(int count) {
    return count < 100 ? core::Fa::number(count) : core::Fa::number(99) + QLatin1Char('+');
}

QString ShellTable::number(int n) {
    return core::Fa::number(n);
}

QString ShellTable::streakText(int days) {
    return core::Fa::counted(days, QStringLiteral("روز پیاپی"));
}

QString ShellTable::initial(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        return {};
    }
    // A character outside the basic plane takes two UTF-16 units, and taking one would leave half
    // a character. The size test covers a name that is just a lone high surrogate.
    const int length = trimmed.at(0).isHighSurrogate() && trimmed.size() > 1 ? 2 : 1;
    return trimmed.left(length);
}

} // namespace zuvo::desktop
