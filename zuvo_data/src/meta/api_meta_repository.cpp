/*
 * Fetches the enumeration labels and rebuilds the reply's nested map as domain groups, keeping no
 * copy between calls.
 */
#include "zuvo_data/src/meta/api_meta_repository.h"
#include "zuvo_data/src/repository_frame.h"

namespace zuvo::data {

// Group, then code, then label, in the order of the reply.
Outcome<domain::EnumLabels> ApiMetaRepository::enums() {
    return fetched<domain::EnumLabels>(calling(api_, api::MetaApi::metaEnums),
                                       [](const auto& reply) {
                                           domain::EnumLabels labels;
                                           for (const auto& [group, codes] : reply.data) {
                                               // Each group is filled before it is inserted. One
                                               // without codes still gets an entry, an empty one,
                                               // so a listed group with no labels can be told from
                                               // a group that was not in the reply.
                                               domain::EnumLabels::Group entries;
                                               for (const auto& [code, label] : codes) {
                                                   entries.insert(code, label);
                                               }
                                               labels.groups.insert(group, entries);
                                           }
                                           return labels;
                                       });
}

} // namespace zuvo::data
