/*
 * Flattens saved addresses and the book's state into plain values for QML, copying what is shown
 * so that the views hold no domain objects.
 */
#include "zuvo_feature_cart/src/address_book_rows.h"

#include "zuvo_feature_cart/src/address_book_controller.h"

namespace zuvo::feature::cart {

QList<AddressRow> AddressRow::of(const QList<domain::Address>& addresses,
                                 std::optional<qint64> selected) {
    QList<AddressRow> out;
    for (const domain::Address& a : addresses) {
        AddressRow row;
        row.addressId = a.id;
        row.name = a.receiverName;
        row.where = a.where();
        row.line = a.line;
        row.phone = a.phone;
        row.isDefault = a.isDefault;
        // With 7 selected only the row whose id is 7 is marked; with no selection none is.
        row.selected = selected && *selected == a.id;
        out.append(row);
    }
    return out;
}

AddressBookStatus addressBookStatus(const AddressBookState& state) {
    AddressBookStatus s;
    s.isLoading = state.isLoading;
    s.isEmpty = state.isEmpty();
    s.signedOut = state.signedOut();
    s.hasFailure = state.hasFailure();
    s.actionMessage = state.actionMessage();
    return s;
}

} // namespace zuvo::feature::cart
