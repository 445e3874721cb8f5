#pragma once

// Wire shapes shared by several API areas: the page metas, the enumeration labels and the
// client platforms.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// The three-field page meta.
struct LessonsQuestionsIndex200ResponseMeta {
    ZUVO_WIRE_FIELDS(LessonsQuestionsIndex200ResponseMeta);
    ZUVO_WIRE_REQUIRED(qint64, currentPage, "current_page");
    ZUVO_WIRE_REQUIRED(qint64, lastPage, "last_page");
    ZUVO_WIRE_REQUIRED(qint64, total, "total");
};

// The four-field page meta.
struct OrdersIndex200ResponseMeta {
    ZUVO_WIRE_FIELDS(OrdersIndex200ResponseMeta);
    ZUVO_WIRE_REQUIRED(qint64, currentPage, "current_page");
    ZUVO_WIRE_REQUIRED(qint64, lastPage, "last_page");
    ZUVO_WIRE_REQUIRED(qint64, perPage, "per_page");
    ZUVO_WIRE_REQUIRED(qint64, total, "total");
};

// The service's enumeration labels: group ("order_status") to wire value to label, in the
// order received.
using MetaEnums200Response = DataReply<"MetaEnums200Response", WireMap<WireMap<QString>>>;

enum class Platform { android, ios, windows, macos };
ZUVO_WIRE_ENUM(Platform, {Platform::android, "android"}, {Platform::ios, "ios"},
               {Platform::windows, "windows"}, {Platform::macos, "macos"})

} // namespace zuvo::api
