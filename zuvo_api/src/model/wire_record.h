#pragma once

// The wire-record kit: a record declares each field once, member and key on one line, and gets
// `fromJson`, `toJson`, value equality, a hash, a printed form and a registry entry from the one
// generic codec below.
//
// A full record, with every kind of field the kit knows:
//
//   #include "zuvo_api/src/model/wire_record.h"
//
//   namespace zuvo::api {
//
//   enum class LessonState { done, current, locked };
//   ZUVO_WIRE_ENUM(LessonState, {LessonState::done, "done"}, {LessonState::current, "current"},
//                  {LessonState::locked, "locked"})
//
//   struct LessonRow {
//       ZUVO_WIRE_FIELDS(LessonRow);
//       ZUVO_WIRE_REQUIRED(qint64, id, "id");                 // integer, truncated toward zero
//       ZUVO_WIRE_REQUIRED(QString, title, "title");          // text
//       ZUVO_WIRE_NULLABLE(QString, subtitle, "subtitle");    // text, present but may be null
//       ZUVO_WIRE_REQUIRED(WireNumber, ratingAvg, "rating_avg"); // integer or real, as it came
//       ZUVO_WIRE_REQUIRED(bool, isFree, "is_free");          // boolean
//       ZUVO_WIRE_REQUIRED(LessonState, state, "state");      // enumeration by value table
//       ZUVO_WIRE_REQUIRED(QList<QString>, tags, "tags");     // list of text
//       ZUVO_WIRE_REQUIRED(WireMap<qint64>, counts, "counts"); // map of text to integer
//       ZUVO_WIRE_OPTIONAL(Json, extra, "extra");             // any value, may be absent
//       ZUVO_WIRE_REQUIRED(QList<LessonAttachmentRow>, attachments, "attachments"); // records
//       ZUVO_WIRE_OPTIONAL(QDateTime, publishedAt, "published_at"); // ISO-8601 text on the wire
//   };
//
//   } // namespace zuvo::api
//
// and, in the area's registration function (see record_table.h):
//
//   table.add<LessonRow, LessonAttachmentRow>();
//
// Rules:
// - Each field line declares the member, value-initialised (`qint64 id{}`), and its key. The
//   type picks the kind: QString, qint64, int, WireNumber, bool, Json (any value), QDateTime, an
//   enumeration declared with ZUVO_WIRE_ENUM, another record, QList<X> and WireMap<X> of any of
//   these. `WireMap<qint64>` refuses values with a fraction or exponent. A type with a comma in
//   it needs an alias.
// - Presence: ZUVO_WIRE_REQUIRED (key present, null refused), ZUVO_WIRE_NULLABLE (key present,
//   null gives no value; written back as null), ZUVO_WIRE_OPTIONAL (key may be absent or null;
//   written only when set). The member of the last two is a `std::optional` of the type named.
// - Fields are written, compared and hashed in declaration order; unknown keys are ignored. The
//   fields of a record sit within maxRecordLines lines of its ZUVO_WIRE_FIELDS, one a line.
// - Records are aggregates: build them with designated initializers
//   (`LessonRow{.id = 1, .title = u"..."_s}`).
// - A record that repeats another's keys and adds some derives from it and starts with
//   `ZUVO_WIRE_FIELDS_ON` (see below); set the base's members by name after construction, as
//   designated initializers cannot reach them.
// - A value declared elsewhere (a domain value whose fields match a reply's keys one for one)
//   becomes a record without a wire copy of it: declare its fields next to the records, at
//   namespace scope in zuvo::api, with `ZUVO_WIRE_RECORD_OF` (see below). Its codec is the same;
//   it has no `fromJson`/`toJson` members, so use `wire::decodeRecord<T>` and
//   `wire::encodeFields`.
// - `fromJson` throws `WireDecodeError` (record, key, the object being read, a message); a
//   failure inside a nested record keeps the nested record's name, key and object. Input nested
//   deeper than 64 levels is refused before anything is read.

#include "zuvo_core/src/message_error.h"

#include <QByteArray>
#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

