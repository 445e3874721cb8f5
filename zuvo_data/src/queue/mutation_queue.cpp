#include "zuvo_data/src/queue/mutation_queue.h"

#include <QByteArray>

namespace zuvo::data {

using db::PendingMutation;
using db::PendingMutationsCompanion;

MutationQueue::MutationQueue(ZuvoDatabase& db, QRandomGenerator* random, Clock clock)
    : db_(db), random_(random), clock_(std::move(clock)) {}

QDateTime MutationQueue::now() const {
    return clock_ ? clock_() : QDateTime::currentDateTime();
}

QString MutationQueue::newIdempotencyKey(QRandomGenerator& random) {
    // One draw of four words (each a read of the system source), in the words' byte order.
    quint32 words[4];
    random.fillRange(words);
    QByteArray bytes(16, Qt::Uninitialized);
    for (int i = 0; i < 16; ++i) {
        bytes[i] = char((words[i / 4] >> (8 * (i % 4))) & 0xFF);
    }
    bytes[6] = char((quint8(bytes[6]) & 0x0F) | 0x40);
    bytes[8] = char((quint8(bytes[8]) & 0x3F) | 0x80);
    const QString hex = QString::fromLatin1(bytes.toHex());
    return hex.mid(0, 8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' + hex.mid(16, 4) + '-' +
           hex.mid(20, 12);
}

QString MutationQueue::encodeBody(const nlohmann::ordered_json& body) {
    return QString::fromStdString(
        body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::optional<nlohmann::ordered_json>
MutationQueue::decodeBody(const std::optional<QString>& text) {
    if (!text) {
        return std::nullopt;
    }
    auto value = nlohmann::ordered_json::parse(text->toStdString());
    if (!value.is_object()) {
        return std::nullopt;
    }
    return value;
}

std::chrono::seconds MutationQueue::backoffFor(qint64 attempts) {
    const qint64 exponent = std::max<qint64>(attempts - 1, 0);
    if (exponent >= 6) {
        return std::chrono::seconds(1800);
    }
    return std::chrono::seconds(std::min<qint64>(30 * (qint64(1) << exponent), 1800));
}

QCoro::Task<QString> MutationQueue::enqueue(nlohmann::ordered_json body, QString path) {
    const QString key = newIdempotencyKey(*random_);
    auto row = PendingMutationsCompanion::insert(QStringLiteral("POST"), std::move(path),
                                                 encodeBody(body), key, now());
    auto inserting = db_.pendingMutations().insert(std::move(row));
    co_await std::move(inserting);
    co_return key;
}

QCoro::Task<QList<PendingMutation>> MutationQueue::due(QDateTime now) {
    return db_.pendingMutations().select(
        Condition::noneOrAtMost("next_attempt_at", encodeDateTime(now)),
        QStringLiteral("\"queued_at\" ASC, \"id\" ASC"));
}

QCoro::Task<std::optional<PendingMutation>> MutationQueue::byId(qint64 id) {
    return db_.pendingMutations().selectOne(Condition::equals("id", id));
}

QCoro::Task<> MutationQueue::complete(qint64 id) {
    auto removing = db_.pendingMutations().remove(Condition::equals("id", id));
    co_await std::move(removing);
}

QCoro::Task<> MutationQueue::fail(qint64 id, QString error, QDateTime now) {
    auto updating = db_.run<void>([id, error = std::move(error), now](SqliteConnection& c) {
        const auto rows = sql::selectRows<PendingMutation>(c, Condition::equals("id", id));
        if (rows.isEmpty()) {
            return;
        }
        const qint64 n = rows.first().attempts + 1;
        PendingMutationsCompanion change;
        change.attempts = n;
        change.lastError = std::optional<QString>(error);
        change.nextAttemptAt = std::optional<QDateTime>(now.addSecs(backoffFor(n).count()));
        sql::update(c, PendingMutation::table(), Condition::equals("id", id), change.assignments());
    });
    co_await std::move(updating);
}

QCoro::Task<> MutationQueue::amend(qint64 id, nlohmann::ordered_json body) {
    PendingMutationsCompanion change;
    change.body = std::optional<QString>(encodeBody(body));
    auto updating = db_.pendingMutations().update(Condition::equals("id", id), change);
    co_await std::move(updating);
}

QCoro::Task<std::optional<PendingMutation>> MutationQueue::newestUnsent(QString path) {
    const QList<qint64> busy(inFlight_.begin(), inFlight_.end());
    return db_.pendingMutations().selectOne(Condition::equals("path", std::move(path)) &&
                                                Condition::equals("attempts", qint64(0)) &&
                                                Condition::notIn("id", busy),
                                            QStringLiteral("\"queued_at\" DESC, \"id\" DESC"));
}

} // namespace zuvo::data
