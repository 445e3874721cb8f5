#pragma once

// The table from type name to decoder behind `deserialize`. Each area of records has one
// registration function, `void registerXxxRecords(RecordTable&)`, that adds its records:
//
//   void registerCatalogueRecords(RecordTable& table) {
//       table.add<CoursesIndex200Response, CoursesIndex200ResponseDataInner>();
//       table.addEnum<CourseLevel, CourseSort>();
//   }
//
// and one line in record_areas.inc names that function. (An explicit call from one place,
// because self-registering statics are dropped by the linker from static libraries.)

#include "zuvo_api/src/model/wire_record.h"

#include <QHash>
#include <QStringList>
#include <any>

namespace zuvo::api {

class RecordTable {
public:
    // Given a JSON object (records) or any value (enumerations); throws the record's errors.
    using Decoder = std::any (*)(const Json&);
    // The JSON of a value that `decode` gave.
    using Encoder = Json (*)(const std::any&);
    struct Entry {
        Decoder decode = nullptr;
        Encoder encode = nullptr;
        bool isRecord = true;
    };

    template <wire::Record... R> void add() {
        (addEntry(wire::nameOf<R>(), {&decodeRecord<R>, &encodeAs<R>, true}), ...);
    }
    template <wire::Enumeration... E> void addEnum() {
        (addEntry(wire::enumTable<E>().name, {&decodeEnum<E>, &encodeAs<E>, false}), ...);
    }

    const Entry* find(const QString& name) const;
    // Every registered name, in registration order.
    const QStringList& names() const { return names_; }
    // Record names only.
    QStringList recordNames() const;

    // Every area's records, built once on first use.
    static const RecordTable& shared();

private:
    void addEntry(const char* name, Entry entry);

    template <wire::Record R> static std::any decodeRecord(const Json& object) {
        return std::any(wire::decodeFields<R>(object));
    }
    template <typename T> static Json encodeAs(const std::any& value) {
        return wire::Codec<T>::encode(std::any_cast<const T&>(value));
    }
    template <wire::Enumeration E> static std::any decodeEnum(const Json& value) {
        try {
            return std::any(wire::Codec<E>::decode(value));
        } catch (const wire::KindError& e) {
            throw WireDecodeError(QString::fromLatin1(wire::enumTable<E>().name), std::nullopt,
                                  value, e.message);
        }
    }

    QHash<QString, Entry> entries_;
    QStringList names_;
};

} // namespace zuvo::api
