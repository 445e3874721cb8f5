/*
 * Changes or checks the generation before awaiting any storage, so a refresh that resumes midway
 * through a sign-in or sign-out already finds its number outdated.
 */
#include "zuvo_api/src/client/token_store.h"

namespace zuvo::api {

QCoro::Task<> TokenStore::write(QString accessToken, QString refreshToken) {
    ++generation_;
    co_await storePair(std::move(accessToken), std::move(refreshToken));
}

QCoro::Task<> TokenStore::clear() {
    ++generation_;
    co_await erasePair();
}

QCoro::Task<bool> TokenStore::writeIfGeneration(quint64 generation, QString accessToken,
                                                QString refreshToken) {
    if (generation != generation_) {
        co_return false;
    }
    // The generation stays as it is, since a renewed pair continues the same sign-in;
    // clearIfGeneration ends it and counts.
    co_await storePair(std::move(accessToken), std::move(refreshToken));
    co_return true;
}

QCoro::Task<bool> TokenStore::clearIfGeneration(quint64 generation) {
    if (generation != generation_) {
        co_return false;
    }
    ++generation_;
    co_await erasePair();
    co_return true;
}

} // namespace zuvo::api
