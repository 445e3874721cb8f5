#pragma once

#include "zuvo_feature_cart/src/cart_controller.h"
#include "zuvo_feature_cart/src/cart_rows.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/snack_news.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::cart {

// The page object of CartDesktopScreen ("/cart"): once the page is in, the cart loads again
// unless a load runs; a failed quantity change or removal is announced once.
class CartPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::cart::CartStatus status READ status NOTIFY changed)
    // The cart's lines (CartRow rows); none without account state.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* lines READ lines CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)
public:
    explicit CartPage(ui::PageHost& host);

    CartStatus status() const;
    ui::GadgetListModelBase* lines() const;
    ui::ZuvoFailure failure() const;
    // The controller behind the page; none without account state.
    CartController* cart() const { return cart_.get(); }

    Q_INVOKABLE void checkOut() { push(QStringLiteral("/checkout")); }
    Q_INVOKABLE void keepShopping() { go(QStringLiteral("/parts")); }
    Q_INVOKABLE void retry();
    Q_INVOKABLE void setQuantity(qint64 lineId, int quantity);
    Q_INVOKABLE void remove(qint64 lineId);
    Q_INVOKABLE void useWallet(bool on);
    Q_INVOKABLE void applyCoupon(const QString& code);
    Q_INVOKABLE void removeCoupon();

signals:
    void changed();

private:
    std::shared_ptr<CartController> cart_;
    std::shared_ptr<AppliedCouponCode> coupon_;
    ui::SnackAnnouncer announcer_;
};

} // namespace zuvo::feature::cart
