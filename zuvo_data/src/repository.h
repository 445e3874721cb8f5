#pragma once

// What a port needs: a feature's port is an abstract class of operations only, each returning
// `Outcome<T>` over domain values. Ports include this header and zuvo_domain, nothing of the
// HTTP stack or the wire records; their `Api...` implementations follow repository_frame.h.

#include "zuvo_core/src/result.h"

#include <qcoro/qcorotask.h>

namespace zuvo::data {

// What every repository operation returns.
template <typename T> using Outcome = QCoro::Task<core::Result<T>>;

} // namespace zuvo::data
