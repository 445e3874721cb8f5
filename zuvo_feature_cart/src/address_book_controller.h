#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/checkout/checkout.h"
#include "zuvo_feature_cart/src/address_book_rows.h"
#include "zuvo_feature_cart/src/checkout_providers.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QList>
#include <QObject>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::cart {

// The saved addresses as the service holds them.
class AddressBookState {
    Q_GADGET

public:
    QList<domain::Address> addresses{};
    bool isLoading = true;
    core::FailurePtr failure{};
    core::FailurePtr actionFailure{};

    bool isEmpty() const { return !isLoading && !failure && addresses.isEmpty(); }
    // The list could not load because the sign-in ended.
    bool signedOut() const { return failure && failure->is<core::SessionExpired>(); }
    bool hasFailure() const { return failure != nullptr; }
    QString failureMessage() const { return failure ? failure->message() : QString(); }
    QString actionMessage() const { return actionFailure ? actionFailure->message() : QString(); }
    QList<AddressRow> rows() const { return AddressRow::of(addresses); }
};

// The saved delivery addresses of the address book page.
class AddressBookController : public QObject {
    Q_OBJECT

public:
    explicit AddressBookController(state::Ref ref, QObject* parent = nullptr);

    const AddressBookState& state() const { return state_; }
    // The state's rows, changed row by row.
    ui::GadgetListModel<AddressRow>* rows() { return &rows_; }
    // Keeps the rows on screen until the answer comes.
    QCoro::Task<> refresh();
    // Creates (no id) or updates the address; on success the list is loaded again.
    QCoro::Task<core::FailurePtr> save(domain::AddressDraft draft, std::optional<qint64> id);
    // Hidden at once; back in its place when the service refuses.
    QCoro::Task<> remove(qint64 id);

    void release() { released_ = true; }

signals:
    void stateChanged();

private:
    void publish(AddressBookState next);
    bool alive() const { return !released_; }

    state::Ref ref_;
    AddressBookState state_;
    ui::GadgetListModel<AddressRow> rows_;
    bool released_ = false;
};

inline const state::Provider<std::shared_ptr<AddressBookController>> addressBookProvider{
    "addressBookProvider", [](state::Ref& ref) {
        auto c = std::make_shared<AddressBookController>(ref);
        ref.onDispose([c] { c->release(); });
        ref.notifyOn(c.get(), &AddressBookController::stateChanged);
        return c;
    }};

} // namespace zuvo::feature::cart
