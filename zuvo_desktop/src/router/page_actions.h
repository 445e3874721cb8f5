#pragma once

#include "zuvo_domain/src/auth/auth.h"
#include "zuvo_domain/src/payments/payments.h"
#include "zuvo_feature_cart/src/address_book.h"
#include "zuvo_feature_cart/src/cart_providers.h"
#include "zuvo_feature_cart/src/checkout_providers.h"
#include "zuvo_feature_orders/src/order_labels.h"
#include "zuvo_feature_orders/src/orders_state.h"
#include "zuvo_feature_orders/src/payment_providers.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>

namespace zuvo::feature::learn {
class QuizController;
}

namespace zuvo::desktop {

class AppExit;
class DesktopRouter;
class PartDetailModel;
class PartsScreenModel;
class QuizPaper;
class RouteEntry;

};

// Route 5: the lesson of the `course` and `lesson` parameters; another lesson replaces the
// page.
class LessonPlayerActions : public ui::PageActions {
    Q_OBJECT
    // The page's LessonPageModel, made when first read; null without account state.
    Q_PROPERTY(QObject* page READ page CONSTANT)
public:
    using ui::PageActions::PageActions;
    QObject* page();
    Q_INVOKABLE void openLesson(qint64 lessonId);

private:
    QObject* page_ = nullptr;
};