namespace zuvo::api {

using Json = nlohmann::ordered_json;

// Deepest nesting of arrays and objects a reply may have.
inline constexpr int maxWireDepth = 64;

// The one decode error of every record.
class WireDecodeError : public core::MessageError {
public:
    WireDecodeError(QString record, std::optional<QString> key, Json object, QString message);

    // The record that failed, "ChapterResource".
    const QString& record() const { return record_; }
    // The key being read; none when no key applies.
    const std::optional<QString>& key() const { return key_; }
    // The object that was being decoded (the nested one for a nested failure).
    const Json& object() const { return *object_; }

private:
    QString record_;
    std::optional<QString> key_;
    std::shared_ptr<const Json> object_;
};

// A number held as it arrived: an integer stays an integer, a real a real. Equal by numeric
// value (4 equals 4.0).
class WireNumber {
public:
    WireNumber() = default;
    WireNumber(qint64 v) : value_(v) {}
    WireNumber(int v) : value_(qint64(v)) {}
    WireNumber(double v) : value_(v) {}

    bool isInteger() const { return std::holds_alternative<qint64>(value_); }
    double toDouble() const {
        return isInteger() ? double(std::get<qint64>(value_)) : std::get<double>(value_);
    }
    // Truncated toward zero; 0 for a real outside the 64-bit range.
    qint64 toInteger() const;

