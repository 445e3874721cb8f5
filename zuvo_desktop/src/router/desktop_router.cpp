/*
 * Keeps the stack of open pages and mirrors it into two navigator models, one for the full window
 * and one for the pages inside the shell. Navigation calls go through `navigate`, which resolves
 * the location under the redirect rule, then `show`, which works out the next stack, then
 * `setStack`, which retires dropped entries, updates the models and emits the signals. `pop` goes
 * to `setStack` directly. A session change runs `refresh`, which applies the rule again to the
 * page on top.
 */
#include "zuvo_desktop/src/router/desktop_router.h"

#include "zuvo_desktop/src/session/session_controller.h"
#include "zuvo_ui/src/page_host.h"

#include <QDesktopServices>

namespace zuvo::desktop {

namespace {

const QUrl shellPageUrl(QStringLiteral("qrc:/qt/qml/Zuvo/Desktop/ShellPage.qml"));
const QUrl errorPageUrl(QStringLiteral("qrc:/qt/qml/Zuvo/Desktop/RouteErrorPage.qml"));

} // namespace

// Delegates with an empty rule so that the other constructor does not navigate yet: the session,
// `ref_` and the observers are not set at that point.
DesktopRouter::DesktopRouter(std::optional<QString> initial,
                             std::shared_ptr<SessionController> session,
                             std::optional<state::Ref> ref, Observers observers, QObject* parent)
    : DesktopRouter(initial.value_or(QStringLiteral("/dashboard")), RedirectRule(), parent) {
    session_ = std::move(session);
    ref_ = std::move(ref);
    observers_ = std::move(observers);
    // A shown page is a push over the page it covers, a replacement of the page it takes the
    // place of, or the page a pop uncovers: each reports the new top with the old one.
    for (const auto& observer : observers_) {
        connect(this, &DesktopRouter::pageShown, observer.get(), &ui::TelemetryObserver::pushed);
    }
    if (session_) {
        // The raw pointer in the rule stays valid because `session_` shares ownership of the
        // controller.
        rule_ = [s = session_.get()](const Location& l) { return sessionRedirect(*s, l); };
        connect(session_.get(), &SessionController::changed, this, &DesktopRouter::refresh);
    }
    // Comes last, so the first page is already subject to the session rule and reported to the
    // observers.
    navigate(initial.value_or(QStringLiteral("/dashboard")), std::nullopt, Mode::go);
}

DesktopRouter::DesktopRouter(QString initial, RedirectRule rule, QObject* parent)
    : Navigation(parent), rule_(std::move(rule)),
      launcher_([](const QUrl& url) { QDesktopServices::openUrl(url); }),
      root_(new NavigatorModel(QStringLiteral("root"), this)),
      shell_(new NavigatorModel(QStringLiteral("shell"), this)),
      shellEntry_(new RouteEntry(RouteEntry::Kind::shell, nullptr, QStringLiteral("shell"),
                                 shellPageUrl, this)) {
    // Given no rule, the stack stays empty until the first navigation.
    if (rule_) {
        navigate(initial, std::nullopt, Mode::go);
    }
}

DesktopRouter::~DesktopRouter() = default;

void DesktopRouter::setContainer(state::ProviderContainer* container) {
    if (container == container_) {
        return;
    }
    container_ = container;
    // Rebuilds the actions of the open pages for the new container. Error entries have none and
    // are passed over.
    for (RouteEntry* e : stack_) {
        if (e->kind() == RouteEntry::Kind::route) {
            // The old object is deleted after the new one is set, so the entry does not point at a
            // deleted object in between.
            QObject* before = e->actions();
            makeActions(*e);
            delete before;
        }
    }
}

void DesktopRouter::makeActions(RouteEntry& entry) {
    const ui::PageType* type = entry.row() ? entry.row()->type : nullptr;
    entry.setActions(type ? type->make(entry) : nullptr);
}

QString DesktopRouter::location() const {
    return stack_.isEmpty() ? QString() : stack_.last()->location();
}

void DesktopRouter::go(const QString& location) {
    navigate(location, std::nullopt, Mode::go);
}

void DesktopRouter::go(const QString& location, std::optional<domain::PaymentHandoff> extra) {
    navigate(location, std::move(extra), Mode::go);
}

void DesktopRouter::push(const QString& location, std::optional<domain::PaymentHandoff> extra) {
    navigate(location, std::move(extra), Mode::push);
}

void DesktopRouter::replace(const QString& location, std::optional<domain::PaymentHandoff> extra) {
    navigate(location, std::move(extra), Mode::replace);
}

bool DesktopRouter::canPop() const {
    return stack_.size() > 1;
}

void DesktopRouter::pop() {
    if (canPop()) {
        QList<RouteEntry*> next = stack_;
        next.removeLast();
        setStack(std::move(next));
    }
}

// With pages [A, B] this uncovers A and ignores `fallback`; with A alone it goes to `fallback`.
void DesktopRouter::backTo(const QString& fallback) {
    if (canPop()) {
        pop();
    } else {
        go(fallback);
    }
}

// Every entry learns the new sign-in state, but only the top one is resolved again. If the rule
// now leads elsewhere, the target replaces the whole stack.
void DesktopRouter::refresh() {
    const bool in = signedIn();
    for (RouteEntry* e : stack_) {
        e->setSignedIn(in);
    }
    RouteEntry* current = top();
    if (!current || current->kind() != RouteEntry::Kind::route) {
        return;
    }
    const Resolution resolved = resolveLocation(current->location(), rule_);
    if (resolved.match && resolved.match->pageKey == current->pageKey() &&
        resolved.location.text == current->location()) {
        return;
    }
    show(resolved, std::nullopt, Mode::go);
}

// A link that `isOpenableLink` rejects is dropped without a report to the caller.
void DesktopRouter::openExternal(const QString& link, core::LinkSchemes also) {
    if (core::isOpenableLink(link, also)) {
        launcher_(QUrl(link));
    }
}

bool DesktopRouter::signedIn() const {
    return session_ && session_->isSignedIn();
}

void DesktopRouter::navigate(const QString& location, std::optional<domain::PaymentHandoff> extra,
                             Mode mode) {
    show(resolveLocation(location, rule_), std::move(extra), mode);
}

// From [A, B], showing C gives [C] for `go`, [A, B, C] for `push` and [A, C] for `replace`. An
// unmatched location replaces the stack with an error page.
void DesktopRouter::show(const Resolution& resolved, std::optional<domain::PaymentHandoff> extra,
                         Mode mode) {
    if (!resolved.match) {
        setStack({makeEntry(resolved)});
        return;
    }
    const RouteMatch& match = *resolved.match;
    // A page kept in place changes its location before the stack is set.
    const QString previousLocation = location();
    QList<RouteEntry*> next = stack_;
    // The error page never stays below another page.
    if (!next.isEmpty() && next.first()->kind() == RouteEntry::Kind::error) {
        next.clear();
    }
    RouteEntry* reuse = nullptr;
    if (mode == Mode::go) {
        // `go` keeps an entry only if it stands alone with the same page key; the page object then
        // survives and just its location and handoff change.
        if (next.size() == 1 && next.first()->pageKey() == match.pageKey) {
            reuse = next.first();
        }
        next.clear();
    } else if (mode == Mode::replace && !next.isEmpty()) {
        if (next.last()->pageKey() == match.pageKey) {
            reuse = next.last();
        }
        next.removeLast();
    }
    // A shell page cannot stand above a full-window page.
    if (match.row->navigator == Navigator::shell && !next.isEmpty() &&
        next.last()->navigator() == Navigator::root) {
        next.clear();
    }
    RouteEntry* entry = reuse;
    if (entry) {
        entry->setLocation(resolved.location);
        entry->setHandoff(std::move(extra));
    } else {
        entry = makeEntry(resolved);
        entry->setHandoff(std::move(extra));
    }
    next.append(entry);
    setStack(std::move(next), previousLocation);
}

RouteEntry* DesktopRouter::makeEntry(const Resolution& resolved) {
    RouteEntry* entry = nullptr;
    if (!resolved.match) {
        entry =
            new RouteEntry(RouteEntry::Kind::error, nullptr,
                           QStringLiteral("error ") + resolved.location.text, errorPageUrl, this);
    } else {
        const RouteRow* row = resolved.match->row;
        entry = new RouteEntry(RouteEntry::Kind::route, row, resolved.match->pageKey,
                               QUrl(row->page), this);
        entry->setParams(resolved.match->params);
    }
    entry->setLocation(resolved.location);
    entry->setSignedIn(signedIn());
    if (resolved.match) {
        // Runs after the parameters, location and sign-in state are set, since `make` receives the
        // entry.
        makeActions(*entry);
    }
    return entry;
}

void DesktopRouter::setStack(QList<RouteEntry*> next, std::optional<QString> previous) {
    RouteEntry* previousTop = top();
    // `show` passes the old location because a kept entry already carries the new one; without it
    // the comparison below would find no change.
    const QString previousLocation = previous.value_or(location());
    for (RouteEntry* e : stack_) {
        if (!next.contains(e)) {
            e->retire();
        }
    }
    stack_ = std::move(next);

    QList<RouteEntry*> shellPages;
    QList<RouteEntry*> rootPages;
    // Shell pages count only up to the first full-window page. [s1, s2, r1] gives the shell [s1,
    // s2] and the root [shell entry, r1].
    for (RouteEntry* e : stack_) {
        if (e->kind() == RouteEntry::Kind::route && e->navigator() == Navigator::shell &&
            rootPages.isEmpty()) {
            shellPages.append(e);
        } else {
            rootPages.append(e);
        }
    }
    if (!shellPages.isEmpty()) {
        // Filled before the root model brings in the shell entry, so the shell has its pages by
        // then.
        shell_->setEntries(shellPages);
        rootPages.prepend(shellEntry_);
    } else {
        // The leaving shell page keeps showing what it had.
        shell_->forget();
    }
    root_->setEntries(rootPages);

    if (location() != previousLocation) {
        emit locationChanged();
    }
    RouteEntry* currentTop = top();
    // A page kept in place is still the same entry, so it emits `locationChanged` but not
    // `pageShown`.
    if (currentTop != previousTop) {
        // `previousTop` may have been retired above and is still read here, so `retire` must not
        // destroy an entry at once.
        emit pageShown(currentTop ? currentTop->pattern() : QString(),
                       previousTop ? previousTop->pattern() : QString());
        if (auto* page =
                currentTop ? qobject_cast<ui::PageObject*>(currentTop->actions()) : nullptr) {
            emit page->shown();
        }
    }
}

} // namespace zuvo::desktop
