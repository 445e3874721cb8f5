#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/checkout/checkout.h"
#include "zuvo_feature_cart/src/checkout_providers.h"
#include "zuvo_state/src/container.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::cart {

class AddressBookState {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool isLoading MEMBER isLoading CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT)
    Q_PROPERTY(bool signedOut READ signedOut CONSTANT)
    Q_PROPERTY(bool hasFailure READ hasFailure CONSTANT)
    Q_PROPERTY(QString failureMessage READ failureMessage CONSTANT)
    Q_PROPERTY(QString actionMessage READ actionMessage CONSTANT)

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
    QML_ELEMENT
    QML_UNCREATABLE("made by its provider")
    Q_PROPERTY(zuvo::feature::cart::AddressBookState state READ state NOTIFY stateChanged)
    // The state's rows (AddressRow), changed row by row.
    // Models go to QML as QObject: qmllint 6.4 has no QAbstractItemModel type.
    Q_PROPERTY(QObject* rows READ rows CONSTANT)

public:
    explicit AddressBookController(state::Ref ref, QObject* parent = nullptr);

    const AddressBookState& state() const { return state_; }
    AddressRows* rows() { return &rows_; }
    // Keeps the rows on screen until the answer comes.
    QCoro::Task<> refresh();
    Q_INVOKABLE void requestRefresh() { refresh(); }
    // Creates (no id) or updates the address; on success the list is loaded again.
    QCoro::Task<core::FailurePtr> save(domain::AddressDraft draft, std::optional<qint64> id);
    // Hidden at once; back in its place when the service refuses.
    QCoro::Task<> remove(qint64 id);
    Q_INVOKABLE void requestRemove(qint64 id) { remove(id); }

    void release() { released_ = true; }

signals:
    void stateChanged();

private:
    void publish(AddressBookState next);
    bool alive() const { return !released_; }

    state::Ref ref_;
    AddressBookState state_;
    AddressRows rows_;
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
