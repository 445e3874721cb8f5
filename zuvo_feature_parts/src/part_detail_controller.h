/*
 * Holds the state of one part page and the coroutines that change it, with a provider that builds
 * a controller for a given sku. Callers listen to stateChanged and then read state().
 */
#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_feature_parts/src/parts_controller.h"

#include <QObject>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::parts {

struct PartDetailState {
    QString sku{};
    std::optional<domain::PartDetail> part{};
    core::FailurePtr failure{};
    bool isWriting = false;
    bool addedToCart = false; // never set back
    // Set when the request is sent and taken back if it fails.
    bool requested = false;
    std::optional<QString> notice{};
    core::FailurePtr actionFailure{};
};

// One part page: loads the part, adds it to the cart, records a restock request.
class PartDetailController : public QObject {
    Q_OBJECT

public:
    // Queues the first load.
    PartDetailController(state::Ref ref, QString sku, QObject* parent = nullptr);

    const PartDetailState& state() const { return state_; }

    QCoro::Task<> refresh();
    QCoro::Task<> addToCart();
    QCoro::Task<> requestRestock();
    void noticeShown();

    // Later answers are dropped.
    void release() { released_ = true; }

signals:
    void stateChanged();

private:
    struct Change;
    void publish(const Change& change);

    state::Ref ref_;
    PartDetailState state_;
    bool released_ = false;
};

// The dispose callback holds a shared pointer, so the controller lives at least until then.
// release() matters when someone else still holds it: an answer that comes later is ignored.
inline const state::Family<std::shared_ptr<PartDetailController>, QString> partDetailProvider{
    "partDetailProvider", [](state::Ref& ref, const QString& sku) {
        auto c = std::make_shared<PartDetailController>(ref, sku);
        ref.notifyOn(c.get(), &PartDetailController::stateChanged);
        ref.onDispose([c] { c->release(); });
        return c;
    }};

} // namespace zuvo::feature::parts
