#pragma once

#include "zuvo_feature_parts/src/part_detail_providers.h"
#include "zuvo_ui/src/snack_queue.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

namespace zuvo::feature::parts {

// One part page over its controller: what the gallery, the heading, the price card, the
// technical details, the courses and the action bar show.
class PartDetailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the part route")
    Q_PROPERTY(bool signedIn MEMBER signedIn_ NOTIFY signedInChanged)
    Q_PROPERTY(bool hasPart READ hasPart NOTIFY changed)
    // No part yet and a failure.
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString trail READ trail NOTIFY changed)
    Q_PROPERTY(QString brand READ brand NOTIFY changed)
    Q_PROPERTY(QString sku READ sku NOTIFY changed)
    Q_PROPERTY(int ratingCount READ ratingCount NOTIFY changed)
    Q_PROPERTY(int ratingStars READ ratingStars NOTIFY changed)
    Q_PROPERTY(QString ratingText READ ratingText NOTIFY changed)
    Q_PROPERTY(QString ratingCountText READ ratingCountText NOTIFY changed)
    Q_PROPERTY(QString priceText READ priceText NOTIFY changed)
    // Empty unless the part is marked discounted and has a full price.
    Q_PROPERTY(QString compareText READ compareText NOTIFY changed)
    Q_PROPERTY(QString stockLabel READ stockLabel NOTIFY changed)
    Q_PROPERTY(QString stockColor READ stockColor NOTIFY changed)
    // key, value; the weight last
    Q_PROPERTY(QVariantList specs READ specs NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    // slug, title, badge ("required", "kit" or "")
    Q_PROPERTY(QVariantList courses READ courses NOTIFY changed)
    Q_PROPERTY(QStringList images READ images NOTIFY changed)
    // "add", "restock" or "" (nothing to offer)
    Q_PROPERTY(QString action READ action NOTIFY changed)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool actionable READ actionable NOTIFY changed)

public:
    explicit PartDetailModel(std::shared_ptr<PartDetailController> controller,
                             QObject* parent = nullptr);
    // Runs after each cart write the page starts, whatever its outcome.
    void setAfterCartWrite(std::function<void()> then) { afterCartWrite_ = std::move(then); }
    // Where notices and failures are announced; none without one.
    void setSnack(ui::SnackQueue* snack) { snack_ = snack; }

    // What the page shows (the controller's state, or a state given by a test).
    void show(const PartDetailState& state);

    bool hasPart() const { return state_.part.has_value(); }
    bool failed() const { return !state_.part && state_.failure; }
    ui::ZuvoFailure failure() const { return ui::ZuvoFailure(state_.failure); }
    QString name() const;
    QString trail() const;
    QString brand() const;
    QString sku() const;
    int ratingCount() const;
    int ratingStars() const;
    QString ratingText() const;
    QString ratingCountText() const;
    QString priceText() const;
    QString compareText() const;
    QString stockLabel() const;
    QString stockColor() const;
    QVariantList specs() const;
    QString description() const;
    QVariantList courses() const;
    QStringList images() const;
    QString action() const;
    QString actionLabel() const;
    bool busy() const { return state_.isWriting; }
    bool actionable() const;

    Q_INVOKABLE void addToCart();
    Q_INVOKABLE void restock();
    Q_INVOKABLE void retry();
    Q_INVOKABLE QString galleryPage(int position, int count) const;

signals:
    void changed();
    void signedInChanged();
    void signInWanted();

private:
    void announce();
    const domain::PartSummary* summary() const;

    QPointer<ui::SnackQueue> snack_;
    std::shared_ptr<PartDetailController> controller_;
    PartDetailState state_;
    bool signedIn_ = false;
    bool announcing_ = false;
    std::function<void()> afterCartWrite_;
};

// The stock word and its colour shared by the grid tile and the part page.
QString partStockLabel(domain::PartStockState stock);
QString partStockColor(domain::PartStockState stock);

} // namespace zuvo::feature::parts
