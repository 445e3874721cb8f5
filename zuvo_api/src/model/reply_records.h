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
    static constexpr const char* wireName = Name.text;
    ZUVO_WIRE_DECLARED_FIELDS(DataReply);
    ZUVO_WIRE_REQUIRED(T, data, "data");
};

template <RecordName Name, typename T, typename Meta> struct DataMetaReply {
    static constexpr const char* wireName = Name.text;
    ZUVO_WIRE_DECLARED_FIELDS(DataMetaReply);
    ZUVO_WIRE_REQUIRED(T, data, "data");
    ZUVO_WIRE_REQUIRED(Meta, meta, "meta");
};

} // namespace zuvo::api