    Json toJson() const {
        return isInteger() ? Json(std::get<qint64>(value_)) : Json(std::get<double>(value_));
    }
    friend bool operator==(const WireNumber& a, const WireNumber& b) {
        if (a.isInteger() && b.isInteger()) {
            return std::get<qint64>(a.value_) == std::get<qint64>(b.value_);
        }
        return a.toDouble() == b.toDouble();
    }

private:
    std::variant<qint64, double> value_{qint64(0)};
};

// A map with text keys that keeps the order in which keys arrived.
template <typename T> class WireMap {
public:
    using Entry = std::pair<QString, T>;

    WireMap() = default;
    WireMap(std::initializer_list<Entry> entries) {
        for (const auto& e : entries) {
            insert(e.first, e.second);
        }
    }

    // Replaces the value of an existing key in place; a new key goes last.
    void insert(const QString& key, T value) {
        for (auto& e : entries_) {
            if (e.first == key) {
                e.second = std::move(value);
                return;
            }
        }
        entries_.append(Entry(key, std::move(value)));
    }
    const T* find(const QString& key) const {
        for (const auto& e : entries_) {
            if (e.first == key) {
                return &e.second;
            }
        }
        return nullptr;
    }
    bool contains(const QString& key) const { return find(key) != nullptr; }
    T value(const QString& key, T fallback = T()) const {
        const T* v = find(key);
        return v ? *v : fallback;
    }
    QList<QString> keys() const {
        QList<QString> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_) {
            out.append(e.first);
        }
        return out;
    }
    qsizetype size() const { return entries_.size(); }
    bool isEmpty() const { return entries_.isEmpty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const QList<Entry>& entries() const { return entries_; }
    void reserve(qsizetype n) { entries_.reserve(n); }
    // Appends without looking for the key (the decoder's JSON objects have unique keys).
    void appendUnique(QString key, T value) {
        entries_.append(Entry(std::move(key), std::move(value)));
    }

    friend bool operator==(const WireMap& a, const WireMap& b) { return a.entries_ == b.entries_; }

private:
    QList<Entry> entries_;
};

namespace wire {

// ---- Enumerations --------------------------------------------------------------------------

// One member and its wire value (a text or a number). A number is matched by numeric value
// (5 and 5.0 alike); one declared whole is written as a JSON integer, a real as a real.
template <typename E> struct EnumEntry {
    E member;
    std::string_view text;
    double number = 0;
    long long integer = 0;
    bool isNumber = false;
    bool isInteger = false;

    constexpr EnumEntry(E m, const char* t) : member(m), text(t) {}
    constexpr EnumEntry(E m, int n)
        : member(m), number(n), integer(n), isNumber(true), isInteger(true) {}
    constexpr EnumEntry(E m, long long n)
        : member(m), number(double(n)), integer(n), isNumber(true), isInteger(true) {}
    constexpr EnumEntry(E m, double n) : member(m), number(n), isNumber(true) {}

    Json toJson() const {
        if (!isNumber) {
            return std::string(text);
        }
        return isInteger ? Json(qint64(integer)) : Json(number);
    }
};

template <typename E, std::size_t N> struct EnumTable {
    const char* name;
    std::array<EnumEntry<E>, N> entries;
};

template <typename E, std::size_t N>
constexpr EnumTable<E, N> makeEnumTable(const char* name, std::array<EnumEntry<E>, N> entries) {
    return {name, entries};
}

template <typename E>
concept Enumeration = std::is_enum_v<E> && requires(E e) {
    zuvoWireEnum(e);
};

template <Enumeration E> constexpr auto enumTable() {
    return zuvoWireEnum(E{});
}

// ---- Fields --------------------------------------------------------------------------------

enum class Presence { required, nullable, optional };

template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};

template <typename R, typename M> struct Field {
    using Member = M;
    std::string_view key;
    M R::*member;
    Presence presence;
};

template <typename R, typename M> constexpr Field<R, M> required(const char* key, M R::*member) {
    static_assert(!IsOptional<M>::value,
                  "a required field holds a plain value; use w::nullable or w::optional");
    return {key, member, Presence::required};
}
template <typename R, typename M>
constexpr Field<R, std::optional<M>> nullable(const char* key, std::optional<M> R::*member) {
    return {key, member, Presence::nullable};
}
template <typename R, typename M>
constexpr Field<R, std::optional<M>> optional(const char* key, std::optional<M> R::*member) {
    return {key, member, Presence::optional};
}

// The name and fields of a record: its own (ZUVO_WIRE_RECORD in the struct), or those declared
// for a type of another layer with ZUVO_WIRE_RECORD_OF.
template <typename T> struct RecordOf {};
template <typename T>
requires requires {
    T::wireFields();
    { T::wireName } -> std::convertible_to<const char*>;
}
struct RecordOf<T> {
    static constexpr const char* wireName = T::wireName;
    static constexpr auto wireFields() { return T::wireFields(); }
};

template <typename R>
concept Record = requires {
    RecordOf<R>::wireFields();
    { RecordOf<R>::wireName } -> std::convertible_to<const char*>;
};

template <Record R> constexpr auto fieldsOf() {
    return RecordOf<R>::wireFields();
}
template <Record R> constexpr const char* nameOf() {
    return RecordOf<R>::wireName;
}

// The fields of the record `Base` as fields of `R`, a record derived from it.
template <typename R, typename Base> constexpr auto baseFields() {
    static_assert(std::is_base_of_v<Base, R>);
    return std::apply(
        [](auto... field) {
            return std::make_tuple(Field<R, typename decltype(field)::Member>{
                field.key, field.member, field.presence}...);
        },
        fieldsOf<Base>());
}

// ---- Fields declared with their members ----------------------------------------------------

// A field declared with ZUVO_WIRE_REQUIRED and its kin is found through a function overloaded on
// the field's line, counted from the record's ZUVO_WIRE_FIELDS line: lines keep the order of
// declaration and are the same in every translation unit.
inline constexpr int maxRecordLines = 64;

template <int Line> struct FieldLine {};
// Hides the field functions of a base record.
struct NoFieldLine {};

template <typename R, int Line>
concept HasFieldAt = requires {
    R::zuvoWireField(FieldLine<Line>{});
};

template <typename R, std::size_t... I> constexpr auto fieldLines(std::index_sequence<I...>) {
    constexpr std::array<bool, sizeof...(I)> has{HasFieldAt<R, int(I)>...};
    std::array<int, (std::size_t(HasFieldAt<R, int(I)>) + ... + 0)> lines{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < has.size(); ++i) {
        if (has[i]) {
            lines[n++] = int(i);
        }
    }
    return lines;
}

template <typename R>
inline constexpr auto declaredLines = fieldLines<R>(std::make_index_sequence<maxRecordLines>());

// The fields declared in `R` itself, in line order.
template <typename R> constexpr auto declaredFields() {
    return []<std::size_t... J>(std::index_sequence<J...>) {
        return std::make_tuple(R::zuvoWireField(FieldLine<declaredLines<R>[J]> {})...);
    }
    (std::make_index_sequence<declaredLines<R>.size()>());
}

// ---- Helpers (wire_record.cpp) -------------------------------------------------------------

// What a converter throws; the field loop turns it into a WireDecodeError under its key.
struct KindError {
    QString message;
};

QString text(std::string_view s);
std::string utf8(const QString& s);
// Throws WireDecodeError naming `record` when `json` nests deeper than maxWireDepth.
void checkDepth(const Json& json, const char* record);
bool withinDepth(const Json& json, int maxDepth);
// The same check on JSON text before it is parsed (parsing itself may recurse on deep input).
bool textWithinDepth(QByteArrayView text, int maxDepth);
[[noreturn]] void throwMissing(const char* record, const Json& object,
                               const QList<std::string_view>& missing);
[[noreturn]] void throwField(const char* record, std::string_view key, const Json& object,
                             const QString& message);
[[noreturn]] void throwNotObject(const char* record, const Json& value);
QString describe(const Json& value);
qint64 decodeInteger(const Json& v);
qint64 decodeStrictInteger(const Json& v);
WireNumber decodeNumber(const Json& v);
QDateTime decodeDateTime(const Json& v);
Json encodeDateTime(const QDateTime& at);
[[noreturn]] void throwEnum(const Json& v, const QStringList& accepted);
qint64 hashJson(const Json& v);
// {key: value, ...} with texts unquoted and null as null.
QString printJson(const Json& v);
// JSON text of `v`; invalid UTF-8 is replaced, never thrown on.
std::string dumpJson(const Json& v);

inline qint64 combine(qint64 sum, qint64 term) {
    return qint64(quint64(sum) + quint64(term));
}

// ---- Codecs by C++ type --------------------------------------------------------------------

template <typename T> struct Codec {
    static_assert(sizeof(T) == 0, "this type is no kind of the wire-record kit");
};

template <> struct Codec<QString> {
    static QString decode(const Json& v) {
        if (!v.is_string()) {
            throw KindError{QStringLiteral("expected text, got ") + describe(v)};
        }
        return text(v.get_ref<const std::string&>());
    }
    static Json encode(const QString& v) { return utf8(v); }
    static qint64 hash(const QString& v) { return qint64(qHash(v)); }
};

template <> struct Codec<qint64> {
    static qint64 decode(const Json& v) { return decodeInteger(v); }
    static Json encode(qint64 v) { return v; }
    static qint64 hash(qint64 v) { return v; }
};

// An integer held in an int (a count, a percentage): read as qint64, then narrowed.
template <> struct Codec<int> {
    static int decode(const Json& v) { return int(decodeInteger(v)); }
    static Json encode(int v) { return qint64(v); }
    static qint64 hash(int v) { return v; }
};

template <> struct Codec<WireNumber> {
    static WireNumber decode(const Json& v) { return decodeNumber(v); }
    static Json encode(const WireNumber& v) { return v.toJson(); }
    static qint64 hash(const WireNumber& v) {
        // Through the double, so 4 and 4.0 hash alike.
        return qint64(std::hash<double>()(v.toDouble()));
    }
};

template <> struct Codec<bool> {
    static bool decode(const Json& v) {
        if (!v.is_boolean()) {
            throw KindError{QStringLiteral("expected a boolean, got ") + describe(v)};
        }
        return v.get<bool>();
    }
    static Json encode(bool v) { return v; }
    static qint64 hash(bool v) { return v ? 1231 : 1237; }
};

// Any value but null, as it arrived.
template <> struct Codec<Json> {
    static Json decode(const Json& v) { return v; }
    static Json encode(const Json& v) { return v; }
    static qint64 hash(const Json& v) { return hashJson(v); }
};

template <> struct Codec<QDateTime> {
    static QDateTime decode(const Json& v) { return decodeDateTime(v); }
    static Json encode(const QDateTime& v) { return encodeDateTime(v); }
    static qint64 hash(const QDateTime& v) { return v.toMSecsSinceEpoch(); }
};

template <Enumeration E> struct Codec<E> {
    static E decode(const Json& v) {
        constexpr auto table = enumTable<E>();
        for (const auto& e : table.entries) {
            if (e.isNumber ? (v.is_number() && v.get<double>() == e.number)
                           : (v.is_string() && v.get_ref<const std::string&>() == e.text)) {
                return e.member;
            }
        }
        QStringList accepted;
        for (const auto& e : table.entries) {
            accepted.append(!e.isNumber   ? text(e.text)
                            : e.isInteger ? QString::number(e.integer)
                                          : QString::number(e.number));
        }
        throwEnum(v, accepted);
    }
    static Json encode(E m) {
        constexpr auto table = enumTable<E>();
        for (const auto& e : table.entries) {
            if (e.member == m) {
                return e.toJson();
            }
        }
        return nullptr;
    }
    static qint64 hash(E m) { return qint64(m) + 1; }
};

// The wire value of an enumeration member as text (what a query string receives).
template <Enumeration E> QString wireValue(E m) {
    Json v = Codec<E>::encode(m);
    return v.is_string() ? text(v.get_ref<const std::string&>()) : QString::fromStdString(v.dump());
}

// The member whose wire text is exactly `value`; none otherwise (a numeric member never is).
template <Enumeration E> std::optional<E> enumFromText(const QString& value) {
    for (const auto& e : enumTable<E>().entries) {
        if (!e.isNumber && text(e.text) == value) {
            return e.member;
        }
    }
    return std::nullopt;
}

template <typename T> struct Codec<QList<T>> {
    static QList<T> decode(const Json& v) {
        if (!v.is_array()) {
            throw KindError{QStringLiteral("expected a list, got ") + describe(v)};
        }
        QList<T> out;
        out.reserve(qsizetype(v.size()));
        for (const auto& element : v) {
            if (element.is_null()) {
                throw KindError{QStringLiteral("a list element is null")};
            }
            out.append(Codec<T>::decode(element));
        }
        return out;
    }
    static Json encode(const QList<T>& list) {
        Json out = Json::array();
        for (const auto& element : list) {
            out.push_back(Codec<T>::encode(element));
        }
        return out;
    }
    static qint64 hash(const QList<T>& list) {
        qint64 h = 1;
        for (const auto& element : list) {
            h = combine(qint64(quint64(h) * 31), Codec<T>::hash(element));
        }
        return h;
    }
};

template <typename T> struct MapValueCodec : Codec<T> {};
// A map of text to integer refuses a value written with a fraction or exponent.
template <> struct MapValueCodec<qint64> : Codec<qint64> {
    static qint64 decode(const Json& v) { return decodeStrictInteger(v); }
};

template <typename T> struct Codec<WireMap<T>> {
    static WireMap<T> decode(const Json& v) {
        if (!v.is_object()) {
            throw KindError{QStringLiteral("expected a map, got ") + describe(v)};
        }
        WireMap<T> out;
        out.reserve(qsizetype(v.size()));
        for (const auto& [key, value] : v.items()) {
            if (value.is_null()) {
                throw KindError{QStringLiteral("the value of ") + text(key) +
                                QStringLiteral(" is null")};
            }
            out.appendUnique(text(key), MapValueCodec<T>::decode(value));
        }
        return out;
    }
    static Json encode(const WireMap<T>& map) {
        Json out = Json::object();
        for (const auto& [key, value] : map) {
            out[utf8(key)] = Codec<T>::encode(value);
        }
        return out;
    }
    static qint64 hash(const WireMap<T>& map) {
        qint64 h = 0;
        for (const auto& [key, value] : map) {
            h = combine(h, qint64(qHash(key)) ^ Codec<T>::hash(value));
        }
        return h;
    }
};

template <Record R> R decodeFields(const Json& object);
template <Record R> Json encodeFields(const R& record);
template <Record R> qint64 hashFields(const R& record);

template <Record R> struct Codec<R> {
    static R decode(const Json& v) {
        if (!v.is_object()) {
            throw KindError{QStringLiteral("expected an object, got ") + describe(v)};
        }
        return decodeFields<R>(v);
    }
    static Json encode(const R& r) { return encodeFields(r); }
    static qint64 hash(const R& r) { return hashFields(r); }
};

// ---- The record codec ----------------------------------------------------------------------

template <typename M> struct ValueOf { using type = M; };
template <typename M> struct ValueOf<std::optional<M>> { using type = M; };

// The value under `key`, or null when absent. Replies usually list keys in field order, so
// the entry at `hint` is tried first.
inline const Json* lookup(const Json::object_t& object, std::string_view key, std::size_t& hint) {
    if (hint < object.size()) {
        auto it = object.begin() + std::ptrdiff_t(hint);
        if (it->first == key) {
            ++hint;
            return &it->second;
        }
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it->first == key) {
            hint = std::size_t(it - object.begin()) + 1;
            return &it->second;
        }
    }
    return nullptr;
}

