#pragma once

// The two shapes most replies have: one value under "data", and a value under "data" with what
// describes it under "meta". A reply of either shape is an alias that keeps its own record name
// (in the registry and in decode failures):
//
//   using CartShow200Response = DataReply<"CartShow200Response", CartResource>;
//   using OrdersIndex200Response = DataMetaReply<"OrdersIndex200Response",
//                                                QList<OrderSummaryResource>,
//                                                OrdersIndex200ResponseMeta>;
//
// Both keys are required, as in any record declared by hand.

#include "zuvo_api/src/model/wire_record.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace zuvo::api {

// A record's name as a template argument.
template <std::size_t N> struct RecordName {
    char text[N]{};
    constexpr RecordName(const char (&name)[N]) { std::copy_n(name, N, text); }
};

template <RecordName Name, typename T> struct DataReply {
    T data{};

    static constexpr const char* wireName = Name.text;
    static constexpr auto wireFields() {
        return std::make_tuple(wire::required("data", &DataReply::data));
    }
    ZUVO_WIRE_RECORD_MEMBERS(DataReply)
};

template <RecordName Name, typename T, typename Meta> struct DataMetaReply {
    T data{};
    Meta meta{};

    static constexpr const char* wireName = Name.text;
    static constexpr auto wireFields() {
        return std::make_tuple(wire::required("data", &DataMetaReply::data),
                               wire::required("meta", &DataMetaReply::meta));
    }
    ZUVO_WIRE_RECORD_MEMBERS(DataMetaReply)
};

} // namespace zuvo::api
