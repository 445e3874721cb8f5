#pragma once

#include "zuvo_desktop/src/shell/grouped_rows.h"
#include "zuvo_desktop/src/shell/search/desktop_search.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::desktop {

// A hit's title around the first match of the term: all of it in `before` when nothing is
// marked.
class SearchTitleRuns {
    Q_GADGET
    QML_VALUE_TYPE(searchTitleRuns)
    ZUVO_ROW_FIELD(QString, before);
    ZUVO_ROW_FIELD(QString, match);
    ZUVO_ROW_FIELD(QString, after);

public:
    friend bool operator==(const SearchTitleRuns&, const SearchTitleRuns&) = default;
};

// One hit; `position` among all the hits, group after group (what the keyboard and opening
// count by).
class SearchHitRow {
    Q_GADGET
    ZUVO_ROW_FIELD(int, position) = 0;
    ZUVO_ROW_FIELD(QString, kind);
    ZUVO_ROW_FIELD(QString, title);
    ZUVO_ROW_FIELD(zuvo::desktop::SearchTitleRuns, runs);
    ZUVO_ROW_FIELD(QString, secondary);
    ZUVO_ROW_FIELD(QString, coverUrl);
    ZUVO_ROW_FIELD(bool, openable) = false;

public:
    QString rowKey() const { return QString::number(position); }
};

// A kind's heading over its hits (SearchHitRow rows).
class SearchGroupRow {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, kind);
    ZUVO_ROW_FIELD(QString, heading);
    ZUVO_ROW_FIELD(zuvo::ui::GadgetListModelBase*, rows) = nullptr;

public:
    QString rowKey() const { return kind; }
};

using SearchGroups = GroupedRows<SearchGroupRow, SearchHitRow>;

// Empty unless the search found nothing: what the empty state says.
QString searchEmptyTitle(const DesktopSearchState& state);
// The title in runs around the first match of the trimmed term, in any case.
SearchTitleRuns searchTitleRuns(const QString& title, const QString& term);
QString searchSecondary(const domain::SearchHit& hit, const domain::EnumLabels& labels);
QString searchHeading(domain::SearchKind kind, const domain::EnumLabels& labels);
// The groups of the results with their hits.
QList<SearchGroups::Shown> searchGroups(const DesktopSearchState& state,
                                        const domain::EnumLabels& labels);

} // namespace zuvo::desktop
