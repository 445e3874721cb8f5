#pragma once

#include "zuvo_api/src/client/http_client.h"
#include "zuvo_api/src/client/token_store.h"

#include <QSslConfiguration>
#include <QStringList>
#include <functional>
#include <memory>

namespace zuvo::api {

// The certificates the client trusts, each the full text of one PEM certificate.
struct CertificatePinning {
    QStringList pins;

    bool isEnabled() const { return !pins.isEmpty(); }
    // TLS settings that trust exactly the pinned certificates: no system roots, peer and host
    // name verified. Throws std::invalid_argument when a pin is not a PEM certificate.
    QSslConfiguration buildContext() const;
    // Installs the pinned trust on the client; does nothing without pins.
    void applyTo(HttpClient& client) const;
};

// What a token refresh came to. A refusal (the token endpoint said no: an OAuth error body, a
// 400 or a 401) ends the session; an unreachable endpoint (no connection, time-outs, 5xx)
// keeps the stored tokens.
struct RefreshOutcome {
    enum class Kind { renewed, refused, unreachable };
    Kind kind = Kind::unreachable;
    std::optional<TokenPair> pair;
    // Unreachable: the token endpoint's own failure, when there is one. The requests that
    // waited for the refresh fail with it, not with their 401.
    std::optional<TransportError> error;

    static RefreshOutcome renewed(TokenPair pair) {
        return {Kind::renewed, std::move(pair), std::nullopt};
    }
    static RefreshOutcome refused() { return {Kind::refused, std::nullopt, std::nullopt}; }
    static RefreshOutcome unreachable(std::optional<TransportError> error = std::nullopt) {
        return {Kind::unreachable, std::nullopt, std::move(error)};
    }
};

// From a refresh token to the outcome of refreshing it.
using RefreshFunction = std::function<QCoro::Task<RefreshOutcome>(QString refreshToken)>;
using SessionExpiredCallback = std::function<void()>;

class ZuvoApiClient {
public:
    // Connect 15 s, send 30 s, receive 30 s; "Accept: application/json, application/problem+json".
    static BaseOptions baseOptions(QUrl baseUrl, Timeouts timeouts = {});

    // The shared client: pinning, then the idempotency, auth and retry interceptors in this
    // order (the host appends its connectivity probe).
    static std::shared_ptr<HttpClient> create(QUrl baseUrl, SessionExpiredCallback sessionExpired,
                                              CertificatePinning pinning, RefreshFunction refresh,
                                              std::shared_ptr<TokenStore> tokenStore,
                                              Timeouts timeouts = {});
};

} // namespace zuvo::api
