#pragma once

#include "zuvo_api/src/client/http_client.h"
#include "zuvo_core/src/failure.h"

#include <QObject>
#include <exception>
#include <functional>
#include <memory>

namespace zuvo::api {

// The offline flag the connectivity banner watches.
class ConnectivityState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool offline READ offline NOTIFY offlineChanged)
public:
    using QObject::QObject;
    bool offline() const { return offline_; }
    void setOffline(bool offline);

signals:
    void offlineChanged(bool offline);

private:
    bool offline_ = false;
};

// The last interceptor of the shared client: every answer clears the offline flag; every error
// sets it to whether its failure is NoConnectivity. Passes everything on unchanged.
class ConnectivityProbe : public Interceptor {
public:
    using Mapper = std::function<core::FailurePtr(std::exception_ptr)>;

    // Maps with ErrorMapper::map.
    explicit ConnectivityProbe(std::shared_ptr<ConnectivityState> state);
    ConnectivityProbe(std::shared_ptr<ConnectivityState> state, Mapper mapper);

    QCoro::Task<Step> onResponse(RequestOptionsPtr options, HttpResponse response) override;
    QCoro::Task<Step> onError(RequestOptionsPtr options, TransportError error) override;

    const std::shared_ptr<ConnectivityState>& state() const { return state_; }

private:
    std::shared_ptr<ConnectivityState> state_;
    Mapper mapper_;
};

} // namespace zuvo::api
