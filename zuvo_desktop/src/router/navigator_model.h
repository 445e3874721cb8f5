#pragma once

#include "zuvo_desktop/src/router/route_entry.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::desktop {

// The pages of one navigator, bottom first. Every change says how its outlet moves from the
// previous pages to the new ones.
class NavigatorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(QQmlListProperty<zuvo::desktop::RouteEntry> pages READ pageList NOTIFY changed)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    enum Step {
        Unchanged,  // the same pages
        Push,       // one more on top
        Pop,        // back to a lower page (the new pages are the old ones' start)
        Replace,    // the top page changed
        ReplaceAll, // anything else
    };
    Q_ENUM(Step)

    NavigatorModel(QString name, QObject* parent);

    QString name() const { return name_; }
    QList<QObject*> pages() const;
    // `pages` for QML, read-only.
    QQmlListProperty<RouteEntry> pageList();
    const QList<RouteEntry*>& entries() const { return entries_; }

    // How an outlet goes from `before` to `after` (compared by page key).
    static Step step(const QStringList& before, const QStringList& after);

    // Publishes `pages`; answers the step it announced.
    Step setEntries(const QList<RouteEntry*>& pages);
    // Drops the pages without a change: the outlet that shows them is leaving.
    void forget() { entries_.clear(); }

signals:
    // `pages` now holds the new pages.
    void changed(Step step);

private:
    QString name_;
    QList<RouteEntry*> entries_;
};

} // namespace zuvo::desktop