template <Record R, typename F>
void decodeField(R& record, const F& field, const Json* value, const Json& object) {
    using M = std::remove_cvref_t<decltype(record.*(field.member))>;
    using V = typename ValueOf<M>::type;
    if (value == nullptr || value->is_null()) {
        if (field.presence == Presence::required) {
            throwField(nameOf<R>(), field.key, object, QStringLiteral("null where a value is due"));
        }
        return;
    }
    try {
        record.*(field.member) = Codec<V>::decode(*value);
    } catch (const KindError& e) {
        throwField(nameOf<R>(), field.key, object, e.message);
    }
}

template <Record R> R decodeFields(const Json& object) {
    constexpr auto fields = fieldsOf<R>();
    constexpr std::size_t n = std::tuple_size_v<decltype(fields)>;
    const auto& entries = object.get_ref<const Json::object_t&>();
    std::array<const Json*, n> found{};
    std::size_t hint = 0;
    bool missing = false;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((found[I] = lookup(entries, std::get<I>(fields).key, hint),
          missing |= found[I] == nullptr && std::get<I>(fields).presence != Presence::optional),
         ...);
    }
    (std::make_index_sequence<n>());
    if (missing) {
        QList<std::string_view> keys;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((found[I] == nullptr && std::get<I>(fields).presence != Presence::optional
                  ? keys.append(std::get<I>(fields).key)
                  : void()),
             ...);
        }
        (std::make_index_sequence<n>());
        throwMissing(nameOf<R>(), object, keys);
    }
    R record{};
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (decodeField(record, std::get<I>(fields), found[I], object), ...);
    }
    (std::make_index_sequence<n>());
    return record;
}

