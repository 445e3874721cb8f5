/*
 * Keeps the offline flag in step with the traffic; with the default mapper a time-out becomes
 * ServerUnreachable, so it clears the flag just as an answer does.
 */
#include "zuvo_api/src/client/connectivity_probe.h"

#include "zuvo_api/src/client/error_mapper.h"

namespace zuvo::api {

void ConnectivityState::setOffline(bool offline) {
    // A run of requests with the same outcome emits nothing: watchers hear only of a change.
    if (offline_ == offline) {
        return;
    }
    offline_ = offline;
    emit offlineChanged(offline_);
}

ConnectivityProbe::ConnectivityProbe(std::shared_ptr<ConnectivityState> state)
    : ConnectivityProbe(std::move(state), &ErrorMapper::map) {}

ConnectivityProbe::ConnectivityProbe(std::shared_ptr<ConnectivityState> state, Mapper mapper)
    : state_(std::move(state)), mapper_(std::move(mapper)) {}

QCoro::Task<Step> ConnectivityProbe::onResponse(RequestOptionsPtr, HttpResponse) {
    state_->setOffline(false);
    co_return Step::next();
}

QCoro::Task<Step> ConnectivityProbe::onError(RequestOptionsPtr, TransportError error) {
    const core::FailurePtr failure = mapper_(std::make_exception_ptr(error));
    state_->setOffline(failure && failure->is<core::NoConnectivity>());
    co_return Step::next();
}

} // namespace zuvo::api
