// The secure store's file under a fixed key. An input starting with "P" is the plain text of a
// file, sealed here and opened again; any other input is the file's bytes. Opening either gives
// a table of texts or says the file is unreadable; nothing else.

#include "zuvo_data/src/secure/sealed_file.h"

#include <cstdint>
#include <cstdlib>

using namespace zuvo::data;
using Json = nlohmann::ordered_json;

namespace {

const QByteArray key(SecureStoreKeySource::keySize, 'k');

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The table, or nothing when the store says it is unreadable.
std::optional<Json> open(const QByteArray& sealed) {
    try {
        Json values = sealed_file::unseal(sealed, key);
        check(values.is_object());
        for (const auto& [k, v] : values.items()) {
            check(v.is_string());
        }
        return values;
    } catch (const SecureStoreUnreadable&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    if (input.startsWith('P')) {
        const std::string plain = input.mid(1).toStdString();
        const Json parsed = Json::parse(plain, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) {
            return 0;
        }
        for (const auto& [k, v] : parsed.items()) {
            if (!v.is_string()) {
                return 0;
            }
        }
        const auto values = open(sealed_file::seal(parsed, key));
        // Texts that are not UTF-8 are stored with replacement characters.
        check(values.has_value());
        check(values->size() == parsed.size());
        return 0;
    }
    if (const auto values = open(input)) {
        // What opens seals again to what opens the same.
        check(open(sealed_file::seal(*values, key)) == values);
    }
    return 0;
}
