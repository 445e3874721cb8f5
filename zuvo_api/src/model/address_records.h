/*
 * Carries addresses to and from the service, along with the lists of provinces and cities an
 * address is chosen from. An address is written with AddressRequest and read back as
 * AddressResource, and the two differ in shape, so a saved address has to be converted before it
 * is sent again.
 */
#pragma once

// The address book and the public geography (provinces and their cities).

#include "zuvo_api/src/model/learn_commerce_records.h"
#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// Creates or replaces an address.
struct AddressRequest {
    ZUVO_WIRE_FIELDS(AddressRequest);
    ZUVO_WIRE_REQUIRED(QString, receiverName, "receiver_name");
    ZUVO_WIRE_REQUIRED(QString, phone, "phone");
    // Province and city are sent as numbers, but a saved address returns each as a nested record.
    ZUVO_WIRE_REQUIRED(qint64, provinceId, "province_id");
    ZUVO_WIRE_REQUIRED(qint64, cityId, "city_id");
    ZUVO_WIRE_REQUIRED(QString, line, "line");
    ZUVO_WIRE_REQUIRED(QString, postalCode, "postal_code");
    ZUVO_WIRE_OPTIONAL(bool, isDefault, "is_default");
};

// A saved address; it may come back without a postal code.
struct AddressResource {
    ZUVO_WIRE_FIELDS(AddressResource);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, receiverName, "receiver_name");
    ZUVO_WIRE_REQUIRED(QString, phone, "phone");
    ZUVO_WIRE_REQUIRED(AddressResourceProvince, province, "province");
    // The city uses the province's record type, which the course page also uses for its
    // instructor, so a change to that type reaches all three.
    ZUVO_WIRE_REQUIRED(AddressResourceProvince, city, "city");
    ZUVO_WIRE_REQUIRED(QString, line, "line");
    // The request requires a postal code, so an address saved without one needs it filled in
    // before it can be sent back.
    ZUVO_WIRE_NULLABLE(QString, postalCode, "postal_code");
    ZUVO_WIRE_REQUIRED(bool, isDefault, "is_default");
};

using AddressesIndex200Response = DataReply<"AddressesIndex200Response", QList<AddressResource>>;

// The answer to a create or an update.
using AddressesStore201Response = DataReply<"AddressesStore201Response", AddressResource>;

struct ProvinceResource {
    ZUVO_WIRE_FIELDS(ProvinceResource);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, name, "name");
    ZUVO_WIRE_REQUIRED(QString, code, "code");
};

using ProvincesIndex200Response = DataReply<"ProvincesIndex200Response", QList<ProvinceResource>>;

// A city does not say which province it belongs to; the caller must remember which province it
// asked about.
struct CityResource {
    ZUVO_WIRE_FIELDS(CityResource);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, name, "name");
    ZUVO_WIRE_REQUIRED(bool, isCapital, "is_capital");
};

using ProvincesCities200Response = DataReply<"ProvincesCities200Response", QList<CityResource>>;

} // namespace zuvo::api
