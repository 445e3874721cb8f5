#pragma once

#include "zuvo_data/src/secure/secure_store.h"

#include <QByteArray>
#include <nlohmann/json.hpp>

namespace zuvo::data::sealed_file {

// The secure store's file: "ZUVOSS01", a nonce, then the JSON object of all values sealed with
// XChaCha20-Poly1305 under the store's key (the magic is the additional data).
QByteArray seal(const nlohmann::ordered_json& values, const QByteArray& key);

// True when the bytes can be one of our files at all (long enough, our magic); only then is
// the key needed.
bool looksSealed(const QByteArray& sealed);

// The table of text values; throws SecureStoreUnreadable when the bytes are not a table of
// texts sealed with this key.
nlohmann::ordered_json unseal(const QByteArray& sealed, const QByteArray& key);

// Overwrites the texts of a table before it goes.
void wipe(nlohmann::ordered_json& values);

} // namespace zuvo::data::sealed_file
