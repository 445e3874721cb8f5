/*
 * Adds the order, payment and wallet records to the table that decodes JSON by type name.
 */
#include "zuvo_api/src/model/order_records.h"
#include "zuvo_api/src/model/payment_records.h"
#include "zuvo_api/src/model/record_table.h"
#include "zuvo_api/src/model/wallet_records.h"

namespace zuvo::api {

// A type listed in no area's function cannot be found by name, and one listed twice trips the
// debug assertion in addEntry.
void registerOrderPaymentWalletRecords(RecordTable& table) {
    table.add<OrdersIndex200Response, OrderSummaryResource, OrdersStore201Response, OrderResource,
              OrderLineResource, OrderTimelineResource, OrderAddress, ShipmentResource,
              PlaceOrderRequest>();
    // Enumerations go through addEnum, so their decoder takes any JSON value, not just an object,
    // and recordNames leaves them out.
    table.addEnum<PlaceOrderRequestShippingMethodEnum>();

    table.add<PaymentsGateways200Response, PaymentsGateways200ResponseMeta, GatewayOption,
              PaymentsInitRequest, PaymentsInit201Response, PaymentsInit201ResponseData,
              PaymentsVerify200Response, PaymentsVerify200ResponseData, WebhooksPayments200Response,
              WebhooksPayments200ResponseData>();

    table.add<WalletShow200Response, WalletTransactions200Response, WalletTransactionResource,
              TopupRequest, WithdrawalRequestRequest, WithdrawalResource,
              WalletWithdrawalsStore201Response, WalletWithdrawalsIndex200Response>();
    table.addEnum<WalletTransactionKind, TransactionDirection>();
}

} // namespace zuvo::api
