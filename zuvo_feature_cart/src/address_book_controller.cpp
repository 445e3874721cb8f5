/*
 * Keeps the saved addresses as one state value and turns each change into a publish: state first,
 * then the row model, then the signal. Loading, saving and removing are coroutines that may
 * outlive the controller or its provider, so each checks for both after waiting, before it touches
 * members. A successful save or removal ends in refresh(), so the list shown is the service's own.
 */
#include "zuvo_feature_cart/src/address_book_controller.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_feature_cart/src/address_form.h"

#include <QPointer>
#include <QTimer>

namespace zuvo::feature::cart {

AddressBookController::AddressBookController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    // Waits for the event loop, so the provider has finished wiring stateChanged before the load
    // starts.
    QTimer::singleShot(0, this, [this] { core::runDetached(refresh(), "address book load"); });
}

void AddressBookController::publish(AddressBookState next) {
    state_ = std::move(next);
    rows_.set(state_.rows());
    emit stateChanged();
}

QCoro::Task<> AddressBookController::refresh() {
    QPointer<AddressBookController> self(this);
    auto listTask = ref_.read(addressRepositoryProvider)->addresses();
    const auto result = co_await std::move(listTask);
    if (!self || !alive()) {
        co_return;
    }
    AddressBookState next;
    next.isLoading = false;
    if (result.isOk()) {
        next.addresses = result.value();
    } else {
        next.failure = result.failure();
    }
    publish(std::move(next));
}

QCoro::Task<core::FailurePtr> AddressBookController::save(domain::AddressDraft draft,
                                                          std::optional<qint64> id) {
    QPointer<AddressBookController> self(this);
    auto saveTask = saveAddress(ref_.read(addressRepositoryProvider), std::move(draft), id);
    const auto result = co_await std::move(saveTask);
    if (result.isErr()) {
        co_return result.failure();
    }
    if (self && alive()) {
        auto refreshTask = refresh();
        co_await std::move(refreshTask);
    }
    // Success means the address was saved; a failed reload shows in the state instead.
    co_return core::FailurePtr{};
}

QCoro::Task<> AddressBookController::remove(qint64 id) {
    QPointer<AddressBookController> self(this);
    // The copy taken before hiding the row restores its place on refusal. With ids 1, 2, 3,
    // removing 2 shows 1, 3 and a refusal shows 1, 2, 3 again.
    const QList<domain::Address> kept = state_.addresses;
    AddressBookState removing;
    removing.isLoading = false;
    removing.addresses = kept;
    removing.addresses.removeIf([id](const domain::Address& a) { return a.id == id; });
    publish(std::move(removing));
    auto deleteTask = ref_.read(addressRepositoryProvider)->deleteAddress(id);
    const auto result = co_await std::move(deleteTask);
    if (!self || !alive()) {
        co_return;
    }
    if (result.isOk()) {
        auto refreshTask = refresh();
        co_await std::move(refreshTask);
        co_return;
    }
    AddressBookState refused;
    refused.isLoading = false;
    refused.addresses = kept;
    refused.actionFailure = result.failure();
    publish(std::move(refused));
}

} // namespace zuvo::feature::cart
