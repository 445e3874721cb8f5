/*
 * Does the part of the record codec that needs no template: it checks nesting, converts single
 * JSON values, builds the errors, and hashes and prints. A converter that refuses a value throws
 * `KindError`, which knows neither record nor key; the header's field loop catches it and calls
 * `throwField`, which adds both. `checkDepth` runs before a record's fields are read, so decoding
 * recurses within a known limit. The functions share no state.
 */
#include "zuvo_api/src/model/wire_record.h"

#include "zuvo_core/src/iso_time.h"

#include <vector>

namespace zuvo::api {

namespace {

// Gives "LessonRow.title: expected text, got number 4" with a key and "LessonRow: ..." without
// one.
QString whatOf(const QString& record, const std::optional<QString>& key, const QString& message) {
    return record + (key ? QStringLiteral(".") + *key : QString()) + QStringLiteral(": ") + message;
}

} // namespace

// The base is initialised first, so `whatOf` reads `record` and `key` before they are moved from.
// The object sits behind a shared pointer, so copying the exception does not copy the JSON.
WireDecodeError::WireDecodeError(QString record, std::optional<QString> key, Json object,
                                 QString message)
    : core::MessageError(message, whatOf(record, key, message)), record_(std::move(record)),
      key_(std::move(key)), object_(std::make_shared<const Json>(std::move(object))) {}

qint64 WireNumber::toInteger() const {
    if (isInteger()) {
        return std::get<qint64>(value_);
    }
    const double d = std::trunc(std::get<double>(value_));
    // The upper bound is exclusive: 2^63 is exact as a double but one more than the largest
    // qint64, while -2^63 still fits. Converting a value outside the range, or a NaN, would be
    // undefined behaviour.
    if (!std::isfinite(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0) {
        return 0;
    }
    return qint64(d);
}

namespace wire {

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

std::string utf8(const QString& s) {
    const QByteArray bytes = s.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// The stack holds one iterator pair for each open container, so its size is the current depth with
// the root as 1. With a limit of 2, [[1]] passes and [[[]]] is refused.
bool withinDepth(const Json& json, int maxDepth) {
    if (!json.is_structured()) {
        return true;
    }
    // Iterative, so a hostile document cannot overflow the stack here.
    struct Frame {
        Json::const_iterator it;
        Json::const_iterator end;
    };
    std::vector<Frame> stack;
    stack.push_back({json.cbegin(), json.cend()});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.it == top.end) {
            stack.pop_back();
            continue;
        }
        const Json& value = *top.it;
        // Advance before the push below: growing the vector may move the frames and leave `top`
        // dangling. `value` lives in the document and is unaffected.
        ++top.it;
        if (value.is_structured()) {
            if (int(stack.size()) + 1 > maxDepth) {
                return false;
            }
            // An empty container has counted towards the limit above but has nothing to walk.
            if (!value.empty()) {
                stack.push_back({value.cbegin(), value.cend()});
            }
        }
    }
    return true;
}

// Counts brackets outside strings only, so {"a":"[["} has depth 1. It does not check that brackets
// match; malformed text is left to the parser.
bool textWithinDepth(QByteArrayView text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

void checkDepth(const Json& json, const char* record) {
    if (!withinDepth(json, maxWireDepth)) {
        // The error carries null instead of the document, so the over-deep value is not copied
        // into it.
        throw WireDecodeError(QString::fromLatin1(record), std::nullopt, nullptr,
                              QStringLiteral("nested deeper than %1 levels").arg(maxWireDepth));
    }
}

// `missing` must not be empty, since its first entry becomes the error's key. The message names
// all of them, as in "missing required keys: id, title" under the key "id".
void throwMissing(const char* record, const Json& object, const QList<std::string_view>& missing) {
    QStringList names;
    for (auto key : missing) {
        names.append(text(key));
    }
    throw WireDecodeError(QString::fromLatin1(record), names.first(), object,
                          QStringLiteral("missing required keys: ") +
                              names.join(QStringLiteral(", ")));
}

void throwField(const char* record, std::string_view key, const Json& object,
                const QString& message) {
    throw WireDecodeError(QString::fromLatin1(record), text(key), object, message);
}

void throwNotObject(const char* record, const Json& value) {
    throw WireDecodeError(QString::fromLatin1(record), std::nullopt, value,
                          QStringLiteral("expected an object, got ") + describe(value));
}

QString describe(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return QStringLiteral("null");
    case Json::value_t::object:
        return QStringLiteral("an object");
    case Json::value_t::array:
        return QStringLiteral("a list");
    case Json::value_t::string: {
        QString s = text(value.get_ref<const std::string&>());
        // Keeps a long text from flooding the error message; the cut is counted in UTF-16 units.
        if (s.size() > 40) {
            s = s.left(40) + QStringLiteral("...");
        }
        return QStringLiteral("text \"") + s + QStringLiteral("\"");
    }
    default:
        return text(value.type_name()) + QStringLiteral(" ") + text(dumpJson(value));
    }
}

namespace {

constexpr double twoTo63 = 9223372036854775808.0;

// The JSON parser stores non-negative integers as unsigned, so ordinary ids come through here. A
// value above 9223372036854775807 is refused, as the cast would turn it negative.
qint64 fromUnsigned(const Json& v) {
    const auto u = v.get<std::uint64_t>();
    if (u > std::uint64_t(std::numeric_limits<qint64>::max())) {
        throw KindError{QStringLiteral("integer out of range: ") + text(dumpJson(v))};
    }
    return qint64(u);
}

} // namespace

qint64 decodeInteger(const Json& v) {
    switch (v.type()) {
    case Json::value_t::number_integer:
        return v.get<qint64>();
    case Json::value_t::number_unsigned:
        return fromUnsigned(v);
    case Json::value_t::number_float: {
        // Drops the fraction before the range check: 4.9 gives 4 and -4.9 gives -4.
        const double d = std::trunc(v.get<double>());
        if (!std::isfinite(d) || d < -twoTo63 || d >= twoTo63) {
            throw KindError{QStringLiteral("integer out of range: ") + text(dumpJson(v))};
        }
        return qint64(d);
    }
    default:
        throw KindError{QStringLiteral("expected an integer, got ") + describe(v)};
    }
}

// Judges by how the number was written: 4.0 and 4e0 parse as floats and are refused although they
// are whole.
qint64 decodeStrictInteger(const Json& v) {
    switch (v.type()) {
    case Json::value_t::number_integer:
        return v.get<qint64>();
    case Json::value_t::number_unsigned:
        return fromUnsigned(v);
    default:
        throw KindError{QStringLiteral("expected an integer without a fraction, got ") +
                        describe(v)};
    }
}

WireNumber decodeNumber(const Json& v) {
    switch (v.type()) {
    case Json::value_t::number_integer:
        return WireNumber(v.get<qint64>());
    case Json::value_t::number_unsigned: {
        const auto u = v.get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<qint64>::max())) {
            // Too large for qint64, so it is kept as a real, possibly rounded, and `isInteger` is
            // then false.
            return WireNumber(double(u));
        }
        return WireNumber(qint64(u));
    }
    case Json::value_t::number_float:
        return WireNumber(v.get<double>());
    default:
        throw KindError{QStringLiteral("expected a number, got ") + describe(v)};
    }
}