template <Record R> R decodeRecord(const Json& json) {
    checkDepth(json, nameOf<R>());
    if (!json.is_object()) {
        throwNotObject(nameOf<R>(), json);
    }
    return decodeFields<R>(json);
}

template <Record R> Json encodeFields(const R& record) {
    Json out = Json::object();
    auto& entries = out.get_ref<Json::object_t&>();
    std::apply(
        [&](const auto&... field) {
            auto one = [&](const auto& f) {
                const auto& member = record.*(f.member);
                using M = std::remove_cvref_t<decltype(member)>;
                if constexpr (IsOptional<M>::value) {
                    using V = typename M::value_type;
                    if (member) {
                        entries.emplace_back(std::string(f.key), Codec<V>::encode(*member));
                    } else if (f.presence != Presence::optional) {
                        entries.emplace_back(std::string(f.key), nullptr);
                    }
                } else {
                    entries.emplace_back(std::string(f.key), Codec<M>::encode(member));
                }
            };
            (one(field), ...);
        },
        fieldsOf<R>());
    return out;
}

template <Record R> qint64 hashFields(const R& record) {
    qint64 sum = 0;
    std::apply(
        [&](const auto&... field) {
            auto one = [&](const auto& f) {
                const auto& member = record.*(f.member);
                using M = std::remove_cvref_t<decltype(member)>;
                if constexpr (IsOptional<M>::value) {
                    sum = combine(sum, member ? Codec<typename M::value_type>::hash(*member) : 0);
                } else {
                    sum = combine(sum, Codec<M>::hash(member));
                }
            };
            (one(field), ...);
        },
        fieldsOf<R>());
    return sum;
}

