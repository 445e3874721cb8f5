#pragma once

// Error bodies, reachable through the record registry by name.

#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// A validation error body.
struct InlineObject {
    QString message{};
    WireMap<QList<QString>> errors{};

    ZUVO_WIRE_RECORD(InlineObject, w::required("message", &InlineObject::message),
                     w::required("errors", &InlineObject::errors))
};

// A problem body.
struct DevicesStore409Response {
    QString type{};
    QString title{};
    qint64 status = 0;
    std::optional<QString> detail{};
    QString traceId{};

    ZUVO_WIRE_RECORD(DevicesStore409Response, w::required("type", &DevicesStore409Response::type),
                     w::required("title", &DevicesStore409Response::title),
                     w::required("status", &DevicesStore409Response::status),
                     w::optional("detail", &DevicesStore409Response::detail),
                     w::required("trace_id", &DevicesStore409Response::traceId))
};

struct LessonsAttachments403Response {
    QString message{};

    ZUVO_WIRE_RECORD(LessonsAttachments403Response,
                     w::required("message", &LessonsAttachments403Response::message))
};

} // namespace zuvo::api
