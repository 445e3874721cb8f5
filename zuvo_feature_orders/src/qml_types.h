/*
 * Gives QML type information for classes declared elsewhere, through foreign wrapper structs that
 * hold no data of their own. Controllers get a name but cannot be created from QML; states stay
 * anonymous, so QML can receive them but not name them.
 */
#pragma once

#include "zuvo_feature_orders/src/orders_state.h"
#include "zuvo_feature_orders/src/payment_providers.h"

#include <QObject>
#include <QtQml/qqml.h>

// The controllers the screens of this package are handed and their states, as QML knows them.
namespace zuvo::feature::orders::qml {

// The name lets QML declare properties of this type; trying to create one fails with the text
// given here.
struct PaymentControllerType {
    Q_GADGET
    QML_FOREIGN(zuvo::feature::orders::PaymentController)
    QML_NAMED_ELEMENT(PaymentController)
    QML_UNCREATABLE("made by its provider")
};

struct OrdersControllerType {
    Q_GADGET
    QML_FOREIGN(zuvo::feature::orders::OrdersController)
    QML_NAMED_ELEMENT(OrdersController)
    QML_UNCREATABLE("made by its provider")
};

struct OrderControllerType {
    Q_GADGET
    QML_FOREIGN(zuvo::feature::orders::OrderController)
    QML_NAMED_ELEMENT(OrderController)
    QML_UNCREATABLE("made by its provider")
};

struct PaymentScreenStateType {
    Q_GADGET
    QML_FOREIGN(zuvo::feature::orders::PaymentScreenState)
    QML_ANONYMOUS
};

struct OrdersStateType {
    Q_GADGET
    QML_FOREIGN(zuvo::feature::orders::OrdersState)
    QML_ANONYMOUS
};

struct OrderStateType {
    Q_GADGET
    QML_FOREIGN(zuvo::feature::orders::OrderState)
    QML_ANONYMOUS
};

} // namespace zuvo::feature::orders::qml
