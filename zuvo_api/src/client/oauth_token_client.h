#pragma once

#include "zuvo_api/src/client/http_client.h"
#include "zuvo_api/src/client/token_store.h"
#include "zuvo_api/src/client/zuvo_api_client.h"
#include "zuvo_core/src/result.h"

#include <exception>
#include <memory>

namespace zuvo::api {

// Talks to the OAuth token endpoint ("/oauth/token" at the service's origin): the one-time-code
// grant at sign-in and the refresh-token grant. OAuth error bodies become Persian failures.
class OAuthTokenClient {
public:
    // `http` is the token client's own HTTP client (no interceptors).
    OAuthTokenClient(std::shared_ptr<HttpClient> http, QString clientId);

    // The bare token HTTP client: same base URL, time-outs and pinning as the shared client,
    // "Accept: application/json", no interceptors.
    static std::shared_ptr<HttpClient> createHttpClient(QUrl baseUrl, CertificatePinning pinning,
                                                        Timeouts timeouts = {});

    QCoro::Task<core::Result<TokenPair>> exchangeOtp(QString appVersion, QString code,
                                                     QString deviceUid, QString mobile,
                                                     QString platform);
    QCoro::Task<core::Result<TokenPair>> refresh(QString refreshToken);

    // The refresh for the auth interceptor: the pair, a refusal (OAuth error body, 400, 401) or
    // an unreachable endpoint (anything else).
    QCoro::Task<RefreshOutcome> refreshOutcome(QString refreshToken);
    // A refresh function over this client (the client must outlive it).
    RefreshFunction refreshFunction();

    // The token endpoint: the base URL resolved against "/oauth/token".
    QString url() const;
    const QString& clientId() const { return clientId_; }

    // The guard's error handler: OAuth error bodies first, then the error mapper.
    static core::FailurePtr mapFailure(std::exception_ptr error);
    static RefreshOutcome::Kind classifyRefreshError(std::exception_ptr error);

    // "کد وارد شده درست نیست" on the field "code" (one shared instance).
    static const core::FailurePtr& invalidGrantFailure();

private:
    QCoro::Task<TokenPair> post(QByteArray body);

    std::shared_ptr<HttpClient> http_;
    QString clientId_;
};

} // namespace zuvo::api
