#pragma once

#include "zuvo_api/src/client/http_client.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <QEventLoop>
#include <QTimer>
#include <vector>

namespace zuvo::api::test {

using zuvo::testing::Answer;

// The outcome of one send: the answer or the transport error.
struct Outcome {
    std::optional<HttpResponse> response;
    std::optional<TransportError> error;
    bool ok() const { return response.has_value(); }
};

inline QCoro::Task<Outcome> outcomeOf(QCoro::Task<HttpResponse> task) {
    Outcome out;
    try {
        out.response = co_await std::move(task);
    } catch (const TransportError& e) {
        out.error = e;
    }
    co_return out;
}

inline Outcome sendNow(HttpClient& client, RequestOptionsPtr options) {
    return zuvo::testing::waitFor(outcomeOf(client.send(std::move(options))));
}

// Runs all the tasks at once and waits for every one.
inline std::vector<Outcome> sendAll(std::vector<QCoro::Task<HttpResponse>> tasks) {
    std::vector<Outcome> results(tasks.size());
    size_t done = 0;
    QEventLoop loop;
    std::vector<QCoro::Task<>> runners;
    for (size_t i = 0; i < tasks.size(); ++i) {
        runners.push_back([](QCoro::Task<HttpResponse> t, Outcome& slot, size_t& count,
                             QEventLoop& l) -> QCoro::Task<> {
            slot = co_await outcomeOf(std::move(t));
            ++count;
            l.quit();
        }(std::move(tasks[i]), results[i], done, loop));
    }
    while (done < results.size()) {
        loop.exec();
    }
    return results;
}

// Counts what passes the front of the chain (every attempt, replays included).
class CountingInterceptor : public Interceptor {
public:
    QCoro::Task<Step> onRequest(RequestOptionsPtr) override {
        ++sends;
        co_return Step::next();
    }
    int sends = 0;
};

inline RequestOptionsPtr protectedGet(const QString& path) {
    auto options = RequestOptions::make("GET", path);
    options->extras.insert(
        QLatin1String(RequestOptions::secureKey),
        QVariantList{QVariantMap{{QStringLiteral("type"), QStringLiteral("http")},
                                 {QStringLiteral("scheme"), QStringLiteral("bearer")},
                                 {QStringLiteral("name"), QStringLiteral("bearerAuth")}}});
    return options;
}

inline std::chrono::milliseconds ms(int n) {
    return std::chrono::milliseconds(n);
}

} // namespace zuvo::api::test
