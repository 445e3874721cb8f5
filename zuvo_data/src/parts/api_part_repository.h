#pragma once

#include "zuvo_api/src/api/part_api.h"
#include "zuvo_data/src/parts/part_repository.h"

namespace zuvo::data {

class ApiPartRepository final : public PartRepository {
public:
    // Parts per list page.
    static constexpr int pageSize = 24;

    ApiPartRepository(api::PartApi parts, api::PartCategoryApi categories)
        : parts_(std::move(parts)), categories_(std::move(categories)) {}

    Outcome<domain::PartsPage> parts(domain::PartQuery query) override;
    Outcome<domain::PartDetail> part(QString sku) override;
    Outcome<QList<domain::PartCategory>> categories() override;
    // Reaches the service only as the operational event "parts.restock.requested" (kept
    // whatever the analytics choice, since the user is told the request was registered).
    Outcome<void> requestRestock(qint64 partId) override;

private:
    api::PartApi parts_;
    api::PartCategoryApi categories_;
};

} // namespace zuvo::data
