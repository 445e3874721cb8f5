/*
 * Holds one navigator's pages and works out, from the old and new page lists, which single step
 * the outlet has to make.
 */
#include "zuvo_desktop/src/router/navigator_model.h"

#include "zuvo_desktop/src/router/route_entry.h"

namespace zuvo::desktop {

NavigatorModel::NavigatorModel(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {}

QList<QObject*> NavigatorModel::pages() const {
    QList<QObject*> out;
    for (RouteEntry* e : entries_) {
        out.append(e);
    }
    return out;
}

QQmlListProperty<RouteEntry> NavigatorModel::pageList() {
    // The list points at entries_ itself, so QML reads the current pages without a copy.
    return {this, &entries_,
            [](QQmlListProperty<RouteEntry>* list) {
                return static_cast<const QList<RouteEntry*>*>(list->data)->size();
            },
            [](QQmlListProperty<RouteEntry>* list, qsizetype i) {
                return static_cast<const QList<RouteEntry*>*>(list->data)->at(i);
            }};
}

NavigatorModel::Step NavigatorModel::step(const QStringList& before, const QStringList& after) {
    if (before == after) {
        return Unchanged;
    }
    if (after.isEmpty() || before.isEmpty()) {
        return ReplaceAll;
    }
    // [a] to [a, b] is a Push; two pages added at once fall through to ReplaceAll.
    if (after.size() == before.size() + 1 && after.mid(0, before.size()) == before) {
        return Push;
    }
    // May drop several pages: [a, b, c] to [a] is one Pop.
    if (after.size() < before.size() && before.mid(0, after.size()) == after) {
        return Pop;
    }
    // Neither list is empty by now, so size() - 1 can't go below zero.
    if (after.size() == before.size() &&
        after.mid(0, after.size() - 1) == before.mid(0, before.size() - 1)) {
        return Replace;
    }
    return ReplaceAll;
}

NavigatorModel::Step NavigatorModel::setEntries(const QList<RouteEntry*>& pages) {
    const auto keys = [](const QList<RouteEntry*>& list) {
        QStringList out;
        for (RouteEntry* e : list) {
            // The object, not only the key: a page made anew is a new page.
            out.append(e->pageKey() + QLatin1Char('@') +
                       QString::number(reinterpret_cast<quintptr>(e), 16));
        }
        return out;
    };
    // Reads the keys of the old entries too, so they must still be alive when the new pages are
    // set.
    const Step s = step(keys(entries_), keys(pages));
    // Stored before the signal, so a slot that reads the pages gets the new ones.
    entries_ = pages;
    if (s != Unchanged) {
        emit changed(s);
    }
    return s;
}

} // namespace zuvo::desktop
