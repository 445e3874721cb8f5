/*
 * Holds the two tokens as optionals and hands out copies through the asynchronous reads, while
 * plain accessors let a test look at them directly. Writing and erasing are protected, so callers
 * reach them through the base class, and each changes both tokens together before its counter goes
 * up.
 */
#pragma once

#include "zuvo_api/src/client/token_store.h"

#include <optional>

namespace zuvo::testing {

// A token store in memory, counting its writes and clears.
class InMemoryTokenStore : public api::TokenStore {
public:
    InMemoryTokenStore() = default;
    // Tokens given here do not count as a write, and either may be missing, which sets up states
    // that storePair never produces.
    InMemoryTokenStore(std::optional<QString> accessToken, std::optional<QString> refreshToken)
        : access_(std::move(accessToken)), refresh_(std::move(refreshToken)) {}

    // Copies: QCoro 0.8's `co_return member;` moves from the member.
    QCoro::Task<std::optional<QString>> readAccessToken() override {
        co_return std::optional<QString>(access_);
    }
    QCoro::Task<std::optional<QString>> readRefreshToken() override {
        co_return std::optional<QString>(refresh_);
    }

    const std::optional<QString>& accessToken() const { return access_; }
    const std::optional<QString>& refreshToken() const { return refresh_; }
    int writes() const { return writes_; }
    int clears() const { return clears_; }

protected:
    // One stored pair is one write, not two.
    QCoro::Task<> storePair(QString accessToken, QString refreshToken) override {
        refresh_ = std::move(refreshToken);
        access_ = std::move(accessToken);
        ++writes_;
        co_return;
    }
    // Counted even when there was nothing to erase.
    QCoro::Task<> erasePair() override {
        access_.reset();
        refresh_.reset();
        ++clears_;
        co_return;
    }

private:
    std::optional<QString> access_;
    std::optional<QString> refresh_;
    int writes_ = 0;
    int clears_ = 0;
};

} // namespace zuvo::testing
