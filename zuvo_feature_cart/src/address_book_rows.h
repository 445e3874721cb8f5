#pragma once

#include "zuvo_domain/src/checkout/checkout.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zuvo::feature::cart {

class AddressBookState;

// One saved delivery address as a list shows it.
class AddressRow {
    Q_GADGET
    ZUVO_ROW_FIELD(qint64, addressId) = 0;
    ZUVO_ROW_FIELD(QString, name);
    ZUVO_ROW_FIELD(QString, where);
    ZUVO_ROW_FIELD(QString, line);
    ZUVO_ROW_FIELD(QString, phone);
    ZUVO_ROW_FIELD(bool, isDefault) = false;
    ZUVO_ROW_FIELD(bool, selected) = false;

public:
    QString rowKey() const { return QString::number(addressId); }
    // The addresses in order, `selected` the one chosen.
    static QList<AddressRow> of(const QList<domain::Address>& addresses,
                                std::optional<qint64> selected = std::nullopt);
};

// What the address book page shows beside its rows, replaced whole with each state. The
// default is the book before its first answer.
class AddressBookStatus {
    Q_GADGET
    QML_VALUE_TYPE(addressBookStatus)
    ZUVO_ROW_FIELD(bool, isLoading) = true;
    ZUVO_ROW_FIELD(bool, isEmpty) = false;
    // The list could not load because the sign-in ended.
    ZUVO_ROW_FIELD(bool, signedOut) = false;
    ZUVO_ROW_FIELD(bool, hasFailure) = false;
    // A failed removal's message.
    ZUVO_ROW_FIELD(QString, actionMessage);

public:
    friend bool operator==(const AddressBookStatus&, const AddressBookStatus&) = default;
};

AddressBookStatus addressBookStatus(const AddressBookState& state);

} // namespace zuvo::feature::cart
