#include "zuvo_core/src/ulid.h"

#include <QRandomGenerator>
#include <array>

namespace zuvo::core {

QString Ulid::mint(const QDateTime& now) {
    static constexpr char alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    QString out(26, QLatin1Char('0'));
    // Times before the epoch are never given; they read as the epoch.
    quint64 t = quint64(qMax<qint64>(0, now.toMSecsSinceEpoch()));
    for (int i = 9; i >= 0; --i) {
        out[i] = QLatin1Char(alphabet[t % 32]);
        t /= 32;
    }
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    // 16 bytes; each byte mod 32 is uniform since 32 divides 256.
    for (int i = 0; i < 16; ++i) {
        const auto byte = quint8(words[size_t(i / 4)] >> (8 * (i % 4)));
        out[10 + i] = QLatin1Char(alphabet[byte % 32]);
    }
    return out;
}

} // namespace zuvo::core
