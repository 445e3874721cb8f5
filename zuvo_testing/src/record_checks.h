#pragma once

// Decoding wire records by name in tests (header only).

#include "zuvo_api/src/deserialize.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>

namespace zuvo::testing {

// Record and key of a decode failure.
using Failed = std::pair<QString, QString>;

// The failure of decoding `json` as the record named `type`; nothing when it decodes.
inline std::optional<Failed> failureOf(const char* type, const api::Json& json) {
    try {
        (void)api::deserializeValue(json, QString::fromLatin1(type));
        return std::nullopt;
    } catch (const api::WireDecodeError& e) {
        return Failed(e.record(), e.key().value_or(QString()));
    }
}
inline std::optional<Failed> failureOf(const char* type, const std::string& json) {
    return failureOf(type, api::Json::parse(json));
}
inline std::optional<Failed> failureOf(const char* type, const char* json) {
    return failureOf(type, std::string(json));
}

// A reply decoded by record name and the record and key it fails on; none when it decodes.
struct DecodeCase {
    const char* type;
    std::string json;
    std::optional<Failed> failed;
};

inline void expectDecodes(const QList<DecodeCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(failureOf(c.type, c.json), c.failed) << c.type << " " << c.json;
    }
}

} // namespace zuvo::testing
