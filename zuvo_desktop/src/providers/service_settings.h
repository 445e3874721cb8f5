#pragma once

// Where the services are: the build settings unless a test binds others.

#include "zuvo_api/src/client/zuvo_api_client.h"
#include "zuvo_state/src/container.h"

#include <QString>
#include <QUrl>

namespace zuvo::desktop {

// The API base URL build setting.
extern const state::Provider<QUrl> apiBaseUrlProvider;
// The build's pinned certificates.
extern const state::Provider<api::CertificatePinning> pinningProvider;
// "zuvo.sqlite" in the documents folder, opened on first use.
extern const state::Provider<QString> databasePathProvider;

} // namespace zuvo::desktop
