#pragma once

#include "zuvo_api/src/client/http_client.h"
#include "zuvo_core/src/message_error.h"

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::data {

// Downloads `path` (relative to the API base URL, with the bearer mark) into `savePath`.
// The body goes to a hidden file beside the target, which replaces the target only
// once it is complete: a failed or interrupted transfer, or an error status, leaves whatever
// was at the target untouched and no partial file there. Missing parent folders are made.
// Throws the client's TransportError, FileDownloadError for a path with no file name, or
// core::StorageError (the disk is full, the folder cannot be used) for a file-system failure.
QCoro::Task<> downloadToFile(std::shared_ptr<api::HttpClient> client, QString path,
                             QString savePath);

class FileDownloadError : public core::MessageError {
public:
    using core::MessageError::MessageError;
};

} // namespace zuvo::data