QDateTime decodeDateTime(const Json& v) {
    if (!v.is_string()) {
        throw KindError{QStringLiteral("expected a date-time text, got ") + describe(v)};
    }
    auto at = core::parseIsoDateTime(text(v.get_ref<const std::string&>()));
    if (!at) {
        throw KindError{QStringLiteral("not a date-time: ") + describe(v)};
    }
    return *at;
}

// A local time is written as its clock reading without a zone mark. Other times are converted to
// UTC first: 12:00 at +03:30 becomes 08:30:00.000Z.
Json encodeDateTime(const QDateTime& at) {
    if (at.timeSpec() == Qt::LocalTime) {
        return utf8(at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
    }
    return utf8(at.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) +
                QStringLiteral("Z"));
}

void throwEnum(const Json& v, const QStringList& accepted) {
    throw KindError{QStringLiteral("unknown value ") + describe(v) +
                    QStringLiteral("; accepted: ") + accepted.join(QStringLiteral(", "))};
}

// Values that compare equal must hash alike, or hashed containers would lose them. `std::hash` may
// differ between library implementations, so the result is not one to store.
qint64 hashJson(const Json& v) {
    switch (v.type()) {
    case Json::value_t::null:
        return 0;
    case Json::value_t::boolean:
        return v.get<bool>() ? 1231 : 1237;
    case Json::value_t::string:
        return qint64(std::hash<std::string>()(v.get_ref<const std::string&>()));
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        // Numbers that compare equal (4 and 4.0) hash alike.
        return qint64(std::hash<double>()(v.get<double>()));
    case Json::value_t::array: {
        qint64 h = 1;
        for (const auto& e : v) {
            // Multiplying by 31 makes element order count. The arithmetic is unsigned because it
            // may wrap, which is undefined for signed integers.
            h = combine(qint64(quint64(h) * 31), hashJson(e));
        }
        return h;
    }
    case Json::value_t::object: {
        qint64 h = 0;
        for (const auto& [key, value] : v.items()) {
            // Terms are summed, so key order does not change the hash; the XOR ties each value to
            // its key.
            h = combine(h, qint64(std::hash<std::string>()(key)) ^ hashJson(value));
        }
        return h;
    }
    default:
        return qint64(std::hash<std::string>()(dumpJson(v)));
    }
}

std::string dumpJson(const Json& v) {
    // Indent -1 keeps the text on one line and `false` leaves non-ASCII characters unescaped. The
    // default handler would throw on invalid UTF-8, even while an error message is being built.
    return v.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

// Appends to one string through the recursion: {"id":4,"tags":["a","b"]} becomes {id: 4, tags: [a,
// b]}. With texts unquoted, the result is for reading and cannot be parsed back.
void print(const Json& v, QString& out) {
    switch (v.type()) {
    case Json::value_t::string:
        out += text(v.get_ref<const std::string&>());
        return;
    case Json::value_t::array: {
        out += QLatin1Char('[');
        bool first = true;
        for (const auto& e : v) {
            if (!first) {
                out += QStringLiteral(", ");
            }
            first = false;
            print(e, out);
        }
        out += QLatin1Char(']');
        return;
    }
    case Json::value_t::object: {
        out += QLatin1Char('{');
        bool first = true;
        for (const auto& [key, value] : v.items()) {
            if (!first) {
                out += QStringLiteral(", ");
            }
            first = false;
            out += text(key) + QStringLiteral(": ");
            print(value, out);
        }
        out += QLatin1Char('}');
        return;
    }
    default:
        out += text(dumpJson(v));
        return;
    }
}

} // namespace

QString printJson(const Json& v) {
    QString out;
    print(v, out);
    return out;
}

} // namespace wire
} // namespace zuvo::api