// Route 6: the parts page's model, whose filters move the location (replacing it).
class PartsActions : public ui::PageActions {
    Q_OBJECT
    Q_PROPERTY(QObject* page READ page CONSTANT)
public:
    PartsActions(ui::PageHost& host);
    ~PartsActions() override;
    QObject* page() const;
    Q_INVOKABLE void openPart(const QString& sku);
    Q_INVOKABLE void signIn() { signInPage(); }

private:
    PartsScreenModel* model();
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

// Route 7: the part page's model, watching the page's controller while the page lives.
class PartDetailActions : public ui::PageActions {
    Q_OBJECT
    Q_PROPERTY(QObject* detail READ detail CONSTANT)
public:
    PartDetailActions(ui::PageHost& host);
    ~PartDetailActions() override;
    QObject* detail() const;
    Q_INVOKABLE void back() { backTo(QStringLiteral("/parts")); }
    Q_INVOKABLE void signIn() { signInPage(); }
    Q_INVOKABLE void openCourse(const QString& slug);

private:
    PartDetailModel* model();
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

// Route 8.
class CartActions : public ui::PageActions {
    Q_OBJECT
    Q_PROPERTY(QObject* cart READ cart CONSTANT)
    Q_PROPERTY(QObject* coupon READ coupon CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)
public:
    CartActions(ui::PageHost& host);
    QObject* cart() const { return cart_.get(); }
    QObject* coupon() const { return coupon_.get(); }
    ui::ZuvoFailure failure() const;
    Q_INVOKABLE void checkOut() { push(QStringLiteral("/checkout")); }
    Q_INVOKABLE void keepShopping() { go(QStringLiteral("/parts")); }
signals:
    void changed();

private:
    std::shared_ptr<feature::cart::CartController> cart_;
    std::shared_ptr<feature::cart::AppliedCouponCode> coupon_;
};

// Route 9: paying and paying off replace the checkout page, so back skips it.
class CheckoutActions : public ui::PageActions {
    Q_OBJECT
    Q_PROPERTY(QObject* checkout READ checkout CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)
public:
    CheckoutActions(ui::PageHost& host);
    QObject* checkout() const { return checkout_.get(); }
    ui::ZuvoFailure failure() const;
    // Places the order; its payment page, or its order page when nothing is left to pay.
    Q_INVOKABLE void payNow();
    void pay(const domain::PaymentIntent& intent, const QString& orderNumber);
    Q_INVOKABLE void paid(const QString& orderNumber);
    Q_INVOKABLE void contactSupport() { go(QStringLiteral("/support")); }
    // A new address form (none: a new address), saved through the checkout.
    Q_INVOKABLE QObject* addressForm(const QVariant& addressId);
signals:
    void changed();

private:
    std::shared_ptr<feature::cart::CheckoutController> checkout_;
};

// Route 10; a missing handoff counts as an order payment. The payment's controller lives
// while the page's entry does.
class PaymentActions : public ui::PageActions {
    Q_OBJECT
    Q_PROPERTY(bool isTopUp READ isTopUp CONSTANT)
    Q_PROPERTY(QObject* payment READ payment CONSTANT)
public:
    PaymentActions(ui::PageHost& host);
    bool isTopUp() const;
    QObject* payment() const { return payment_.get(); }
    // Once per page: hands the entry's handoff to the controller.
    Q_INVOKABLE void start();
    Q_INVOKABLE void result(const QString& orderReference);
    Q_INVOKABLE void backToShop();

private:
    // Back to the wallet after a top-up, whose state is then loaded again.
    void leaveTopUp();
    std::shared_ptr<feature::orders::PaymentController> payment_;
    state::Subscription watching_;
};


// The order status labels as the order pages read them, kept up to date.
class OrderLabelsWatch : public ui::PageActions {
    Q_OBJECT
    Q_PROPERTY(zuvo::feature::orders::OrderLabels labels READ labels NOTIFY labelsChanged)
public:
    OrderLabelsWatch(ui::PageHost& host);
    feature::orders::OrderLabels labels() const;
signals:
    void labelsChanged();

private:
    state::Subscription labels_;
};

// Route 16.
class OrdersActions : public OrderLabelsWatch {
    Q_OBJECT
    Q_PROPERTY(QObject* orders READ orders NOTIFY ordersChanged)
public:
    using OrderLabelsWatch::OrderLabelsWatch;
    QObject* orders() const;
    // The page is shown (again): the list's current controller, loading anew unless it is
    // loading already.
    Q_INVOKABLE void enter();
    Q_INVOKABLE void openOrder(const QString& number);
    Q_INVOKABLE void shop() { go(QStringLiteral("/parts")); }
signals:
    void ordersChanged();
};

// Route 17: the order of the `number` parameter lives while the page does.
class OrderActions : public OrderLabelsWatch {
    Q_OBJECT
    Q_PROPERTY(QObject* order READ order CONSTANT)
public:
    OrderActions(ui::PageHost& host);
    QObject* order() const { return order_.get(); }
    Q_INVOKABLE void contactSupport(const QString& orderNumber);
    // Puts the code on the clipboard, then says so.
    Q_INVOKABLE void copyTrackingCode(const QString& code);

private:
    state::Subscription watching_;
    std::shared_ptr<feature::orders::OrderController> order_;
};

// Route 18.
class AddressBookActions : public ui::PageActions {
    Q_OBJECT
    Q_PROPERTY(QObject* book READ book CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)
public:
    AddressBookActions(ui::PageHost& host);
    QObject* book() const { return book_.get(); }
    ui::ZuvoFailure failure() const;
    Q_INVOKABLE void back() { backTo(QStringLiteral("/profile")); }
    Q_INVOKABLE void signIn() { signInPage(); }
    // A new address form (none: a new address), saved through the book.
    Q_INVOKABLE QObject* addressForm(const QVariant& addressId);
signals:
    void changed();

private:
    std::shared_ptr<feature::cart::AddressBookController> book_;
};

// Route 19.
class DownloadsActions : public ui::PageActions {
    Q_OBJECT
    // The copies and the cap, with their actions.
    Q_PROPERTY(QObject* screen READ screen CONSTANT)
public:
    using ui::PageActions::PageActions;
    QObject* screen() const;
    Q_INVOKABLE void openDownload(const QString& courseSlug, qint64 lessonId);
};


// Route 28: the quiz of the `id` parameter, and its desktop paper while an attempt is open.
class QuizActions : public ui::PageActions {
    Q_OBJECT
    Q_PROPERTY(QObject* quiz READ quiz CONSTANT)
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(QObject* paper READ paper NOTIFY paperChanged)
public:
    QuizActions(ui::PageHost& host);
    ~QuizActions() override;
    QObject* quiz() const;
    bool available() const { return available_; }
    QObject* paper() const;
    Q_INVOKABLE void back() { backTo(QStringLiteral("/dashboard")); }
signals:
    void paperChanged();

private:
    void followStage();
    std::shared_ptr<feature::learn::QuizController> controller_;
    std::shared_ptr<AppExit> exit_;
    QPointer<QuizPaper> paper_;
    bool available_ = false;
};

} // namespace zuvo::desktop
