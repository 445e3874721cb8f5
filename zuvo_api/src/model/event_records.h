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
    QString id{};
    QString name{};
    QDateTime occurredAt{};
    std::optional<QString> sessionId{};
    std::optional<WireMap<Json>> props{};

    ZUVO_WIRE_RECORD(IngestEventsRequestBatchInner,
                     w::required("id", &IngestEventsRequestBatchInner::id),
                     w::required("name", &IngestEventsRequestBatchInner::name),
                     w::required("occurred_at", &IngestEventsRequestBatchInner::occurredAt),
                     w::optional("session_id", &IngestEventsRequestBatchInner::sessionId),
                     w::optional("props", &IngestEventsRequestBatchInner::props))
};

struct IngestEventsRequest {
    QList<IngestEventsRequestBatchInner> batch{};

    ZUVO_WIRE_RECORD(IngestEventsRequest, w::required("batch", &IngestEventsRequest::batch))
};

struct EventsStore202ResponseData {
    qint64 accepted = 0;
    qint64 droppedOptedOut = 0;

    ZUVO_WIRE_RECORD(EventsStore202ResponseData,
                     w::required("accepted", &EventsStore202ResponseData::accepted),
                     w::required("dropped_opted_out", &EventsStore202ResponseData::droppedOptedOut))
};

struct EventsStore202Response {
    EventsStore202ResponseData data{};

    ZUVO_WIRE_RECORD(EventsStore202Response, w::required("data", &EventsStore202Response::data))
};

// The service's registry of event names (known to the record registry only).
struct EventsRegistry200ResponseData {
    QList<Json> events{};
    QList<QString> deprecated{};
    QList<Json> operational{};

    ZUVO_WIRE_RECORD(EventsRegistry200ResponseData,
                     w::required("events", &EventsRegistry200ResponseData::events),
                     w::required("deprecated", &EventsRegistry200ResponseData::deprecated),
                     w::required("operational", &EventsRegistry200ResponseData::operational))
};

struct EventsRegistry200Response {
    EventsRegistry200ResponseData data{};

    ZUVO_WIRE_RECORD(EventsRegistry200Response,
                     w::required("data", &EventsRegistry200Response::data))
};

} // namespace zuvo::api
