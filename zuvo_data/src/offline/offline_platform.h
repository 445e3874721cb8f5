#pragma once

#include <QString>
#include <QtGlobal>

namespace zuvo::data {

// The download service's window on the platform.
class OfflinePlatform {
public:
    virtual ~OfflinePlatform() = default;
    // Free bytes on the disk of the downloads; -1 when they cannot be measured.
    virtual qint64 freeBytes() = 0;
    // Called once with the root folder, before the first download.
    virtual void prepare(const QString& rootPath) = 0;
};

} // namespace zuvo::data
