#pragma once

// Decodes a JSON value into the type named by text: "String", "int", "bool", "double", any
// registered record or enumeration name, and the generic forms "List<X>", "Set<X>" and
// "Map<String, X>", which nest.
//
//   auto page = deserialize<OrdersIndex200Response>(json, u"OrdersIndex200Response"_s);
//   auto ids = deserialize<QList<qint64>>(json, u"List<int>"_s);

#include "zuvo_api/src/model/record_table.h"
#include "zuvo_api/src/model/wire_record.h"
#include "zuvo_core/src/message_error.h"

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <any>
#include <exception>

namespace zuvo::api {

class DeserializeError : public core::MessageError {
public:
    enum class Kind {
        // A name no step knows, or a generic name whose form does not fit the value.
        cannotDeserialize,
        // A record name given a value that is no object, or a result of another type.
        type,
        // "int" or "double" given a text form that is no such number.
        format,
    };

    DeserializeError(Kind kind, QString message);
    static DeserializeError cannotDeserialize();

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// What the generic forms decode to before the typed conversion.
struct DynamicList {
    QList<std::any> items;
};
struct DynamicSet {
    QList<std::any> items;
};
struct DynamicMap {
    QList<std::pair<QString, std::any>> entries;
};

// The untyped result: QString, qint64, bool, double, a record, an enumeration member or one of
// the dynamic forms above. Throws DeserializeError or the records' WireDecodeError; input
// nested deeper than 64 levels fails with WireDecodeError.
std::any deserializeValue(const Json& value, const QString& typeName);

namespace detail {

template <typename T> struct FromDynamic {
    static T convert(std::any&& v) {
        if constexpr (std::is_same_v<T, std::any>) {
            return std::move(v);
        } else {
            T* p = std::any_cast<T>(&v);
            if (p == nullptr) {
                throw DeserializeError(DeserializeError::Kind::type,
                                       QStringLiteral("the result is of another type"));
            }
            return std::move(*p);
        }
    }
};

template <typename T> const auto& dynamicAs(const std::any& v) {
    const T* p = std::any_cast<T>(&v);
    if (p == nullptr) {
        throw DeserializeError(DeserializeError::Kind::type,
                               QStringLiteral("the result is of another type"));
    }
    return *p;
}

template <typename X> struct FromDynamic<QList<X>> {
    static QList<X> convert(std::any&& v) {
        QList<X> out;
        for (auto item : dynamicAs<DynamicList>(v).items) {
            out.append(FromDynamic<X>::convert(std::move(item)));
        }
        return out;
    }
};

template <typename X> struct FromDynamic<QSet<X>> {
    static QSet<X> convert(std::any&& v) {
        QSet<X> out;
        for (auto item : dynamicAs<DynamicSet>(v).items) {
            out.insert(FromDynamic<X>::convert(std::move(item)));
        }
        return out;
    }
};

template <typename X> struct FromDynamic<WireMap<X>> {
    static WireMap<X> convert(std::any&& v) {
        WireMap<X> out;
        for (auto [key, item] : dynamicAs<DynamicMap>(v).entries) {
            out.insert(key, FromDynamic<X>::convert(std::move(item)));
        }
        return out;
    }
};

} // namespace detail

// The decoded value as `ReturnType`; a result of another type fails with the type error.
template <typename ReturnType> ReturnType deserialize(const Json& value, const QString& typeName) {
    return detail::FromDynamic<ReturnType>::convert(deserializeValue(value, typeName));
}

} // namespace zuvo::api
