#pragma once

#include "zuvo_feature_cart/src/cart_providers.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/snack_news.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::cart {

// The page object of CartDesktopScreen ("/cart"): once the page is in, the cart loads again
// unless a load runs; a failed quantity change or removal is announced once.
class CartActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::cart::CartController* cart READ cart CONSTANT)
    Q_PROPERTY(zuvo::feature::cart::AppliedCouponCode* coupon READ coupon CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)
public:
    explicit CartActions(ui::PageHost& host);
    CartController* cart() const { return cart_.get(); }
    AppliedCouponCode* coupon() const { return coupon_.get(); }
    ui::ZuvoFailure failure() const;
    Q_INVOKABLE void checkOut() { push(QStringLiteral("/checkout")); }
    Q_INVOKABLE void keepShopping() { go(QStringLiteral("/parts")); }
signals:
    void changed();

private:
    std::shared_ptr<CartController> cart_;
    std::shared_ptr<AppliedCouponCode> coupon_;
    ui::SnackAnnouncer announcer_;
};

} // namespace zuvo::feature::cart
