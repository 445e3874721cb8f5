#pragma once

#include "zuvo_api/src/client/http_client.h"

#include <chrono>
#include <functional>
#include <random>

namespace zuvo::api {

// Repeats a request that failed in a way a second try may cure (time-outs, a broken
// connection, 429, 502, 503, 504), at most three attempts in all, waiting "retry-after"
// (capped at 8 s) or a random back-off between tries.
class RetryInterceptor : public Interceptor {
public:
    using Sleep = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

    struct Settings {
        int maxAttempts = 3;
        std::chrono::milliseconds baseDelay{300};
        std::chrono::milliseconds maxDelay{8000};
    };

    explicit RetryInterceptor(ReplayFunction replay);
    RetryInterceptor(ReplayFunction replay, Settings settings, Sleep sleep);

    QCoro::Task<Step> onError(RequestOptionsPtr options, TransportError error) override;

    static bool isRetryable(const TransportError& error);
    // The wait before the attempt after `attempt` (1 or 2).
    std::chrono::milliseconds delayFor(int attempt, const TransportError& error);

    // The event loop's timed wait.
    static QCoro::Task<> timerSleep(std::chrono::milliseconds delay);

private:
    ReplayFunction replay_;
    Settings settings_;
    Sleep sleep_;
    std::mt19937 random_;
};

} // namespace zuvo::api
