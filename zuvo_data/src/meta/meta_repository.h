#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/meta/enum_labels.h"

namespace zuvo::data {

// The service's display labels of enumeration codes.
class MetaRepository {
public:
    virtual ~MetaRepository() = default;

    virtual Outcome<domain::EnumLabels> enums() = 0;
};

} // namespace zuvo::data
