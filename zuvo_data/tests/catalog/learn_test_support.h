#pragma once

// Shared by the learning repository tests: a signed-in client against the local service, the
// shipped fixtures as editable JSON, and a short way to wait for an outcome.

#include "zuvo_data/src/repository.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace zuvo::learntest {

namespace zt = zuvo::testing;

// The "body" of a shipped fixture, e.g. fixtureBody("GET", "/api/v1/me/home").
inline api::Json fixtureBody(const char* method, const char* path) {
    QFile file(QDir(zt::FakeService::defaultFixturesDir())
                   .filePath(QString::fromLatin1(method) + QString::fromLatin1(path) +
                             QStringLiteral(".json")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return api::Json::parse(file.readAll().toStdString()).at("body");
}

inline QByteArray dumped(const api::Json& body) {
    return QByteArray::fromStdString(body.dump());
}

inline api::Json bodyOf(const zt::RecordedRequest& request) {
    return api::Json::parse(request.body.toStdString());
}

inline QDateTime local(int y, int mo, int d, int h, int mi) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

class LearnRepositoryTest : public zt::FakeServiceTest {
protected:
    LearnRepositoryTest() { tokens_ = std::make_shared<zt::InMemoryTokenStore>("T1", "R1"); }

    // Answers `method path` with the shipped fixture changed by `edit`.
    template <typename Edit>
    void scriptEdited(const char* method, const char* path, int status, Edit edit) {
        api::Json body = fixtureBody(method, path);
        edit(body);
        service().script(method, path, zt::Answer::json(status, dumped(body)));
    }

    template <typename T>
    static void expectUnknown(const core::Result<T>& result, const char* what = "") {
        ASSERT_TRUE(result.isErr()) << what;
        EXPECT_TRUE(result.failure()->template is<core::UnknownFailure>())
            << what << " " << result.toString().toStdString();
    }
};

} // namespace zuvo::learntest
