#pragma once

#include "zuvo_ui/src/gadget_list_model.h"

#include <QHash>
#include <QObject>
#include <QSet>

namespace zuvo::ui {

// Lists inside a page's rows (a chapter's lessons, a question's options): one list per row
// key, owned by the page and kept while its row is shown, so its delegates stay.

// The list kept under `key` in `lists`, made for it if new, holding `rows`.
template <class Row, class Key>
GadgetListModel<Row>* nestedRows(QHash<Key, GadgetListModel<Row>*>& lists, const Key& key,
                                 QList<Row> rows, QObject* owner, QSet<Key>& used) {
    auto*& list = lists[key];
    if (!list) {
        list = new GadgetListModel<Row>(owner);
    }
    list->set(std::move(rows));
    used.insert(key);
    return list;
}

// Drops the lists whose rows are gone, after the rows that named them have been replaced.
template <class Row, class Key>
void dropUnusedRows(QHash<Key, GadgetListModel<Row>*>& lists, const QSet<Key>& used) {
    for (auto it = lists.begin(); it != lists.end();) {
        if (!used.contains(it.key())) {
            it.value()->deleteLater();
            it = lists.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace zuvo::ui
