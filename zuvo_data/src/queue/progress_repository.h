#pragma once

#include <QtGlobal>
#include <chrono>
#include <qcoro/qcorotask.h>

namespace zuvo::data {

// Where the lesson player hands progress it could not send (or watched offline).
class ProgressRepository {
public:
    virtual ~ProgressRepository() = default;
    // Completes once the report is stored; a database failure is thrown.
    virtual QCoro::Task<> record(qint64 lessonId, std::chrono::milliseconds position,
                                 std::chrono::milliseconds watchedDelta) = 0;
};

} // namespace zuvo::data
