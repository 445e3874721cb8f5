#pragma once

#include "zuvo_state/src/container.h"

#include <QObject>
#include <memory>
#include <utility>

namespace zuvo::feature::dashboard {

// A controller its provider holds: it tells when its state changed and, once released (its
// provider disposed), drops the answers still on their way.
class HeldController : public QObject {
    Q_OBJECT

public:
    // Later answers are dropped.
    void release() { released_ = true; }

signals:
    void stateChanged();

protected:
    bool released() const { return released_; }

private:
    bool released_ = false;
};

// The provider's controller of `args`: its dependents hear each state change, and it is
// released when the provider is disposed.
template <class Controller, class... Args>
std::shared_ptr<Controller> holdController(state::Ref& ref, Args&&... args) {
    auto c = std::make_shared<Controller>(ref, std::forward<Args>(args)...);
    ref.notifyOn(c.get(), &Controller::stateChanged);
    ref.onDispose([c] { c->release(); });
    return c;
}

} // namespace zuvo::feature::dashboard
