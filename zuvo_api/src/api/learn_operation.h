#pragma once

// Starting points of the learning-side operations.

#include "zuvo_api/src/api/endpoint.h"

namespace zuvo::api {

// A protected operation: the auth interceptor adds the bearer token.
inline Operation protectedOperation(QByteArray method, QString path, QList<PathArg> pathArgs = {}) {
    Operation op;
    op.method = std::move(method);
    op.path = std::move(path);
    op.pathArgs = std::move(pathArgs);
    op.secure = true;
    return op;
}

// A public operation: no bearer token, even when one is stored.
inline Operation publicOperation(QByteArray method, QString path, QList<PathArg> pathArgs = {}) {
    Operation op = protectedOperation(std::move(method), std::move(path), std::move(pathArgs));
    op.secure = false;
    return op;
}

} // namespace zuvo::api
