#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::api {

struct TokenPair {
    QString accessToken;
    QString refreshToken;

    bool operator==(const TokenPair&) const = default;
};

// Where the access and refresh tokens live (the data layer implements it on the secure store).
//
// The store carries a generation: a sign-in (`write`) and `clear` bump it. A token refresh
// notes the generation when it starts and writes its new pair (`writeIfGeneration`) or clears
// (`clearIfGeneration`) only while the generation is unchanged, so a refresh in flight can
// neither revive a signed-out session nor wipe a new sign-in.
class TokenStore {
public:
    virtual ~TokenStore() = default;

    virtual QCoro::Task<std::optional<QString>> readAccessToken() = 0;
    virtual QCoro::Task<std::optional<QString>> readRefreshToken() = 0;

    quint64 generation() const { return generation_; }

    // Stores a new pair (sign-in).
    QCoro::Task<> write(QString accessToken, QString refreshToken);
    // Removes both tokens (sign-out, session lost).
    QCoro::Task<> clear();
    // Stores the pair only when the generation is still `generation`; answers whether it did.
    QCoro::Task<bool> writeIfGeneration(quint64 generation, QString accessToken,
                                        QString refreshToken);
    // Clears only when the generation is still `generation`; answers whether it did.
    QCoro::Task<bool> clearIfGeneration(quint64 generation);

protected:
    // The storage itself: write both tokens / delete both, each step awaited.
    virtual QCoro::Task<> storePair(QString accessToken, QString refreshToken) = 0;
    virtual QCoro::Task<> erasePair() = 0;

private:
    quint64 generation_ = 0;
};

} // namespace zuvo::api