// Field-by-field equality through the same codecs (so numbers compare by numeric value).
template <typename T> bool equal(const T& a, const T& b);

template <Record R> bool equalFields(const R& a, const R& b) {
    return std::apply(
        [&](const auto&... field) { return (equal(a.*(field.member), b.*(field.member)) && ...); },
        fieldsOf<R>());
}

template <typename T> bool equal(const T& a, const T& b) {
    if constexpr (Record<T>) {
        return equalFields(a, b);
    } else if constexpr (IsOptional<T>::value) {
        return a.has_value() == b.has_value() && (!a || equal(*a, *b));
    } else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, QString> &&
                         !std::is_same_v<T, Json>) {
        // Lists.
        if (a.size() != b.size()) {
            return false;
        }
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (!equal(a[i], b[i])) {
                return false;
            }
        }
        return true;
    } else if constexpr (requires { typename T::Entry; }) {
        // Maps: the same keys in the same order, values equal.
        const auto& x = a.entries();
        const auto& y = b.entries();
        if (x.size() != y.size()) {
            return false;
        }
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (x[i].first != y[i].first || !equal(x[i].second, y[i].second)) {
                return false;
            }
        }
        return true;
    } else {
        return a == b;
    }
}

} // namespace wire
} // namespace zuvo::api

