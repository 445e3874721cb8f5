#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>
#include <optional>
#include <utility>

namespace zuvo::domain::detail {

// A table of enumeration members and their wire texts.
template <typename V> using WireEntry = std::pair<V, QStringView>;

// The member whose wire text equals `text` exactly, else `fallback`.
template <typename V, std::size_t N>
V fromWireTable(QStringView text, const WireEntry<V> (&table)[N], V fallback) {
    for (const auto& [value, wire] : table) {
        if (text == wire) {
            return value;
        }
    }
    return fallback;
}

// The wire text of `member`; none when the table lacks it.
template <typename V, std::size_t N>
std::optional<QString> wireOfTable(V member, const WireEntry<V> (&table)[N]) {
    for (const auto& [value, wire] : table) {
        if (value == member) {
            return wire.toString();
        }
    }
    return std::nullopt;
}

} // namespace zuvo::domain::detail
