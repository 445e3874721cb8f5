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

}

namespace zuvo::desktop {

class DesktopRouter;
class PartDetailModel;
class PartsScreenModel;
class RouteEntry;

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


};

} // namespace zuvo::desktop