// Declares an enumeration's wire values: ZUVO_WIRE_ENUM(Platform, {Platform::android,
// "android"}, ...). Put it right after the enum, in the enum's namespace.
#define ZUVO_WIRE_ENUM(E, ...)                                                                     \
    [[maybe_unused]] constexpr auto zuvoWireEnum(E) {                                              \
        return ::zuvo::api::wire::makeEnumTable<E>(                                                \
            #E, std::to_array<::zuvo::api::wire::EnumEntry<E>>({__VA_ARGS__}));                    \
    }                                                                                              \
    [[maybe_unused]] inline QString toString(E member) {                                           \
        return ::zuvo::api::wire::wireValue(member);                                               \
    }

// Makes a struct a wire record whose fields are declared on the lines that follow, one member
// and its key a line (see the example at the top of this file).
#define ZUVO_WIRE_FIELDS(Type)                                                                     \
    static constexpr const char* wireName = #Type;                                                 \
    ZUVO_WIRE_DECLARED_FIELDS(Type)

// The same for a struct derived from the record `Base`: the base's fields first, then the ones
// declared after it (none for a record that only renames its base).
//
//   struct OrderResource : OrderSummaryResource {
//       ZUVO_WIRE_FIELDS_ON(OrderResource, OrderSummaryResource);
//       ZUVO_WIRE_REQUIRED(QList<OrderLineResource>, items, "items");
//   };
#define ZUVO_WIRE_FIELDS_ON(Type, Base)                                                            \
    static constexpr const char* wireName = #Type;                                                 \
    ZUVO_WIRE_FIELD_LINES(Type)                                                                    \
    static constexpr auto wireFields() {                                                           \
        return std::tuple_cat(::zuvo::api::wire::baseFields<Type, Base>(),                         \
                              ::zuvo::api::wire::declaredFields<Type>());                          \
    }                                                                                              \
    ZUVO_WIRE_RECORD_MEMBERS(Type) static_assert(true)

// The fields and members of a record that has its own `wireName` (a record template).
#define ZUVO_WIRE_DECLARED_FIELDS(Type)                                                            \
    ZUVO_WIRE_FIELD_LINES(Type)                                                                    \
    static constexpr auto wireFields() {                                                           \
        return ::zuvo::api::wire::declaredFields<Type>();                                          \
    }                                                                                              \
    ZUVO_WIRE_RECORD_MEMBERS(Type) static_assert(true)

#define ZUVO_WIRE_FIELD_LINES(Type)                                                                \
    using ZuvoWireSelf = Type;                                                                     \
    static constexpr int zuvoWireFirstLine = __LINE__;                                             \
    static void zuvoWireField(::zuvo::api::wire::NoFieldLine);

// One field: the member `name` of type `T`, value-initialised, read from and written under `key`.
// `T` is the plain value: the member of a nullable or optional field is `std::optional<T>`. A
// type with a comma in it needs an alias first.
#define ZUVO_WIRE_REQUIRED(T, name, key)                                                           \
    static_assert(!::zuvo::api::wire::IsOptional<T>::value,                                        \
                  "a required field holds a plain value; use ZUVO_WIRE_NULLABLE or OPTIONAL");     \
    ZUVO_WIRE_FIELD_AT(required, T, name, key)                                                     \
    T name {}
#define ZUVO_WIRE_NULLABLE(T, name, key)                                                           \
    ZUVO_WIRE_FIELD_AT(nullable, std::optional<T>, name, key)                                      \
    std::optional<T> name {}
#define ZUVO_WIRE_OPTIONAL(T, name, key)                                                           \
    ZUVO_WIRE_FIELD_AT(optional, std::optional<T>, name, key)                                      \
    std::optional<T> name {}

#define ZUVO_WIRE_FIELD_AT(kind, M, name, key)                                                     \
    static_assert(__LINE__ - zuvoWireFirstLine < ::zuvo::api::wire::maxRecordLines,                \
                  "a record's fields end within maxRecordLines lines of ZUVO_WIRE_FIELDS");        \
    static constexpr ::zuvo::api::wire::Field<ZuvoWireSelf, M> zuvoWireField(                      \
        ::zuvo::api::wire::FieldLine<__LINE__ - zuvoWireFirstLine>) {                              \
        return {key, &ZuvoWireSelf::name, ::zuvo::api::wire::Presence::kind};                      \
    }

// Makes `Type`, a value of another layer whose fields match the keys one for one, a record named
// `Name` (and an alias of that name), without a wire copy of it. At namespace scope in
// zuvo::api, next to the records:
//
//   ZUVO_WIRE_RECORD_OF(domain::DailyGoal, MeHome200ResponseDataDailyGoal,
//                       w::required("minutes_watched", &R::minutesWatched), ...)
//
// `R` names `Type` in the field list. The type stays as it is: no members are added to it.
#define ZUVO_WIRE_RECORD_OF(Type, Name, ...)                                                       \
    template <> struct wire::RecordOf<Type> {                                                      \
        static constexpr const char* wireName = #Name;                                             \
        static constexpr auto wireFields() {                                                       \
            namespace w = ::zuvo::api::wire;                                                       \
            using R = Type;                                                                        \
            return std::make_tuple(__VA_ARGS__);                                                   \
        }                                                                                          \
    };                                                                                             \
    using Name = Type;

// The members every record gets from its `wireName` and `wireFields()`.
#define ZUVO_WIRE_RECORD_MEMBERS(Type)                                                             \
    static Type fromJson(const ::zuvo::api::Json& json) {                                          \
        return ::zuvo::api::wire::decodeRecord<Type>(json);                                        \
    }                                                                                              \
    ::zuvo::api::Json toJson() const {                                                             \
        return ::zuvo::api::wire::encodeFields(*this);                                             \
    }                                                                                              \
    QString toString() const {                                                                     \
        return ::zuvo::api::wire::printJson(toJson());                                             \
    }                                                                                              \
    qint64 hash() const {                                                                          \
        return ::zuvo::api::wire::hashFields(*this);                                               \
    }                                                                                              \
    friend bool operator==(const Type& a, const Type& b) {                                         \
        return ::zuvo::api::wire::equalFields(a, b);                                               \
    }                                                                                              \
    friend size_t qHash(const Type& r, size_t seed = 0) noexcept {                                 \
        return size_t(r.hash()) ^ seed;                                                            \
    }                                                                                              \
    friend std::ostream& operator<<(std::ostream& os, const Type& r) {                             \
        return os << r.toString().toStdString();                                                   \
    }
