#pragma once

#include "zuvo_desktop/src/shell/search/desktop_search.h"
#include "zuvo_desktop/src/shell/search/search_rows.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace zuvo::desktop {

// The global search overlay over the search controller, while it is open.
class SearchOverlayModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the overlays")
    Q_PROPERTY(QString term READ term NOTIFY changed)
    Q_PROPERTY(bool showsRecents READ showsRecents NOTIFY changed)
    Q_PROPERTY(QStringList recents READ recents NOTIFY changed)
    Q_PROPERTY(int activeIndex READ activeIndex NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)
    // Empty unless the search found nothing: what the empty state says.
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    // The hits by kind (SearchGroupRow rows, each with its SearchHitRow rows).
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* groups READ groups CONSTANT)

public:
    SearchOverlayModel(state::Ref ref, QObject* parent = nullptr);

    const DesktopSearchState& state() const { return state_; }
    QString term() const { return state_.term; }
    bool showsRecents() const { return state_.showsRecents(); }
    QStringList recents() const { return state_.recents; }
    int activeIndex() const { return state_.activeIndex; }
    bool isLoading() const { return state_.isLoading; }
    ui::ZuvoFailure failure() const { return state_.failure; }
    QString emptyTitle() const { return searchEmptyTitle(state_); }
    ui::GadgetListModelBase* groups() { return groups_.groups(); }

    Q_INVOKABLE void type(const QString& text);
    Q_INVOKABLE void move(int delta);
    Q_INVOKABLE void hover(int index);
    Q_INVOKABLE void pick(const QString& term);
    Q_INVOKABLE void clearRecents();
    // Opens a row; unless `keepOpen` the overlay closes first.
    Q_INVOKABLE void open(int index, bool keepOpen);

signals:
    void changed();
    // The overlay is to close.
    void done();

private:
    std::shared_ptr<DesktopSearchController> controller() const;
    void show();

    state::Ref ref_;
    DesktopSearchState state_;
    domain::EnumLabels labels_;
    SearchGroups groups_;
    state::Subscription search_;
    state::Subscription labelsSubscription_;
};

} // namespace zuvo::desktop
