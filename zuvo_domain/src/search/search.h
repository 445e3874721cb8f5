#pragma once

#include "zuvo_domain/src/collections.h"
#include "zuvo_domain/src/domain_enum.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace zuvo::domain {

// Kinds of hits, in the order of the groups; the name is the key of the hit list in the answer.
ZUVO_ENUM_MEMBERS(SearchKind, courses, parts, posts, lessons, tickets)
class SearchKind : public DomainEnum<enums::SearchKind, SearchKind> {
public:
    using DomainEnum::DomainEnum;
    static constexpr Value initial = courses;
    static constexpr auto all = memberList;

    QString name() const { return wireText(); }
};

// One hit; the fields after the title are there only for the kinds that have them.
struct SearchHit {
    SearchKind kind{};
    QString title{};
    std::optional<QString> slug{};
    std::optional<qint64> id{};
    std::optional<QString> subtitle{};
    std::optional<QString> excerpt{};
    std::optional<QString> coverUrl{};
    std::optional<qint64> price{};
    std::optional<QString> sku{};
    std::optional<bool> inStock{};
    std::optional<int> readingMinutes{};
    std::optional<QString> courseSlug{};
    std::optional<QString> courseTitle{};
    std::optional<QString> number{};
    std::optional<QString> status{};
};

struct SearchGroup {
    SearchKind kind{};
    QList<SearchHit> hits{}; // never empty
};

struct SearchResults {
    QString query{};
    QList<SearchGroup> groups{};
    int returned = 0;
    OrderedMap<QString, QString> pending{};

    bool isEmpty() const { return groups.isEmpty(); }

    // Groups in kind order, one per kind with hits. `hitsOf` gives the hits stored under a
    // kind's name (an empty list when there are none); kinds under other names are never asked.
    template <typename HitsOf> static QList<SearchGroup> groupsFrom(HitsOf&& hitsOf) {
        QList<SearchGroup> groups;
        for (SearchKind::Value kind : SearchKind::all) {
            QList<SearchHit> hits = hitsOf(SearchKind(kind));
            if (!hits.isEmpty()) {
                groups.append({kind, std::move(hits)});
            }
        }
        return groups;
    }
};

} // namespace zuvo::domain
