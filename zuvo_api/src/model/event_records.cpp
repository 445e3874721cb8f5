/*
 * Adds the event request and answer records, nested ones included, to a RecordTable; the group has
 * no enumerations.
 */
#include "zuvo_api/src/model/event_records.h"

#include "zuvo_api/src/model/record_table.h"

namespace zuvo::api {

void registerEventRecords(RecordTable& table) {
    table.add<IngestEventsRequest, IngestEventsRequestBatchInner, EventsStore202Response,
              EventsStore202ResponseData, EventsRegistry200Response,
              EventsRegistry200ResponseData>();
}

} // namespace zuvo::api
