/*
 * Flattens the controller's screen state into the value type QML reads, with missing optionals
 * already turned into empty text or zero.
 */
#include "zuvo_feature_orders/src/payment_rows.h"

#include "zuvo_feature_orders/src/payment_controller.h"

namespace zuvo::feature::orders {

PaymentStatus paymentStatus(const PaymentScreenState& state) {
    PaymentStatus s;
    s.phaseName = state.phaseName();
    s.settled = state.settled();
    s.canRetry = state.canRetry();
    s.reasonText = state.reasonText();
    s.orderReference = state.orderReferenceText();
    s.hasPayment = state.hasPayment();
    // A double holds whole numbers exactly up to 2^53.
    s.amount = double(state.amount());
    s.referenceId = state.referenceIdText();
    s.isTopup = state.isTopup;
    return s;
}

} // namespace zuvo::feature::orders
