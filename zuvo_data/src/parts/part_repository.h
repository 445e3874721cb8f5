#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/parts/parts.h"

#include <QList>

namespace zuvo::data {

// The parts shop: the list with its facets, one part's page, the category tree.
class PartRepository {
public:
    virtual ~PartRepository() = default;

    virtual Outcome<domain::PartsPage> parts(domain::PartQuery query) = 0;
    // By SKU, sent unchanged.
    virtual Outcome<domain::PartDetail> part(QString sku) = 0;
    virtual Outcome<QList<domain::PartCategory>> categories() = 0;
    // Registers a back-in-stock request; always Ok.
    virtual Outcome<void> requestRestock(qint64 partId) = 0;
};

} // namespace zuvo::data
