#pragma once

// Error bodies, reachable through the record registry by name.

#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

// A validation error body.
struct InlineObject {
    ZUVO_WIRE_FIELDS(InlineObject);
    ZUVO_WIRE_REQUIRED(QString, message, "message");
    ZUVO_WIRE_REQUIRED(WireMap<QList<QString>>, errors, "errors");
};

// A problem body.
struct DevicesStore409Response {
    ZUVO_WIRE_FIELDS(DevicesStore409Response);
    ZUVO_WIRE_REQUIRED(QString, type, "type");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_REQUIRED(qint64, status, "status");
    ZUVO_WIRE_OPTIONAL(QString, detail, "detail");
    ZUVO_WIRE_REQUIRED(QString, traceId, "trace_id");
};

struct LessonsAttachments403Response {
    ZUVO_WIRE_FIELDS(LessonsAttachments403Response);
    ZUVO_WIRE_REQUIRED(QString, message, "message");
};

} // namespace zuvo::api
