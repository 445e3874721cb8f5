#pragma once

#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/nested_rows.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace zuvo::desktop {

// Headed groups for a view: a list of group rows, each holding the list of its own rows in its
// `rows` field. `show` replaces them all; a group's list is kept while its key is shown, so its
// delegates stay.
template <class Group, class Row> class GroupedRows {
public:
    struct Shown {
        Group group;
        QList<Row> rows;
    };

    ui::GadgetListModel<Group>* groups() { return &groups_; }

    void show(QList<Shown> shown) {
        QList<Group> next;
        QSet<QString> keys;
        for (Shown& s : shown) {
            // A repeated key gets a list of its own.
            QString key = s.group.rowKey();
            while (keys.contains(key)) {
                key += QLatin1Char('+');
            }
            s.group.rows = ui::nestedRows(rows_, key, std::move(s.rows), &groups_, keys);
            next.append(std::move(s.group));
        }
        groups_.set(std::move(next));
        ui::dropUnusedRows(rows_, keys);
    }

private:
    ui::GadgetListModel<Group> groups_;
    QHash<QString, ui::GadgetListModel<Row>*> rows_;
};

} // namespace zuvo::desktop
