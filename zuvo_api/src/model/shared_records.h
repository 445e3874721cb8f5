#pragma once

// Wire shapes shared by several API areas: the page metas, the enumeration labels and the
// client platforms.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// The three-field page meta.
struct LessonsQuestionsIndex200ResponseMeta {
    qint64 currentPage = 0;
    qint64 lastPage = 0;
    qint64 total = 0;

    ZUVO_WIRE_RECORD(LessonsQuestionsIndex200ResponseMeta,
                     w::required("current_page",
                                 &LessonsQuestionsIndex200ResponseMeta::currentPage),
                     w::required("last_page", &LessonsQuestionsIndex200ResponseMeta::lastPage),
                     w::required("total", &LessonsQuestionsIndex200ResponseMeta::total))
};

// The four-field page meta.
struct OrdersIndex200ResponseMeta {
    qint64 currentPage = 0;
    qint64 lastPage = 0;
    qint64 perPage = 0;
    qint64 total = 0;

    ZUVO_WIRE_RECORD(OrdersIndex200ResponseMeta,
                     w::required("current_page", &OrdersIndex200ResponseMeta::currentPage),
                     w::required("last_page", &OrdersIndex200ResponseMeta::lastPage),
                     w::required("per_page", &OrdersIndex200ResponseMeta::perPage),
                     w::required("total", &OrdersIndex200ResponseMeta::total))
};

// The service's enumeration labels: group ("order_status") to wire value to label, in the
// order received.
using MetaEnums200Response = DataReply<"MetaEnums200Response", WireMap<WireMap<QString>>>;

enum class Platform { android, ios, windows, macos };
ZUVO_WIRE_ENUM(Platform, {Platform::android, "android"}, {Platform::ios, "ios"},
               {Platform::windows, "windows"}, {Platform::macos, "macos"})

} // namespace zuvo::api
