#pragma once

#include "zuvo_api/src/api/meta_api.h"
#include "zuvo_data/src/meta/meta_repository.h"

namespace zuvo::data {

class ApiMetaRepository final : public MetaRepository {
public:
    explicit ApiMetaRepository(api::MetaApi api) : api_(std::move(api)) {}

    Outcome<domain::EnumLabels> enums() override;

private:
    api::MetaApi api_;
};

} // namespace zuvo::data
