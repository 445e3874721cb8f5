#pragma once

#include "zuvo_api/src/client/http_client.h"
#include "zuvo_api/src/client/token_store.h"
#include "zuvo_api/src/client/zuvo_api_client.h"

#include <QVariantList>
#include <memory>
#include <optional>

namespace zuvo::api {

// Puts "Authorization: Bearer <stored access token>" on requests marked as needing it (and only
// when they go to the API origin), and recovers once from their 401: replay with a token
// another request renewed meanwhile, or one refresh shared by the whole client and a replay;
// a refused refresh clears the tokens and declares the session expired.
class AuthInterceptor : public Interceptor {
public:
    AuthInterceptor(std::shared_ptr<TokenStore> store, RefreshFunction refresh,
                    ReplayFunction replay, SessionExpiredCallback sessionExpired, QUrl apiOrigin);

    QCoro::Task<Step> onRequest(RequestOptionsPtr options) override;
    QCoro::Task<Step> onError(RequestOptionsPtr options, TransportError error) override;

    // The "secure" list of a protected operation: [{"type": "http", "scheme": "bearer",
    // "name": "bearerAuth"}].
    static QVariantList bearerRequirement();
    // True when the "secure" list holds a map whose "name" is "bearerAuth" or whose "scheme"
    // is "bearer".
    static bool requiresAuth(const RequestOptions& options);
    // Fresh options carrying the bearer mark (method GET, no path yet).
    static RequestOptionsPtr secured();

private:
    struct Refresh;
    QCoro::Task<Step> replayWith(RequestOptionsPtr options, QString accessToken);
    static QCoro::Task<> runRefresh(std::shared_ptr<TokenStore> store, RefreshFunction fn,
                                    std::shared_ptr<std::shared_ptr<Refresh>> slot,
                                    std::shared_ptr<Refresh> refresh, QString refreshToken);
    bool goesToOrigin(const RequestOptions& options) const;

    std::shared_ptr<TokenStore> store_;
    RefreshFunction refresh_;
    ReplayFunction replay_;
    SessionExpiredCallback sessionExpired_;
    QUrl origin_;
    // The refresh in flight (empty at rest), shared with the refresh itself so it can clear it.
    std::shared_ptr<std::shared_ptr<Refresh>> inFlight_;
};

} // namespace zuvo::api
