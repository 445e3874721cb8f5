/*
 * Turns an HTTP error answer into a problem description, filled in as far as the body allows.
 * fromResponse() takes the HTTP status first, parses the body under a depth limit, then picks
 * fields through helpers that skip a missing or wrongly typed member, so one bad field leaves the
 * others intact. When the body is no JSON object, the remaining defaults stay.
 */
#include "zuvo_api/src/client/problem_details.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace zuvo::api {

namespace {

using Json = nlohmann::ordered_json;

// Error bodies are small; anything nested deeper than this is not a problem body.
constexpr int maxDepth = 64;

std::optional<Json> parseObject(const QByteArray& body) {
    if (body.isEmpty()) {
        return std::nullopt;
    }
    bool tooDeep = false;
    // Returning false drops only the value at hand while parsing goes on, so the flag is needed to
    // reject the whole body.
    auto limit = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > maxDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    Json parsed = Json::parse(body.constBegin(), body.constEnd(), limit, false);
    // Malformed text yields a discarded value, for which is_object() is false, so this test covers
    // it as well.
    if (tooDeep || !parsed.is_object()) {
        return std::nullopt;
    }
    return parsed;
}

QString text(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

std::optional<QString> textAt(const Json& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end() || !it->is_string()) {
        return std::nullopt;
    }
    return text(it->get_ref<const std::string&>());
}

std::optional<qint64> numberAt(const Json& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end()) {
        return std::nullopt;
    }
    if (it->is_number_integer()) {
        // is_number_integer() is true for unsigned values too. 9223372036854775807 is kept, while
        // 9223372036854775808 would not fit and is refused here.
        if (it->is_number_unsigned() &&
            it->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max())) {
            return std::nullopt;
        }
        return it->get<qint64>();
    }
    if (it->is_number_float()) {
        // Fractions are cut toward zero: 404.9 reads as 404.
        double d = std::trunc(it->get<double>());
        // 2^63 is the first double past the range.
        if (!std::isfinite(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0) {
            return std::nullopt;
        }
        return qint64(d);
    }
    return std::nullopt;
}

// Strings come out without quotes, other values as compact JSON: the number 5 gives "5".
QString printed(const Json& value) {
    if (value.is_string()) {
        return text(value.get_ref<const std::string&>());
    }
    return text(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

core::FieldErrors errorsAt(const Json& body) {
    core::FieldErrors out;
    auto it = body.find("errors");
    if (it == body.end() || !it->is_object()) {
        return out;
    }
    // A single value becomes a list of one, and a null member is skipped: {"code": "bad", "age":
    // [1, "x"], "z": null} gives code with "bad" and age with "1" and "x". A null inside an array
    // is kept as the text "null".
    for (const auto& [key, value] : it->items()) {
        if (value.is_null()) {
            continue;
        }
        QList<QString> texts;
        if (value.is_array()) {
            for (const auto& element : value) {
                texts.append(printed(element));
            }
        } else {
            texts.append(printed(value));
        }
        out.append({text(key), texts});
    }
    return out;
}

} // namespace

QString ProblemDetails::defaultTitle() {
    return QStringLiteral("خطای نامشخص");
}

ProblemDetails ProblemDetails::fromResponse(const std::optional<HttpResponse>& response) {
    ProblemDetails p;
    if (response) {
        p.status = response->status;
    }
    if (!response) {
        return p;
    }
    auto body = parseObject(response->body);
    if (!body) {
        return p;
    }
    if (auto type = textAt(*body, "type")) {
        p.type = *type;
    }
    if (auto title = textAt(*body, "title")) {
        p.title = *title;
    }
    // A number in the body wins over the HTTP status: a 400 whose body says 422 ends as 422.
    // Without a usable number the HTTP status stays.
    if (auto status = numberAt(*body, "status")) {
        p.status = *status;
    }
    p.detail = textAt(*body, "detail");
    p.traceId = textAt(*body, "trace_id");
    // The second spelling is tried only when "trace_id" is missing or not a string.
    if (!p.traceId) {
        p.traceId = textAt(*body, "traceId");
    }
    p.errors = errorsAt(*body);
    return p;
}

// Leaves out the detail and the field errors; a missing status prints as "null".
QString ProblemDetails::toString() const {
    QString out = QStringLiteral("ProblemDetails(") + type + QStringLiteral(", status: ") +
                  (status ? QString::number(*status) : QStringLiteral("null")) +
                  QStringLiteral(", title: ") + title;
    if (traceId) {
        out += QStringLiteral(", trace: ") + *traceId;
    }
    return out + QStringLiteral(")");
}

ProblemDetails problemOf(const TransportError& error) {
    return ProblemDetails::fromResponse(error.response());
}

} // namespace zuvo::api
