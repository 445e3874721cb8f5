#include "zuvo_data/src/meta/api_meta_repository.h"
#include "zuvo_data/src/repository_frame.h"

namespace zuvo::data {

Outcome<domain::EnumLabels> ApiMetaRepository::enums() {
    return guarded<domain::EnumLabels>([this]() -> QCoro::Task<domain::EnumLabels> {
        const auto reply = requireData(co_await api_.metaEnums());
        // Group, then code, then label, in the order of the reply.
        domain::EnumLabels labels;
        for (const auto& [group, codes] : reply.data) {
            domain::EnumLabels::Group entries;
            for (const auto& [code, label] : codes) {
                entries.insert(code, label);
            }
            labels.groups.insert(group, entries);
        }
        co_return labels;
    });
}

} // namespace zuvo::data
