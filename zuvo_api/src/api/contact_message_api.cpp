/*
 * Posts the contact form as a JSON body and hands back the typed answer once the send completes.
 */
#include "zuvo_api/src/api/contact_message_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<ContactStore201Response>>
ContactMessageApi::contactStore(ContactRequest body) {
    Operation op = protectedOperation("POST", QStringLiteral("/v1/contact"));
    op.body(std::move(body));
    co_return co_await send<ContactStore201Response>(client_, std::move(op));
}

} // namespace zuvo::api
