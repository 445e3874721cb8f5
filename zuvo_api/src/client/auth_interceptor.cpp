/*
 * Puts the bearer token on outgoing requests and deals with their 401 answers. onRequest records
 * the store generation a token was read under; onError compares it with the current one, then
 * replays with a newer token, joins a running refresh or starts one. Waiting requests share one
 * Refresh object, which runRefresh fills in, marks done and announces through its latch. Writes
 * and clears name the generation they belong to, so that a late answer does not disturb a newer
 * session.
 */
#include "zuvo_api/src/client/auth_interceptor.h"

#include "zuvo_core/src/detached.h"

#include <QObject>
#include <limits>
#include <qcoro/qcorosignal.h>

namespace zuvo::api {

namespace {

// The store generation a request's bearer token was read under.
constexpr auto generationKey = "zuvo.tokenGeneration";

// Exists for its signal alone, which coroutines await. An emitted signal is not remembered, so a
// waiter has to check Refresh::done first.
class Latch : public QObject {
    Q_OBJECT
signals:
    void opened();
};

// Tells full http and https URLs, in either letter case, from relative paths: "/v1/wallet" gives
// false.
bool isAbsolute(const QString& path) {
    return path.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
           path.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
}

} // namespace

// One refresh, shared by every request that waits for it.
struct AuthInterceptor::Refresh {
    explicit Refresh(quint64 g) : generation(g) {}
    // The session this refresh serves; a request from another generation does not join it.
    quint64 generation;
    bool done = false;
    // Meaningful once done is true.
    RefreshOutcome outcome;
    // The refusal cleared the tokens of this session.
    bool sessionEnded = false;
    Latch latch;
};

AuthInterceptor::AuthInterceptor(std::shared_ptr<TokenStore> store, RefreshFunction refresh,
                                 ReplayFunction replay, SessionExpiredCallback sessionExpired,
                                 QUrl apiOrigin)
    : store_(std::move(store)), refresh_(std::move(refresh)), replay_(std::move(replay)),
      sessionExpired_(std::move(sessionExpired)), origin_(std::move(apiOrigin)),
      inFlight_(std::make_shared<std::shared_ptr<Refresh>>()) {}

QVariantList AuthInterceptor::bearerRequirement() {
    QVariantMap requirement;
    requirement.insert(QStringLiteral("type"), QStringLiteral("http"));
    requirement.insert(QStringLiteral("scheme"), QStringLiteral("bearer"));
    requirement.insert(QStringLiteral("name"), QStringLiteral("bearerAuth"));
    return {requirement};
}

bool AuthInterceptor::requiresAuth(const RequestOptions& options) {
    const QVariantList secure =
        options.extras.value(QLatin1String(RequestOptions::secureKey)).toList();
    for (const QVariant& item : secure) {
        if (item.typeId() != QMetaType::QVariantMap) {
            continue;
        }
        const QVariantMap map = item.toMap();
        if (map.value(QStringLiteral("name")).toString() == QLatin1String("bearerAuth") ||
            map.value(QStringLiteral("scheme")).toString() == QLatin1String("bearer")) {
            return true;
        }
    }
    return false;
}

RequestOptionsPtr AuthInterceptor::secured() {
    auto options = std::make_shared<RequestOptions>();
    options->extras.insert(QLatin1String(RequestOptions::secureKey), bearerRequirement());
    return options;
}

// A relative path counts as the API itself; a full URL must share the API's origin, or onRequest
// leaves it without a token.
bool AuthInterceptor::goesToOrigin(const RequestOptions& options) const {
    if (!isAbsolute(options.path)) {
        return true;
    }
    return HttpClient::sameOrigin(QUrl(options.path), origin_);
}

QCoro::Task<Step> AuthInterceptor::onRequest(RequestOptionsPtr options) {
    if (!requiresAuth(*options) || !goesToOrigin(*options)) {
        co_return Step::next();
    }
    // Read before the token: if the session changes during the await, the older generation is
    // recorded, and onError then leaves a 401 alone instead of acting on the new session.
    const quint64 generation = store_->generation();
    const std::optional<QString> token = co_await store_->readAccessToken();
    if (token) {
        options->setHeader("Authorization", "Bearer " + token->toUtf8());
        options->extras.insert(QLatin1String(generationKey), generation);
    } else {
        // The options may carry a header and a generation from an earlier pass. Both have to go,
        // because onError takes their absence to mean that no token was sent.
        options->removeHeader("Authorization");
        options->extras.remove(QLatin1String(generationKey));
    }
    co_return Step::next();
}

// Sends the request once more with the given token. The flag is set first so that onError passes
// on a further 401, which keeps one request from going round in refreshes.
QCoro::Task<Step> AuthInterceptor::replayWith(RequestOptionsPtr options, QString accessToken) {
    options->setReplayedAfterRefresh(true);
    options->setHeader("Authorization", "Bearer " + accessToken.toUtf8());
    auto replaying = replayed(replay_, options);
    Step step = co_await std::move(replaying);
    // Refused again with the token just renewed: the session is over. The first request to
    // learn it under that token ends it; the others find it ended.
    const std::optional<TransportError>& error = step.error();
    const QVariant sentUnder = options->extras.value(QLatin1String(generationKey));
    if (error && error->kind() == TransportErrorKind::badResponse && error->status() == 401 &&
        options->hasHeader("Authorization") && sentUnder.isValid()) {
        if (co_await store_->clearIfGeneration(sentUnder.toULongLong())) {
            sessionExpired_();
        }
    }
    co_return step;
}

// Static, with its shared pointers taken by value, so it does not depend on the interceptor
// outliving it. Failures of the refresh call or the store become outcomes, so the steps that
// release the waiters are still reached.
QCoro::Task<> AuthInterceptor::runRefresh(std::shared_ptr<TokenStore> store, RefreshFunction fn,
                                          std::shared_ptr<std::shared_ptr<Refresh>> slot,
                                          std::shared_ptr<Refresh> refresh, QString refreshToken) {
    RefreshOutcome outcome = RefreshOutcome::unreachable();
    try {
        auto call = fn(std::move(refreshToken));
        outcome = co_await std::move(call);
    } catch (const TransportError& e) {
        // Not a refusal by the token endpoint: the tokens stay.
        outcome = RefreshOutcome::unreachable(e);
    } catch (...) {
        outcome = RefreshOutcome::unreachable();
    }
    // A renewal without a token pair is unusable; changing it here also keeps the dereference of
    // the pair below valid.
    if (outcome.kind == RefreshOutcome::Kind::renewed && !outcome.pair) {
        outcome = RefreshOutcome::unreachable();
    }
    try {
        if (outcome.kind == RefreshOutcome::Kind::renewed) {
            const bool written = co_await store->writeIfGeneration(
                refresh->generation, outcome.pair->accessToken, outcome.pair->refreshToken);
            // The store declined the pair, so no waiter may replay with it.
            if (!written) {
                outcome = RefreshOutcome::unreachable();
            }
        } else if (outcome.kind == RefreshOutcome::Kind::refused) {
            // Records whether this refusal is what cleared the tokens; onError reads it to decide
            // whether to report the end of the session.
            refresh->sessionEnded = co_await store->clearIfGeneration(refresh->generation);
        }
    } catch (...) {
        // If the store throws while clearing, sessionEnded stays false and the session is not
        // reported as over.
        outcome = RefreshOutcome::unreachable();
    }
    refresh->outcome = outcome;
    refresh->done = true;
    // The slot may already hold a refresh for a newer generation, and that one must stay.
    if (*slot == refresh) {
        slot->reset();
    }
    // Comes last: waiters may resume inside this emit, and by then the outcome, done and the slot
    // must be settled.
    emit refresh->latch.opened();
}

// Recovers from the first 401 of a protected request and passes other errors on. The session can
// change during any await, so the generation is compared again after each store read, and after
// the refresh before a replay or a failure is handed out.
QCoro::Task<Step> AuthInterceptor::onError(RequestOptionsPtr options, TransportError error) {
    if (error.kind() != TransportErrorKind::badResponse || error.status() != 401 ||
        !requiresAuth(*options) || options->replayedAfterRefresh()) {
        co_return Step::next();
    }
    // A request sent without a token: its 401 goes to its caller, nothing else happens.
    const std::optional<QByteArray> sent = options->header("Authorization");
    const QVariant sentUnder = options->extras.value(QLatin1String(generationKey));
    if (!sent || !sentUnder.isValid()) {
        co_return Step::next();
    }
    const quint64 generation = sentUnder.toULongLong();
    // Signed out or signed in anew since it was sent: not this session's business any more.
    auto sessionChanged = [&] { return store_->generation() != generation; };
    if (sessionChanged()) {
        co_return Step::next();
    }

    const std::optional<QString> stored = co_await store_->readAccessToken();
    if (sessionChanged()) {
        co_return Step::next();
    }
    // Say two requests went out with token A. The first 401 gets it renewed to B; the second then
    // finds B stored, sees that it sent A, and replays without another refresh.
    if (stored && *sent != "Bearer " + stored->toUtf8()) {
        // Another request renewed the token meanwhile.
        co_return co_await replayWith(options, *stored);
    }

    const std::optional<QString> refreshToken = co_await store_->readRefreshToken();
    if (sessionChanged()) {
        co_return Step::next();
    }
    // Nothing can be renewed without a refresh token. Only a request whose clear succeeds reports
    // the expiry.
    if (!refreshToken) {
        if (co_await store_->clearIfGeneration(generation)) {
            sessionExpired_();
        }
        co_return Step::next();
    }

    // Join the refresh in flight or start one; no suspension between the check and the start.
    std::shared_ptr<Refresh> refresh = *inFlight_;
    // A refresh left from another generation is replaced in the slot, not joined.
    if (!refresh || refresh->generation != generation) {
        refresh = std::make_shared<Refresh>(generation);
        *inFlight_ = refresh;
        core::runDetached(runRefresh(store_, refresh_, inFlight_, refresh, *refreshToken),
                          "token refresh");
    }
    // A refresh that ended without suspending has already opened its latch, and waiting for it now
    // would never finish. The local pointer keeps the latch alive during the wait, even after the
    // slot is reset.
    if (!refresh->done) {
        co_await qCoro(&refresh->latch, &Latch::opened);
    }

    switch (refresh->outcome.kind) {
    case RefreshOutcome::Kind::renewed:
        if (sessionChanged()) {
            co_return Step::next();
        }
        co_return co_await replayWith(options, refresh->outcome.pair->accessToken);
    case RefreshOutcome::Kind::refused:
        if (refresh->sessionEnded) {
            sessionExpired_();
        }
        co_return Step::next();
    case RefreshOutcome::Kind::unreachable: {
        if (sessionChanged()) {
            co_return Step::next();
        }
        // The session did not end: the caller learns why the token could not be renewed
        // (no connection, the service unavailable, ...), and the next request tries again.
        // Retrying this one would only refresh again at once.
        TransportError cause = refresh->outcome.error.value_or(
            TransportError(TransportErrorKind::unknown, QStringLiteral("token refresh failed")));
        // The error came from the refresh, but the caller should see its own request on it.
        cause.setRequest(options);
        // The highest possible attempt count makes a retry limit count as reached.
        options->setRetryAttempt(std::numeric_limits<int>::max());
        co_return Step::next(std::move(cause));
    }
    }
    // The cases above all return; this covers a kind that is not among them.
    co_return Step::next();
}

} // namespace zuvo::api

#include "auth_interceptor.moc"
