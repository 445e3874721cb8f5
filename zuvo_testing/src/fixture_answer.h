#pragma once

// Answers of the fake service's answer files (the fixtures and the demo data; the format is
// in fixtures/README.md): variants, sequences, files, placeholders and answers that need the
// bearer token.

#include "zuvo_testing/src/fake_service.h"

#include <QDateTime>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

namespace zuvo::testing {

// The request path as a path relative to a folder: none when empty or when a segment could
// leave the folder ("." or "..", a backslash, a NUL).
std::optional<QString> relativeRequestPath(const QByteArray& requestPath);
// `relative` inside `folder`, links resolved: none when it is no file there.
std::optional<QString> fileInside(const QString& folder, const QString& relative);
// The content type of a file by its suffix.
QByteArray contentTypeOf(const QString& path);
// {{origin}} and {{now}}, {{now+N}}, {{now-N}} (ISO-8601 UTC, N seconds) filled in. Bodies
// also fill {{query:NAME}} with the request's query value of NAME.
QByteArray fillPlaceholders(const QByteArray& text, const QByteArray& origin,
                            const QDateTime& now = QDateTime::currentDateTimeUtc());

struct AnswerFileContext {
    const RecordedRequest& request;
    // The data folder the file comes from ("file" answers are read under it).
    QString folder;
    // "https://127.0.0.1:PORT".
    QByteArray origin;
    // Whether the request carries an access token of the service.
    bool signedIn = false;
    // The turn of the sequence called `key` (0 first), counted by the caller.
    std::function<int(const QString& key)> nextTurn;
};

// The answer an answer file gives the request. `key` names the file (for its sequences).
Answer answerFromFile(const nlohmann::ordered_json& file, const QString& key,
                      const AnswerFileContext& context);

} // namespace zuvo::testing
