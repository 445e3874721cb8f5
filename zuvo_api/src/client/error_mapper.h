#pragma once

#include "zuvo_core/src/failure.h"

#include <exception>

namespace zuvo::api {

// Turns anything a service call threw into exactly one failure. Hand `ErrorMapper::map` to
// `Result::guard` as its error handler.
class ErrorMapper {
public:
    // Answers for every input (a null pointer included) and never throws.
    static core::FailurePtr map(std::exception_ptr error);
};

} // namespace zuvo::api
