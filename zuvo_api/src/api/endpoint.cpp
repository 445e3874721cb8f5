/*
 * Turns an Operation into an HTTP request and its response into JSON. An endpoint's data first
 * becomes an Operation; transmit has buildRequest fill the path, encode the query and body, and
 * then sends the result. The typed layer in the header passes the response to parseAnswer and
 * decodes what comes back. Failures to build or parse are thrown as TransportError of the unknown
 * kind.
 */
#include "zuvo_api/src/api/endpoint.h"

#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

namespace zuvo::api {

namespace {

TransportError refused(const QString& message) {
    return TransportError(TransportErrorKind::unknown, message);
}

QByteArray segment(const PathArg& arg) {
    if (const auto* n = std::get_if<qint64>(&arg)) {
        return QByteArray::number(*n);
    }
    const QString& text = std::get<QString>(arg);
    // Empty and dot segments would change which path the URL names once it is normalised, so they
    // are refused rather than encoded.
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String("..")) {
        throw refused(QStringLiteral("refused path argument \"%1\"").arg(text));
    }
    // A slash is escaped too, so a text stays one segment: "a b/c" becomes "a%20b%2Fc".
    return QUrl::toPercentEncoding(text, "!*'()");
}

const char hexDigits[] = "0123456789ABCDEF";

// The high four bits come first: "/" is 0x2F and gives "%2F".
void percent(QByteArray& out, unsigned char c) {
    out += '%';
    out += hexDigits[c >> 4];
    out += hexDigits[c & 0xF];
}

bool isAlnum(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

QVariantList bearerRequirement() {
    return {QVariantMap{{QStringLiteral("type"), QStringLiteral("http")},
                        {QStringLiteral("scheme"), QStringLiteral("bearer")},
                        {QStringLiteral("name"), QStringLiteral("bearerAuth")}}};
}

// Walks the template only, so braces inside an argument are never expanded. Placeholders are
// matched by position; the name between the braces is not looked at. A "{" without a "}" is copied
// as it stands.
QString expandPath(const QString& pathTemplate, const QList<PathArg>& args) {
    QString out;
    qsizetype next = 0;
    qsizetype i = 0;
    while (i < pathTemplate.size()) {
        const qsizetype open = pathTemplate.indexOf(QLatin1Char('{'), i);
        if (open < 0) {
            out += pathTemplate.mid(i);
            break;
        }
        const qsizetype close = pathTemplate.indexOf(QLatin1Char('}'), open);
        if (close < 0) {
            out += pathTemplate.mid(i);
            break;
        }
        if (next >= args.size()) {
            throw refused(QStringLiteral("missing path argument for ") + pathTemplate);
        }
        out += pathTemplate.mid(i, open - i);
        out += QString::fromLatin1(segment(args[next++]));
        i = close + 1;
    }
    if (next != args.size()) {
        throw refused(QStringLiteral("too many path arguments for ") + pathTemplate);
    }
    return out;
}

// Works on UTF-8 bytes, so one character may give several escapes: "é &" becomes "%C3%A9+%26".
QByteArray formEncode(const QString& text) {
    QByteArray out;
    const QByteArray bytes = text.toUtf8();
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (isAlnum(c) || QByteArrayView("-_.!~*'()").contains(char(c))) {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            percent(out, c);
        }
    }
    return out;
}

QString queryDateTime(const QDateTime& at) {
    if (at.timeSpec() == Qt::LocalTime) {
        return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    }
    // Other time specs are converted first: 20:30 at +03:30 goes out as 17:00 with "Z".
    return at.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QStringLiteral("Z");
}

// Unlike formEncode, a space becomes %20 and colons stay: "20:30:00.000Z" is unchanged.
QByteArray QueryBuilder::escapeText(const QString& text) {
    // What a query may hold as it is: unreserved characters, sub-delimiters, ":", "@", "/"
    // and "?".
    QByteArray out;
    for (const char ch : text.toUtf8()) {
        const auto c = static_cast<unsigned char>(ch);
        if (isAlnum(c) || QByteArrayView("-._~!$&'()*+,;=:@/?").contains(char(c))) {
            out += char(c);
        } else {
            percent(out, c);
        }
    }
    return out;
}

QByteArray QueryBuilder::build() const {
    QByteArray out;
    auto pair = [&out](const QByteArray& text) {
        if (!out.isEmpty()) {
            out += '&';
        }
        out += text;
    };
    for (const auto& entry : entries_) {
        if (!entry.values) {
            pair(entry.key);
            continue;
        }
        // A list repeats its key, as in "id=1&id=2"; a list that is present but empty adds
        // nothing, not even the bare key.
        for (const auto& value : *entry.values) {
            pair(entry.key + '=' + value);
        }
    }
    return out;
}

RequestOptionsPtr buildRequest(const Operation& op) {
    auto options = RequestOptions::make(op.method, expandPath(op.path, op.pathArgs));
    // An open operation gets an empty list here, not a missing entry.
    options->extras[QString::fromLatin1(RequestOptions::secureKey)] =
        op.secure ? bearerRequirement() : QVariantList();
    options->query = op.query.build();
    options->cancelToken = op.cancelToken;
    // A JSON body takes precedence: multipart parts are used only when no encoder is set.
    if (op.jsonBody) {
        try {
            options->setJsonBody(QByteArray::fromStdString(wire::dumpJson(op.jsonBody())));
        } catch (...) {
            // The encoder's own exception is kept as the cause, so its detail is not lost.
            throw TransportError(TransportErrorKind::unknown,
                                 QStringLiteral("the request body failed to encode"), std::nullopt,
                                 std::current_exception());
        }
    } else if (op.multipart) {
        options->setMultipart(*op.multipart);
    }
    return options;
}

// The endpoint's answerType is not carried over; ServiceApi::call passes it to send separately.
Operation operation(const EndpointInfo& endpoint, QList<PathArg> pathArgs) {
    Operation op;
    op.method = endpoint.method;
    op.path = QString::fromLatin1(endpoint.path);
    op.pathArgs = std::move(pathArgs);
    op.secure = endpoint.access == Access::bearer;
    return op;
}

QueryBuilder pageQuery(qint64 page) {
    return QueryBuilder().always("page", page);
}

// The client and operation are taken by value so that they live in the coroutine frame across the
// suspension. A throw from buildRequest reaches the caller when the task is awaited.
QCoro::Task<SentRequest> transmit(std::shared_ptr<HttpClient> client, Operation op) {
    RequestOptionsPtr options = buildRequest(op);
    HttpResponse response = co_await client->send(options);
    co_return SentRequest{std::move(response), std::move(options)};
}

std::optional<Json> parseAnswer(const HttpResponse& response) {
    // A body of whitespace alone counts as empty.
    if (response.body.trimmed().isEmpty()) {
        return std::nullopt;
    }
    try {
        // Depth is checked on the raw text, before parsing builds the nested values. This throw is
        // caught below and becomes a decode failure like a syntax error.
        if (!wire::textWithinDepth(response.body, maxWireDepth)) {
            throw std::runtime_error("the answer is nested too deeply");
        }
        Json json = Json::parse(response.body.constBegin(), response.body.constEnd());
        if (json.is_null()) {
            return std::nullopt;
        }
        return json;
    } catch (...) {
        throw decodeFailure(response, std::current_exception());
    }
}

// Rethrows the cause to read its message, so it must not be null. An exception not derived from
// std::exception leaves the general message alone.
TransportError decodeFailure(const HttpResponse& response, std::exception_ptr cause) {
    QString message = QStringLiteral("the answer failed to decode");
    try {
        std::rethrow_exception(cause);
    } catch (const std::exception& e) {
        message += QStringLiteral(": ") + QString::fromUtf8(e.what());
    } catch (...) {
    }
    return TransportError(TransportErrorKind::unknown, message, response, std::move(cause));
}

} // namespace zuvo::api
