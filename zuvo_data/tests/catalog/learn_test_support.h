#pragma once

// Shared by the learning repository tests: a signed-in client against the local service, the
// shipped fixtures as editable JSON, and a short way to wait for an outcome.

#include "zuvo_data/src/repository.h"
#include "zuvo_testing/src/repository_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zuvo::learntest {

namespace zt = zuvo::testing;
using zt::bodyOf;
using zt::local;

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

// A folder that downloads are saved into, removed with the test.
struct DownloadsFolder {
    QString pathIn(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // Every file left in it, hidden ones included.
    QStringList filesLeft() const {
        return QDir(dir.path())
            .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir dir;
};

class LearnRepositoryTest : public zt::SignedInServiceTest {
protected:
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
