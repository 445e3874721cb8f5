/*
 * Describes a batch of events sent to the service, the counts it answers with and the list of
 * event names it knows. A request wraps its events in batch, and each answer wraps its payload in
 * data.
 */
#pragma once

// The telemetry batch of POST "/v1/events" and its reply.

#include "zuvo_api/src/model/wire_record.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace zuvo::api {

// One event of the batch.
struct IngestEventsRequestBatchInner {
    ZUVO_WIRE_FIELDS(IngestEventsRequestBatchInner);
    ZUVO_WIRE_REQUIRED(QString, id, "id");
    ZUVO_WIRE_REQUIRED(QString, name, "name");
    // A real date and time, unlike the times in the account records, which stay text until a
    // repository parses them.
    ZUVO_WIRE_REQUIRED(QDateTime, occurredAt, "occurred_at");
    ZUVO_WIRE_OPTIONAL(QString, sessionId, "session_id");
    // Values under each key are free-form, so an event can carry its own properties without a new
    // record.
    ZUVO_WIRE_OPTIONAL(WireMap<Json>, props, "props");
};

struct IngestEventsRequest {
    ZUVO_WIRE_FIELDS(IngestEventsRequest);
    ZUVO_WIRE_REQUIRED(QList<IngestEventsRequestBatchInner>, batch, "batch");
};

struct EventsStore202ResponseData {
    ZUVO_WIRE_FIELDS(EventsStore202ResponseData);
    ZUVO_WIRE_REQUIRED(qint64, accepted, "accepted");
    // Counted apart from accepted: a batch of 5 can come back as 3 accepted and 2 dropped, so a
    // 202 answer does not mean that every event was kept.
    ZUVO_WIRE_REQUIRED(qint64, droppedOptedOut, "dropped_opted_out");
};

struct EventsStore202Response {
    ZUVO_WIRE_FIELDS(EventsStore202Response);
    ZUVO_WIRE_REQUIRED(EventsStore202ResponseData, data, "data");
};

// The service's registry of event names (known to the record registry only).
struct EventsRegistry200ResponseData {
    ZUVO_WIRE_FIELDS(EventsRegistry200ResponseData);
    // Entries stay raw Json; a reader has to check their shape itself.
    ZUVO_WIRE_REQUIRED(QList<Json>, events, "events");
    ZUVO_WIRE_REQUIRED(QList<QString>, deprecated, "deprecated");
    ZUVO_WIRE_REQUIRED(QList<Json>, operational, "operational");
};

struct EventsRegistry200Response {
    ZUVO_WIRE_FIELDS(EventsRegistry200Response);
    ZUVO_WIRE_REQUIRED(EventsRegistry200ResponseData, data, "data");
};

} // namespace zuvo::api
