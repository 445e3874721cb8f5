// Compiles every providers header of the package once.
#include "zuvo_feature_orders/src/order_providers.h"
#include "zuvo_feature_orders/src/payment_providers.h"
