/*
 * Turns one JSON answer document into the Answer for a request. answerFromFile() starts
 * answerFromNode(), which checks the sign-in, follows the first matching variant or the current
 * turn of a sequence into a nested node, and builds the answer from the node it ends on. Turns are
 * counted by the caller through context.nextTurn, under a key that names the place in the
 * document. The path helpers at the end map request paths and an answer's "file" to files inside a
 * folder.
 */
#include "zuvo_testing/src/fixture_answer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <map>

namespace zuvo::testing {

namespace {

using Json = nlohmann::ordered_json;

QByteArray bytes(const std::string& s) {
    return QByteArray(s.data(), qsizetype(s.size()));
}

QByteArray formDecoded(QByteArray text) {
    // Plus signs go first, because decoding "%2B" yields a plus that must stay: "a+b%2Bc" becomes
    // "a b+c".
    text.replace('+', ' ');
    return QByteArray::fromPercentEncoding(text);
}

// A condition value as the text it matches.
QByteArray asText(const Json& value) {
    // A string loses its JSON quotes and other values are dumped, so both 2 and "2" match
    // "page=2".
    return value.is_string() ? bytes(value.get<std::string>()) : bytes(value.dump());
}

bool queryMatches(const Json& wanted, const QByteArray& rawQuery) {
    // A multimap keeps repeated names, and one equal value is enough: "tag=a&tag=b" meets
    // {"tag":"b"}. Names the condition does not list are ignored. An absent name fails, as none_of
    // is true for an empty range.
    std::multimap<QByteArray, QByteArray> values;
    for (const QByteArray& pair : rawQuery.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        values.emplace(formDecoded(eq < 0 ? pair : pair.left(eq)),
                       eq < 0 ? QByteArray() : formDecoded(pair.mid(eq + 1)));
    }
    for (const auto& [name, value] : wanted.items()) {
        const auto [from, to] = values.equal_range(bytes(name));
        if (value.is_boolean() && value.get<bool>()) { // present, with any value
            if (from == to) {
                return false;
            }
            continue;
        }
        if (std::none_of(from, to, [&](const auto& kv) { return kv.second == asText(value); })) {
            return false;
        }
    }
    return true;
}

// {{query:NAME}} in a JSON text: the request's form-decoded value of NAME, as the inside of a
// JSON string (empty when not given).
QByteArray fillQueryValues(const QByteArray& text, const QByteArray& rawQuery) {
    if (!text.contains("{{query:")) {
        return text;
    }
    // One per service thread: a pattern is not matched from several threads at once.
    thread_local const QRegularExpression placeholder(QStringLiteral(R"(\{\{query:([^{}]+)\}\})"));
    const QString input = QString::fromUtf8(text);
    QString out;
    qsizetype last = 0;
    // Matches are taken from the input, so a filled-in value is not scanned again. The first pair
    // with the name wins. Dumping the value and cutting off the outer quotes leaves it escaped:
    // q=a%22b puts a\"b into the text, which stays valid JSON.
    for (auto it = placeholder.globalMatch(input); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(input).mid(last, m.capturedStart() - last);
        QByteArray value;
        for (const QByteArray& pair : rawQuery.split('&')) {
            const qsizetype eq = pair.indexOf('=');
            if (eq > 0 && formDecoded(pair.left(eq)) == m.captured(1).toUtf8()) {
                value = formDecoded(pair.mid(eq + 1));
                break;
            }
        }
        const std::string quoted =
            Json(value.toStdString()).dump(-1, ' ', false, Json::error_handler_t::replace);
        out += QString::fromStdString(quoted.substr(1, quoted.size() - 2));
        last = m.capturedEnd();
    }
    out += QStringView(input).mid(last);
    return out.toUtf8();
}

bool bodyMatches(const Json& wanted, const QByteArray& body) {
    const Json sent = Json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (!sent.is_object()) {
        return false;
    }
    // Keys the request has beyond the wanted ones are ignored; a wanted value is compared whole,
    // nested parts included.
    for (const auto& [key, value] : wanted.items()) {
        const auto it = sent.find(key);
        if (it == sent.end() || *it != value) {
            return false;
        }
    }
    return true;
}

bool headersMatch(const Json& wanted, const RecordedRequest& request) {
    for (const auto& [name, value] : wanted.items()) {
        // header() ignores the case of the name, but the value must be equal exactly. An absent
        // header is nullopt and so differs from any text.
        if (request.header(bytes(name)) != asText(value)) {
            return false;
        }
    }
    return true;
}

// A variant's "when": every query value, body key and header it names is in the request.
bool matches(const Json& when, const RecordedRequest& request) {
    // A variant without "when" arrives here as null and is not chosen. An empty object names no
    // condition and matches every request, which suits a last, catch-all variant.
    if (!when.is_object()) {
        return false;
    }
    if (auto q = when.find("query"); q != when.end() && !queryMatches(*q, request.rawQuery)) {
        return false;
    }
    if (auto b = when.find("body"); b != when.end() && !bodyMatches(*b, request.body)) {
        return false;
    }
    if (auto h = when.find("headers"); h != when.end() && !headersMatch(*h, request)) {
        return false;
    }
    return true;
}

Answer problem(int status, const char* type, const char* title) {
    return Answer::problem(status, type, title);
}

// One answer node: its own fields, after its variants and sequence have had their say.
Answer answerFromNode(const Json& node, const QString& key, const AnswerFileContext& context) {
    if (!node.is_object()) {
        return problem(500, "bad_fixture", "an answer is not a JSON object");
    }
    // The order matters: the sign-in check guards the variants and sequence below it, and a
    // refused request uses up no turn.
    if (node.value("requires_bearer", false) && !context.signedIn) {
        return problem(401, "unauthenticated", "Unauthenticated.");
    }
    if (auto variants = node.find("variants"); variants != node.end() && variants->is_array()) {
        for (size_t i = 0; i < variants->size(); ++i) {
            const Json& variant = (*variants)[i];
            if (variant.is_object() && matches(variant.value("when", Json()), context.request)) {
                // The chosen variant answers alone: status, headers and other fields of the
                // enclosing node are not inherited.
                return answerFromNode(variant, key + QStringLiteral("/variants/%1").arg(i),
                                      context);
            }
        }
    }
    if (auto sequence = node.find("sequence");
        sequence != node.end() && sequence->is_array() && !sequence->empty()) {
        const QString sequenceKey = key + QStringLiteral("/sequence");
        // Two entries are answered as 0, 1, 1: the third turn is 2, and min(2, 1) repeats the
        // last. The key holds the path through the document, so each sequence has its own count.
        const int turn = std::min<int>(context.nextTurn(sequenceKey), int(sequence->size()) - 1);
        return answerFromNode((*sequence)[size_t(turn)],
                              sequenceKey + QStringLiteral("/%1").arg(turn), context);
    }

    Answer answer;
    answer.status = node.value("status", 200);
    answer.delay = std::chrono::milliseconds(node.value("delay_ms", 0));
    if (auto h = node.find("headers"); h != node.end() && h->is_object()) {
        for (const auto& [name, value] : h->items()) {
            if (value.is_string()) {
                answer.headers.append(
                    {bytes(name),
                     fillPlaceholders(bytes(value.get<std::string>()), context.origin)});
            }
        }
    }
    if (auto f = node.find("file"); f != node.end()) {
        const auto relative =
            f->is_string() ? relativeRequestPath(bytes(f->get<std::string>())) : std::nullopt;
        const auto path = relative ? fileInside(context.folder, *relative) : std::nullopt;
        QFile file(path.value_or(QString()));
        if (!path || !file.open(QIODevice::ReadOnly)) {
            return problem(500, "bad_fixture", "the answer's file is missing");
        }
        // The file is sent byte for byte, with no placeholders filled, and "body" is ignored.
        // Status, delay and headers set above still hold.
        answer.body = file.readAll();
        answer.contentType = node.contains("content_type") ? bytes(node.value("content_type", ""))
                                                           : contentTypeOf(*path);
        return answer;
    }
    if (auto b = node.find("body"); b != node.end() && !b->is_null()) {
        // Query values go in last, so a request that sends "{{origin}}" gets that text back
        // unfilled. A string body is sent as JSON, quotes included; a null body counts as none.
        answer.body = fillQueryValues(
            fillPlaceholders(bytes(b->dump(-1, ' ', false, Json::error_handler_t::replace)),
                             context.origin),
            context.request.rawQuery);
    }
    if (auto type = node.find("content_type"); type != node.end() && type->is_string()) {
        answer.contentType = bytes(type->get<std::string>());
    }
    return answer;
}

} // namespace

std::optional<QString> relativeRequestPath(const QByteArray& requestPath) {
    // Empty segments drop out: "/api//v1/orders/" gives "api/v1/orders". Only whole segments are
    // compared with "." and "..", so "a..b" is accepted.
    const QStringList segments =
        QString::fromUtf8(requestPath).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.isEmpty()) {
        return std::nullopt;
    }
    for (const QString& s : segments) {
        if (s == QLatin1String(".") || s == QLatin1String("..") || s.contains(QLatin1Char('\\')) ||
            s.contains(QChar(0))) {
            return std::nullopt;
        }
    }
    return segments.join(QLatin1Char('/'));
}

