/*
 * Enters these records in the caller's table in one `add` call and the platform enumeration
 * separately through `addEnum`, keeping no state of its own.
 */
#include "zuvo_api/src/model/shared_records.h"

#include "zuvo_api/src/model/error_records.h"
#include "zuvo_api/src/model/record_table.h"

namespace zuvo::api {

void registerSharedRecords(RecordTable& table) {
    table.add<DevicesStore409Response, InlineObject, LessonsAttachments403Response,
              LessonsQuestionsIndex200ResponseMeta, MetaEnums200Response,
              OrdersIndex200ResponseMeta>();
    table.addEnum<Platform>();
}

} // namespace zuvo::api
