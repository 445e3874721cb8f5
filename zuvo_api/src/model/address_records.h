#pragma once

// The address book and the public geography (provinces and their cities).

#include "zuvo_api/src/model/learn_commerce_records.h"
#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// Creates or replaces an address.
struct AddressRequest {
    QString receiverName{};
    QString phone{};
    qint64 provinceId = 0;
    qint64 cityId = 0;
    QString line{};
    QString postalCode{};
    std::optional<bool> isDefault{};

    ZUVO_WIRE_RECORD(AddressRequest, w::required("receiver_name", &AddressRequest::receiverName),
                     w::required("phone", &AddressRequest::phone),
                     w::required("province_id", &AddressRequest::provinceId),
                     w::required("city_id", &AddressRequest::cityId),
                     w::required("line", &AddressRequest::line),
                     w::required("postal_code", &AddressRequest::postalCode),
                     w::optional("is_default", &AddressRequest::isDefault))
};

// A saved address; it may come back without a postal code.
struct AddressResource {
    qint64 id = 0;
    QString receiverName{};
    QString phone{};
    AddressResourceProvince province{};
    AddressResourceProvince city{};
    QString line{};
    std::optional<QString> postalCode{};
    bool isDefault = false;

    ZUVO_WIRE_RECORD(AddressResource, w::required("id", &AddressResource::id),
                     w::required("receiver_name", &AddressResource::receiverName),
                     w::required("phone", &AddressResource::phone),
                     w::required("province", &AddressResource::province),
                     w::required("city", &AddressResource::city),
                     w::required("line", &AddressResource::line),
                     w::nullable("postal_code", &AddressResource::postalCode),
                     w::required("is_default", &AddressResource::isDefault))
};

using AddressesIndex200Response = DataReply<"AddressesIndex200Response", QList<AddressResource>>;

// The answer to a create or an update.
using AddressesStore201Response = DataReply<"AddressesStore201Response", AddressResource>;

struct ProvinceResource {
    qint64 id = 0;
    QString name{};
    QString code{};

    ZUVO_WIRE_RECORD(ProvinceResource, w::required("id", &ProvinceResource::id),
                     w::required("name", &ProvinceResource::name),
                     w::required("code", &ProvinceResource::code))
};

using ProvincesIndex200Response = DataReply<"ProvincesIndex200Response", QList<ProvinceResource>>;

struct CityResource {
    qint64 id = 0;
    QString name{};
    bool isCapital = false;

    ZUVO_WIRE_RECORD(CityResource, w::required("id", &CityResource::id),
                     w::required("name", &CityResource::name),
                     w::required("is_capital", &CityResource::isCapital))
};

using ProvincesCities200Response = DataReply<"ProvincesCities200Response", QList<CityResource>>;

} // namespace zuvo::api