std::optional<QString> fileInside(const QString& folder, const QString& relative) {
    // canonicalFilePath() resolves symbolic links and gives an empty text for a missing file, so
    // the comparison is between real places. The added slash keeps "/media-old/a" from passing as
    // inside "/media". Folders are refused.
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString target = QFileInfo(QDir(folder).filePath(relative)).canonicalFilePath();
    if (root.isEmpty() || !target.startsWith(root + QLatin1Char('/')) ||
        !QFileInfo(target).isFile()) {
        return std::nullopt;
    }
    return target;
}

QByteArray contentTypeOf(const QString& path) {
    static const std::map<QString, QByteArray> types = {
        {QStringLiteral("m3u8"), "application/vnd.apple.mpegurl"},
        {QStringLiteral("ts"), "video/mp2t"},
        {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("png"), "image/png"},
        {QStringLiteral("pdf"), "application/pdf"},
        {QStringLiteral("html"), "text/html; charset=utf-8"},
        {QStringLiteral("json"), "application/json"},
    };
    // The text after the last dot decides, in either case: "a.b.PNG" is a PNG image.
    const auto it = types.find(QFileInfo(path).suffix().toLower());
    return it == types.end() ? QByteArray("application/octet-stream") : it->second;
}

QByteArray fillPlaceholders(const QByteArray& text, const QByteArray& origin,
                            const QDateTime& now) {
    if (!text.contains("{{")) {
        return text;
    }
    thread_local const QRegularExpression placeholder(
        QStringLiteral(R"(\{\{(origin|now(?:([+-])([0-9]{1,10}))?)\}\})"));
    const QString input = QString::fromUtf8(text);
    QString out;
    qsizetype last = 0;
    // Patterns not known here, such as {{query:NAME}}, stay in the text for fillQueryValues().
    for (auto it = placeholder.globalMatch(input); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(input).mid(last, m.capturedStart() - last);
        if (m.captured(1) == QLatin1String("origin")) {
            out += QString::fromUtf8(origin);
        } else {
            // A bare {{now}} captures no digits, which convert to 0. At 12:00:00 UTC, {{now-3600}}
            // gives 11:00:00 with a "Z" at the end. Ten digits at most fit a qint64 easily.
            const qint64 seconds = m.captured(3).toLongLong();
            out += now.addSecs(m.captured(2) == QLatin1String("-") ? -seconds : seconds)
                       .toUTC()
                       .toString(Qt::ISODate);
        }
        last = m.capturedEnd();
    }
    out += QStringView(input).mid(last);
    return out.toUtf8();
}

Answer answerFromFile(const nlohmann::ordered_json& file, const QString& key,
                      const AnswerFileContext& context) {
    return answerFromNode(file, key, context);
}

} // namespace zuvo::testing
