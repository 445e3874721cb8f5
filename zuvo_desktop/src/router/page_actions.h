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
namespace zuvo::feature::parts {
class PartDetailModel;
class PartsScreenModel;
} // namespace zuvo::feature::parts

namespace zuvo::desktop {

class DesktopRouter;
class RouteEntry;

};


};

} // namespace zuvo::desktop
