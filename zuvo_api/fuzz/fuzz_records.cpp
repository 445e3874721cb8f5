// Decodes arbitrary bytes as every registered record. A record that decodes must encode, print
// and decode again to the same JSON.

#include "zuvo_api/src/deserialize.h"
#include "zuvo_api/src/model/record_table.h"

#include <cstdint>
#include <cstdlib>

using namespace zuvo::api;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Json json = Json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    const RecordTable& table = RecordTable::shared();
    for (const QString& name : table.names()) {
        std::any value;
        try {
            value = deserializeValue(json, name);
        } catch (const WireDecodeError&) {
            continue;
        } catch (const DeserializeError&) {
            continue;
        }
        const auto* entry = table.find(name);
        const Json once = entry->encode(value);
        (void)wire::printJson(once);
        (void)wire::dumpJson(once);
        const Json twice = entry->encode(deserializeValue(once, name));
        if (wire::dumpJson(once) != wire::dumpJson(twice)) {
            std::abort();
        }
    }
    return 0;
}
