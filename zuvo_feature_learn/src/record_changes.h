#pragma once

#include <optional>
#include <utility>

namespace zuvo::feature::learn {

// A state record's `copyWith`: the field takes the change when one is given.
template <class Field, class Value> void takeChange(Field& field, std::optional<Value>& change) {
    if (change) {
        field = std::move(*change);
    }
}

} // namespace zuvo::feature::learn
