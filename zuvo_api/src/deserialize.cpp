/*
 * Decodes by walking a JSON value and a type name side by side: each generic layer stripped from
 * the name goes down one level in the value, until a basic or registered name is met. The depth
 * check comes first because that walk recurses. Results stay untyped in std::any, and a failing
 * element throws, so no partial list or map is returned.
 */
#include "zuvo_api/src/deserialize.h"

namespace zuvo::api {

DeserializeError::DeserializeError(Kind kind, QString message)
    : core::MessageError(std::move(message)), kind_(kind) {}

DeserializeError DeserializeError::cannotDeserialize() {
    return DeserializeError(Kind::cannotDeserialize, QStringLiteral("Cannot deserialize"));
}

namespace {

// The value's text form: a text unchanged, null as "null", numbers in decimal.
QString textForm(const Json& value) {
    // A string's content is taken without quotes, so "7" and 7 have the same text and both read as
    // int.
    if (value.is_string()) {
        return wire::text(value.get_ref<const std::string&>());
    }
    if (value.is_structured()) {
        return wire::printJson(value);
    }
    return wire::text(wire::dumpJson(value));
}

qint64 toInt(const Json& value) {
    if (value.is_number_integer()) {
        // An unsigned value such as 9223372036854775808 does not fit qint64, so it is refused
        // before the conversion.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max())) {
            throw DeserializeError(DeserializeError::Kind::format,
                                   QStringLiteral("integer out of range"));
        }
        return value.get<qint64>();
    }
    const QString s = textForm(value);
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    bool ok = false;
    // The pattern guards toLongLong: "+42" gives 42, while "4.2" and an empty text are refused.
    // Digits beyond the 64-bit range leave ok false, just as a mismatch does.
    const qint64 n = decimal.match(s).hasMatch() ? s.toLongLong(&ok) : 0;
    if (!ok) {
        throw DeserializeError(DeserializeError::Kind::format,
                               QStringLiteral("not an integer: ") + s);
    }
    return n;
}

double toDouble(const Json& value) {
    if (value.is_number_float()) {
        return value.get<double>();
    }
    const QString s = textForm(value);
    bool ok = false;
    const double d = s.trimmed() == s ? s.toDouble(&ok) : 0;
    if (!ok) {
        throw DeserializeError(DeserializeError::Kind::format,
                               QStringLiteral("not a number: ") + s);
    }
    return d;
}

// The inner name of a generic form, or nothing when `name` is not of that form.
std::optional<QString> innerName(const QString& name, QLatin1String prefix, bool trim) {
    if (!name.startsWith(prefix) || !name.endsWith(QLatin1Char('>')) ||
        name.size() < prefix.size() + 1) {
        return std::nullopt;
    }
    // Only the outermost layer goes: "List<Set<int>>" leaves "Set<int>", which resolve() takes
    // apart in turn.
    QString inner = name.mid(prefix.size(), name.size() - prefix.size() - 1);
    // As a regular expression's ".", the inner part matches no line break.
    if (inner.contains(QLatin1Char('\n')) || inner.contains(QLatin1Char('\r')) ||
        inner.contains(QChar(0x2028)) || inner.contains(QChar(0x2029))) {
        return std::nullopt;
    }
    return trim ? inner.trimmed() : inner;
}

std::any resolve(const Json& value, const QString& name) {
    if (name == QLatin1String("String")) {
        return textForm(value);
    }
    if (name == QLatin1String("int")) {
        return toInt(value);
    }
    if (name == QLatin1String("bool")) {
        // Unlike int, odd input does not fail here: "TRUE", "1" and 1 are true, and other values,
        // null included, are false.
        if (value.is_boolean()) {
            return value.get<bool>();
        }
        const QString s = textForm(value).toLower();
        return s == QLatin1String("true") || s == QLatin1String("1");
    }
    if (name == QLatin1String("double")) {
        return toDouble(value);
    }
    // Registered names are tried before the generic forms. The object check applies to records
    // only; an enumeration's value goes straight to its decoder.
    if (const auto* entry = RecordTable::shared().find(name)) {
        if (entry->isRecord && !value.is_object()) {
            throw DeserializeError(DeserializeError::Kind::type,
                                   name + QStringLiteral(" needs an object, got ") +
                                       wire::describe(value));
        }
        return entry->decode(value);
    }
    // The value's shape and the name must agree, or control falls to the throw at the end. The
    // inner name is resolved per element, so an empty array succeeds even with an unknown one.
    if (value.is_array()) {
        if (auto inner = innerName(name, QLatin1String("List<"), false)) {
            DynamicList out;
            out.items.reserve(qsizetype(value.size()));
            for (const auto& element : value) {
                out.items.append(resolve(element, *inner));
            }
            return out;
        }
        // JSON has no sets: a set name reads an array.
        if (auto inner = innerName(name, QLatin1String("Set<"), false)) {
            // Duplicates are kept here; they vanish when FromDynamic inserts the items into a
            // QSet.
            DynamicSet out;
            for (const auto& element : value) {
                out.items.append(resolve(element, *inner));
            }
            return out;
        }
    }
    if (value.is_object()) {
        // Trimming admits the blank after the comma in "Map<String, int>".
        if (auto inner = innerName(name, QLatin1String("Map<String,"), true)) {
            DynamicMap out;
            out.entries.reserve(qsizetype(value.size()));
            for (const auto& [key, element] : value.items()) {
                out.entries.append({wire::text(key), resolve(element, *inner)});
            }
            return out;
        }
    }
    throw DeserializeError::cannotDeserialize();
}

} // namespace

std::any deserializeValue(const Json& value, const QString& typeName) {
    if (!wire::withinDepth(value, maxWireDepth)) {
        throw WireDecodeError(typeName, std::nullopt, nullptr,
                              QStringLiteral("nested deeper than %1 levels").arg(maxWireDepth));
    }
    return resolve(value, typeName);
}

} // namespace zuvo::api
