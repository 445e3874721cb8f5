/*
 * Posts JSON grant requests to the token endpoint and turns the answer into a token pair or a
 * classified failure. Both grants share post(), which throws on a transport error or an answer
 * without both tokens. exchangeOtp() and refresh() run it under a guard that converts exceptions
 * through mapFailure(). refreshOutcome() catches them itself and lets classifyRefreshError()
 * decide between refused and unreachable.
 */
#include "zuvo_api/src/client/oauth_token_client.h"

#include "zuvo_api/src/client/error_mapper.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace zuvo::api {

namespace {

using nlohmann::ordered_json;
using namespace zuvo::core;

const QString invalidCodeMessage = QStringLiteral("کد وارد شده درست نیست");

// Precondition: `j` holds a string. get() throws a type error for other JSON types, so callers
// check is_string() first.
QString text(const ordered_json& j) {
    return QString::fromStdString(j.get<std::string>());
}

// The body of an answer as a JSON object, when it is one.
std::optional<ordered_json> jsonObject(const QByteArray& body) {
    // The final false turns parse exceptions off: malformed text comes back as a discarded value.
    ordered_json parsed = ordered_json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        return std::nullopt;
    }
    return parsed;
}

// Non-empty after trimming and without Latin letters.
bool isPersianText(const ordered_json& j) {
    if (!j.is_string()) {
        return false;
    }
    const QString s = text(j);
    if (s.trimmed().isEmpty()) {
        return false;
    }
    // One ASCII letter is enough to reject the text; digits and punctuation pass.
    for (QChar c : s) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))) {
            return false;
        }
    }
    return true;
}

// Gives the string under "error", or nothing when there is no response, no JSON object or no
// string there. `body` is filled whenever the answer is an object, even without a code, so a
// caller that received a code may dereference it.
std::optional<QString> oauthError(const TransportError& error,
                                  std::optional<ordered_json>* body = nullptr) {
    if (!error.response()) {
        return std::nullopt;
    }
    auto object = jsonObject(error.response()->body);
    if (!object) {
        return std::nullopt;
    }
    auto it = object->find("error");
    std::optional<QString> code;
    if (it != object->end() && it->is_string()) {
        code = text(*it);
    }
    if (body) {
        *body = std::move(object);
    }
    return code;
}

} // namespace

OAuthTokenClient::OAuthTokenClient(std::shared_ptr<HttpClient> http, QString clientId)
    : http_(std::move(http)), clientId_(std::move(clientId)) {}

std::shared_ptr<HttpClient>
OAuthTokenClient::createHttpClient(QUrl baseUrl, CertificatePinning pinning, Timeouts timeouts) {
    BaseOptions options;
    options.baseUrl = std::move(baseUrl);
    options.timeouts = timeouts;
    options.headers = {{"Accept", "application/json"}};
    auto client = std::make_shared<HttpClient>(std::move(options));
    // Pinning goes on before the client is handed out, because TLS settings take effect only for
    // later requests.
    pinning.applyTo(*client);
    return client;
}

QString OAuthTokenClient::url() const {
    return QString::fromUtf8(
        http_->options().baseUrl.resolved(QUrl(QStringLiteral("/oauth/token"))).toEncoded());
}

const FailurePtr& OAuthTokenClient::invalidGrantFailure() {
    // Built on the first call and then shared, so repeated calls return the same pointer.
    static const FailurePtr failure = ValidationFailure::make(
        invalidCodeMessage, FieldErrors{{QStringLiteral("code"), {invalidCodeMessage}}});
    return failure;
}

// Rethrowing recovers the stored exception's type. Other exception types, a null pointer and OAuth
// codes not handled here fall through to the error mapper at the end.
FailurePtr OAuthTokenClient::mapFailure(std::exception_ptr error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const TransportError& e) {
        std::optional<ordered_json> body;
        const std::optional<QString> code = oauthError(e, &body);
        // An empty optional compares unequal to each code below, so an answer without one matches
        // no branch.
        if (code == QLatin1String("invalid_grant")) {
            return invalidGrantFailure();
        }
        if (code == QLatin1String("invalid_request")) {
            auto description = body->find("error_description");
            // The server's own description is shown only when it passes the Persian text check;
            // otherwise the fixed message is used.
            if (description != body->end() && isPersianText(*description)) {
                return ValidationFailure::make(text(*description));
            }
            return ValidationFailure::make(QStringLiteral("ورود انجام نشد"));
        }
        // Errors about the client itself are reported as an unreachable server, not as input for
        // the user to correct.
        if (code == QLatin1String("invalid_client") ||
            code == QLatin1String("unauthorized_client")) {
            return sharedServerUnreachable();
        }
    } catch (...) {
    }
    return ErrorMapper::map(error);
}

