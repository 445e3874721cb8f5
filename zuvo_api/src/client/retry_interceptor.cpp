/*
 * Turns a failed request into a delayed replay: the error is judged, a wait is taken from the
 * answer or drawn at random, and the same options are sent again. The attempt number travels in
 * those options, so the interceptor keeps no state per request; its random generator is shared by
 * them.
 */
#include "zuvo_api/src/client/retry_interceptor.h"

#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <qcoro/qcorotimer.h>

namespace zuvo::api {

RetryInterceptor::RetryInterceptor(ReplayFunction replay)
    : RetryInterceptor(std::move(replay), Settings{}, &RetryInterceptor::timerSleep) {}

RetryInterceptor::RetryInterceptor(ReplayFunction replay, Settings settings, Sleep sleep)
    : replay_(std::move(replay)), settings_(settings), sleep_(std::move(sleep)),
      random_(QRandomGenerator::system()->generate()) {}

QCoro::Task<> RetryInterceptor::timerSleep(std::chrono::milliseconds delay) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(delay);
    co_await timer;
}

bool RetryInterceptor::isRetryable(const TransportError& error) {
    switch (error.kind()) {
    case TransportErrorKind::connectionTimeout:
    case TransportErrorKind::sendTimeout:
    case TransportErrorKind::receiveTimeout:
    case TransportErrorKind::connectionError:
        return true;
    // A bad response without a status is not retried.
    case TransportErrorKind::badResponse: {
        const auto status = error.status();
        return status && (*status == 429 || *status == 502 || *status == 503 || *status == 504);
    }
    case TransportErrorKind::badCertificate:
    case TransportErrorKind::cancel:
    case TransportErrorKind::unknown:
        return false;
    }
    return false;
}

std::chrono::milliseconds RetryInterceptor::delayFor(int attempt, const TransportError& error) {
    using std::chrono::milliseconds;
    if (error.response()) {
        // Only one header of that name counts; several, a date or a negative number are ignored.
        int seen = 0;
        QByteArray value;
        for (const auto& [name, v] : error.response()->headers) {
            if (name == "retry-after") {
                ++seen;
                value = v;
            }
        }
        if (seen == 1) {
            const QByteArray trimmed = value.trimmed();
            const bool digits =
                !trimmed.isEmpty() && std::all_of(trimmed.begin(), trimmed.end(),
                                                  [](char c) { return c >= '0' && c <= '9'; });
            if (digits) {
                bool ok = false;
                const qulonglong seconds = trimmed.toULongLong(&ok);
                const auto maxSeconds = qulonglong(settings_.maxDelay.count() / 1000);
                // The comparison is made in seconds, before multiplying, so a huge number cannot
                // overflow. With the default limit, "3" waits 3000 ms, while "120" or digits too
                // long for 64 bits wait 8000 ms.
                if (!ok || seconds >= maxSeconds) {
                    return settings_.maxDelay;
                }
                return milliseconds(qint64(seconds) * 1000);
            }
        }
    }
    // The clamp keeps the shift between 0 and 29. With the defaults the bound is 300 ms after
    // attempt 1 and 600 ms after attempt 2, and the wait is drawn from 0 up to it.
    const int n = std::clamp(attempt, 1, 30);
    const qint64 cap =
        std::min<qint64>(settings_.baseDelay.count() << (n - 1), settings_.maxDelay.count());
    std::uniform_int_distribution<qint64> pick(0, cap);
    return milliseconds(pick(random_));
}

QCoro::Task<Step> RetryInterceptor::onError(RequestOptionsPtr options, TransportError error) {
    const int attempt = options->retryAttempt();
    if (!isRetryable(error) || attempt >= settings_.maxAttempts) {
        co_return Step::next();
    }
    co_await sleep_(delayFor(attempt, error));
    // The number is raised before the replay because a further failure is judged by it: with the
    // default settings, failures 1 and 2 are repeated and failure 3 is passed on.
    options->setRetryAttempt(attempt + 1);
    auto replaying = replayed(replay_, std::move(options));
    co_return co_await std::move(replaying);
}

} // namespace zuvo::api
