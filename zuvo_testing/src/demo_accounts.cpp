/*
 * Answers token requests and serves the profiles of signed-up accounts without storing any
 * session. A token contains the mobile number it was made for, so grant() builds tokens from a
 * number and later calls read the number back out of the text. signedUpMe() uses that number as
 * the key of an in-memory profile, created on first use. The profile map is the only state that
 * changes, and mutex_ guards it; the token functions need no lock.
 */
#include "zuvo_testing/src/demo_accounts.h"

#include <QDateTime>
#include <QRegularExpression>

namespace zuvo::testing {

namespace {

using Json = nlohmann::ordered_json;

const QString signedUpPrefix = QStringLiteral("signup-");

bool isMobile(const QString& text) {
    static const QRegularExpression mobile(QStringLiteral("^09[0-9]{9}$"));
    return mobile.match(text).hasMatch();
}

// A missing key and a value that is not a string both give a null QString, so callers need not
// check the shape of the JSON.
QString text(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                 : QString();
}

Answer oauthError(const char* error, const QString& description) {
    const Json body = {{"error", error}, {"error_description", description.toStdString()}};
    return Answer::json(400, QByteArray::fromStdString(body.dump()));
}

// The pair depends on the number alone, so signing in again or refreshing returns the same tokens.
// The ended account gets a pair here too and is turned away only when it uses one.
Answer tokenPair(const QString& mobile) {
    const bool learner = mobile == QLatin1String(DemoAccounts::learnerMobile);
    const std::string access = learner ? DemoAccounts::learnerAccessToken
                                       : (signedUpPrefix + mobile + "-access").toStdString();
    const std::string refresh = learner ? DemoAccounts::learnerRefreshToken
                                        : (signedUpPrefix + mobile + "-refresh").toStdString();
    const Json body = {{"token_type", "Bearer"},
                       {"expires_in", 3600},
                       {"access_token", access},
                       {"refresh_token", refresh}};
    return Answer::json(200, QByteArray::fromStdString(body.dump()));
}

// The account a token names, when it is one of ours of that kind ("access" or "refresh")
// and its session has not ended.
std::optional<QString> accountOfToken(const QString& token, const char* kind) {
    const bool access = qstrcmp(kind, "access") == 0;
    if (token == QLatin1String(access ? DemoAccounts::learnerAccessToken
                                      : DemoAccounts::learnerRefreshToken)) {
        return QString::fromLatin1(DemoAccounts::learnerMobile);
    }
    // The suffix keeps the two kinds apart: an access token is not accepted as a refresh token,
    // nor the other way round.
    const QString suffix = QLatin1Char('-') + QLatin1String(kind);
    if (token.startsWith(signedUpPrefix) && token.endsWith(suffix)) {
        // A signed-up access token has 25 characters, and 25 - 7 - 7 leaves the 11 of the number.
        // In "signup-access" prefix and suffix share a dash, the length becomes -1 and mid()
        // returns "access", which isMobile() then refuses.
        const QString mobile =
            token.mid(signedUpPrefix.size(), token.size() - signedUpPrefix.size() - suffix.size());
        // The learner is known only by its fixed tokens, so a signed-up style token with that
        // number names nobody. Leaving out endedMobile is what makes its session count as over,
        // for access and refresh alike.
        if (isMobile(mobile) && mobile != QLatin1String(DemoAccounts::learnerMobile) &&
            mobile != QLatin1String(DemoAccounts::endedMobile)) {
            return mobile;
        }
    }
    return std::nullopt;
}

} // namespace

Answer DemoAccounts::grant(const RecordedRequest& request, const QString& otpCode) {
    // The last argument turns exceptions off: malformed JSON gives a discarded value, which fails
    // the is_object() check below.
    const Json body =
        Json::parse(request.body.constBegin(), request.body.constEnd(), nullptr, false);
    if (!body.is_object()) {
        return oauthError("invalid_request", QStringLiteral("درخواست نامعتبر است"));
    }
    const QString grantType = text(body, "grant_type");
    if (grantType == QLatin1String("otp")) {
        // The code is checked before the number, so a request with both wrong is answered with
        // invalid_grant.
        if (text(body, "code") != otpCode) {
            return oauthError("invalid_grant", QStringLiteral("کد وارد شده درست نیست"));
        }
        const QString mobile = text(body, "mobile");
        if (!isMobile(mobile)) {
            return oauthError("invalid_request", QStringLiteral("شماره موبایل درست نیست"));
        }
        return tokenPair(mobile);
    }
    if (grantType == QLatin1String("refresh_token")) {
        if (const auto mobile = accountOfToken(text(body, "refresh_token"), "refresh")) {
            return tokenPair(*mobile);
        }
        return oauthError("invalid_grant", QStringLiteral("نشست به پایان رسیده است"));
    }
    return oauthError("unsupported_grant_type", QString());
}

std::optional<QString> DemoAccounts::accountOf(const RecordedRequest& request) const {
    const QByteArray authorization = request.header("authorization").value_or(QByteArray());
    if (!authorization.startsWith("Bearer ")) {
        return std::nullopt;
    }
    // Skips the 7 characters of "Bearer ".
    return accountOfToken(QString::fromUtf8(authorization.mid(7)), "access");
}

// The caller must hold mutex_ for as long as it uses the reference. Adding other accounts does not
// move the entry, since std::map keeps its elements in place.
Json& DemoAccounts::profileOf(const QString& mobile) {
    auto it = profiles_.find(mobile);
    if (it == profiles_.end()) {
        const Json profile = {
            {"id", 5000 + mobile.right(4).toInt()},
            {"mobile", mobile.toStdString()},
            {"name", nullptr},
            {"email", nullptr},
            {"city_id", nullptr},
            {"tier", "bronze"},
            {"preferred_palette", "classic"},
            {"member_since", QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString()},
            {"roles", {"student"}},
            {"profile_completed", false},
        };
        it = profiles_.emplace(mobile, profile).first;
    }
    return it->second;
}

// An empty result means the request is not handled here: another path or method, no valid token,
// or the learner.
std::optional<Answer> DemoAccounts::signedUpMe(const RecordedRequest& request) {
    if (request.path != "/api/v1/me" || (request.method != "GET" && request.method != "PATCH")) {
        return std::nullopt;
    }
    const auto mobile = accountOf(request);
    if (!mobile || *mobile == QLatin1String(learnerMobile)) {
        return std::nullopt;
    }
    // Held until the answer has been written out, because profile refers into the shared map.
    std::lock_guard lock(mutex_);
    Json& profile = profileOf(*mobile);
    if (request.method == "PATCH") {
        const Json body =
            Json::parse(request.body.constBegin(), request.body.constEnd(), nullptr, false);
        if (!body.is_object()) {
            return Answer::problem(422, "validation_error", "The given data was invalid.");
        }
        // Only these four keys can be changed; others in the body are ignored without an error.
        for (const char* key : {"name", "email", "city_id", "preferred_palette"}) {
            // Tests for the key and not its value, so an explicit null clears a field while an
            // absent key leaves it alone.
            if (const auto it = body.find(key); it != body.end()) {
                profile[key] = *it;
            }
        }
        // Worked out again on every PATCH, so clearing the name sets it back to false.
        profile["profile_completed"] =
            profile["name"].is_string() && !profile["name"].get<std::string>().empty();
    }
    const Json answer = {{"data", profile}};
    return Answer::json(200, QByteArray::fromStdString(
                                 answer.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

} // namespace zuvo::testing
