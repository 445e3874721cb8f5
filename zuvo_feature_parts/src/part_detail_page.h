#pragma once

#include "zuvo_feature_parts/src/part_detail_controller.h"
#include "zuvo_feature_parts/src/parts_rows.h"
#include "zuvo_feature_parts/src/shop_feedback.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::parts {

// "/parts/:sku": one part over its controller, watched while the page lives: what the
// gallery, the heading, the price card, the technical details, the courses and the action bar
// show.
class PartDetailPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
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
    // PartKeyedText rows: each spec, then the weight.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* specs READ specs CONSTANT)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    // PartCourseLink rows.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* courses READ courses CONSTANT)
    // The picture addresses (a string list).
    Q_PROPERTY(QList<QString> images READ images NOTIFY changed)
    // "add", "restock" or "" (nothing to offer)
    Q_PROPERTY(QString action READ action NOTIFY changed)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool actionable READ actionable NOTIFY changed)

public:
    // Watches the part's controller when the host has the account state; without it the page
    // only shows what show() is given.
    explicit PartDetailPage(ui::PageHost& host);
    ~PartDetailPage() override;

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
    ui::GadgetListModelBase* specs() { return &specs_; }
    QString description() const;
    ui::GadgetListModelBase* courses() { return &courses_; }
    QStringList images() const;
    QString action() const;
    QString actionLabel() const;
    bool busy() const { return state_.isWriting; }
    bool actionable() const;

    Q_INVOKABLE void addToCart();
    Q_INVOKABLE void restock();
    Q_INVOKABLE void retry();
    Q_INVOKABLE QString galleryPage(int position, int count) const;
    Q_INVOKABLE void back() { backTo(QStringLiteral("/parts")); }
    Q_INVOKABLE void signIn() { signInPage(); }
    Q_INVOKABLE void openCourse(const QString& slug);

signals:
    void changed();

private:
    const domain::PartSummary* summary() const;
    void showLists();

    std::shared_ptr<PartDetailController> controller_;
    state::Subscription watch_;
    PartDetailState state_;
    ShopFeedback feedback_;
    ui::GadgetListModel<PartKeyedText> specs_;
    ui::GadgetListModel<PartCourseLink> courses_;
};

} // namespace zuvo::feature::parts