// A listed OAuth code means refused whatever the status, so a 503 carrying "invalid_grant" is a
// refusal. Without a listed code, only 400 and 401 count as one: a 400 with an HTML body is
// refused, a plain 503 is unreachable. Exceptions of other types, such as the missing-token error
// from post(), are unreachable too.
RefreshOutcome::Kind OAuthTokenClient::classifyRefreshError(std::exception_ptr error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const TransportError& e) {
        static const QStringList refusals = {
            QStringLiteral("invalid_grant"),          QStringLiteral("invalid_request"),
            QStringLiteral("invalid_client"),         QStringLiteral("unauthorized_client"),
            QStringLiteral("unsupported_grant_type"), QStringLiteral("invalid_scope")};
        const std::optional<QString> code = oauthError(e);
        if (code && refusals.contains(*code)) {
            return RefreshOutcome::Kind::refused;
        }
        if (e.kind() == TransportErrorKind::badResponse &&
            (e.status() == 400 || e.status() == 401)) {
            return RefreshOutcome::Kind::refused;
        }
    } catch (...) {
    }
    return RefreshOutcome::Kind::unreachable;
}

QCoro::Task<TokenPair> OAuthTokenClient::post(QByteArray body) {
    auto options = RequestOptions::make("POST", url());
    options->setJsonBody(std::move(body));
    options->extras.insert(QLatin1String(RequestOptions::secureKey), QVariantList{});
    // A non-2xx answer throws here, so the code below reads successful answers only.
    const HttpResponse response = co_await http_->send(options);
    ordered_json object = ordered_json::object();
    // A blank body leaves the empty object in place and fails the token check below, with the same
    // exception as a body that is no JSON object.
    if (!response.body.trimmed().isEmpty()) {
        auto parsed = jsonObject(response.body);
        if (!parsed) {
            throw std::runtime_error("token response missing a token");
        }
        object = std::move(*parsed);
    }
    auto access = object.find("access_token");
    auto refresh = object.find("refresh_token");
    if (access == object.end() || !access->is_string() || refresh == object.end() ||
        !refresh->is_string()) {
        throw std::runtime_error("token response missing a token");
    }
    co_return TokenPair{text(*access), text(*refresh)};
}

namespace {
QByteArray dump(const ordered_json& body) {
    // The replace handler writes U+FFFD for invalid UTF-8, where the default handler would throw.
    // Indent -1 keeps the text on one line.
    return QByteArray::fromStdString(
        body.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}
std::string utf8(const QString& s) {
    return s.toStdString();
}
} // namespace

// The five arguments are all QStrings, so swapping two still compiles; their order differs from
// the order of the fields in the body.
QCoro::Task<Result<TokenPair>> OAuthTokenClient::exchangeOtp(QString appVersion, QString code,
                                                             QString deviceUid, QString mobile,
                                                             QString platform) {
    // ordered_json keeps insertion order, so the fields are sent in the order they are assigned.
    ordered_json body = ordered_json::object();
    body["grant_type"] = "otp";
    body["client_id"] = utf8(clientId_);
    body["mobile"] = utf8(mobile);
    body["code"] = utf8(code);
    body["device_uid"] = utf8(deviceUid);
    body["platform"] = utf8(platform);
    body["app_version"] = utf8(appVersion);
    QByteArray encoded = dump(body);
    // The lambda owns a copy of the encoded bytes but holds `this` as a raw pointer, so the client
    // must live for as long as the guard may call it.
    auto call = Result<TokenPair>::guard([this, encoded] { return post(encoded); },
                                         &OAuthTokenClient::mapFailure);
    co_return co_await std::move(call);
}

QCoro::Task<Result<TokenPair>> OAuthTokenClient::refresh(QString refreshToken) {
    ordered_json body = ordered_json::object();
    body["grant_type"] = "refresh_token";
    body["client_id"] = utf8(clientId_);
    body["refresh_token"] = utf8(refreshToken);
    QByteArray encoded = dump(body);
    auto call = Result<TokenPair>::guard([this, encoded] { return post(encoded); },
                                         &OAuthTokenClient::mapFailure);
    co_return co_await std::move(call);
}

// Sends the same body as refresh(), but reports whether the token was refused or the endpoint
// could not be reached, instead of a user-facing failure.
QCoro::Task<RefreshOutcome> OAuthTokenClient::refreshOutcome(QString refreshToken) {
    ordered_json body = ordered_json::object();
    body["grant_type"] = "refresh_token";
    body["client_id"] = utf8(clientId_);
    body["refresh_token"] = utf8(refreshToken);
    std::exception_ptr thrown;
    try {
        auto call = post(dump(body));
        TokenPair pair = co_await std::move(call);
        co_return RefreshOutcome::renewed(std::move(pair));
    } catch (...) {
        thrown = std::current_exception();
    }
    // Success has already returned inside the try, so `thrown` is set whenever this line runs.
    if (classifyRefreshError(thrown) == RefreshOutcome::Kind::refused) {
        co_return RefreshOutcome::refused();
    }
    // A second rethrow gets the typed error back, so that an unreachable outcome can carry it.
    // Other exceptions, such as a missing token, give an outcome without one.
    try {
        std::rethrow_exception(thrown);
    } catch (const TransportError& e) {
        co_return RefreshOutcome::unreachable(e);
    } catch (...) {
    }
    co_return RefreshOutcome::unreachable();
}

RefreshFunction OAuthTokenClient::refreshFunction() {
    return [this](QString refreshToken) { return refreshOutcome(std::move(refreshToken)); };
}

} // namespace zuvo::api
