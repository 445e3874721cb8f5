#pragma once

#include "zuvo_api/src/client/http_client.h"
#include "zuvo_api/src/client/token_store.h"
#include "zuvo_data/src/queue/mutation_drainer.h"

#include <memory>

namespace zuvo::data {

// Sends outbox rows through the shared client: the row's method and path, its
// "Idempotency-Key", its JSON body, marked as needing the bearer token.
OutboxSender httpOutboxSender(std::shared_ptr<api::HttpClient> client);
// True while the store holds an access token.
AccessTokenCheck storedAccessToken(std::shared_ptr<api::TokenStore> store);

} // namespace zuvo::data
