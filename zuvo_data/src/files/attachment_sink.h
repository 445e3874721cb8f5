#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

namespace zuvo::data {

// Where downloaded files (lesson attachments, certificates) are saved.
class AttachmentSink {
public:
    virtual ~AttachmentSink() = default;
    // A free path for a file of this name.
    virtual QCoro::Task<QString> pathFor(QString fileName) = 0;
    // Shows the saved file in the system file manager; answers whether it could.
    virtual QCoro::Task<bool> reveal(QString path) = 0;
};

} // namespace zuvo::data
