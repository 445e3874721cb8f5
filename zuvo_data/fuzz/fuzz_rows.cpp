// Arbitrary stored values as rows of the five tables, through the row readers. A damaged file
// can hold any value in any column: a read gives the row or fails with DatabaseError, and a time
// it reads writes back as the stored second.

#include "zuvo_data/src/db/rows.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace zuvo::data;

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The input taken from the front; zeros once it runs out.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), left_(size) {}
    bool empty() const { return left_ == 0; }
    std::uint8_t byte() {
        std::uint8_t b = 0;
        take(&b, 1);
        return b;
    }
    template <typename T> T number() {
        T v{};
        take(&v, sizeof v);
        return v;
    }
    // Up to the next NUL (or the end).
    QString text() {
        const auto* end = static_cast<const std::uint8_t*>(std::memchr(data_, 0, left_));
        const std::size_t n = end ? std::size_t(end - data_) : left_;
        QString out = QString::fromUtf8(reinterpret_cast<const char*>(data_), qsizetype(n));
        data_ += n;
        left_ -= n;
        if (left_ > 0) {
            ++data_;
            --left_;
        }
        return out;
    }

private:
    void take(void* out, std::size_t n) {
        const std::size_t k = std::min(n, left_);
        std::memcpy(out, data_, k);
        data_ += k;
        left_ -= k;
    }
    const std::uint8_t* data_;
    std::size_t left_;
};

SqlValue value(Input& in) {
    switch (in.byte() % 4) {
    case 0:
        return sqlNull();
    case 1:
        return in.number<qint64>();
    case 2:
        return in.number<double>();
    default:
        return in.text();
    }
}

template <typename Row> void readAs(Input& in, QList<SqlValue>& stored) {
    const TableSpec& table = Row::table();
    auto names = std::make_shared<QList<QString>>();
    stored.clear();
    for (const ColumnSpec& column : table.columns) {
        names->append(QString::fromLatin1(column.name));
        stored.append(value(in));
    }
    const SqlRow row(stored, names);
    try {
        (void)Row::read(row);
    } catch (const DatabaseError&) {
        return;
    }
    // Every column read back as it was stored.
    for (int i = 0; i < row.size(); ++i) {
        if (const auto* seconds = std::get_if<qint64>(&stored[i])) {
            const QDateTime t = decodeDateTime(*seconds);
            check(!t.isValid() || encodeDateTime(t) == *seconds);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    QList<SqlValue> stored;
    while (!in.empty()) {
        switch (in.byte() % 5) {
        case 0:
            readAs<db::CachedDocument>(in, stored);
            break;
        case 1:
            readAs<db::CartLine>(in, stored);
            break;
        case 2:
            readAs<db::PendingMutation>(in, stored);
            break;
        case 3:
            readAs<db::AnalyticEvent>(in, stored);
            break;
        default:
            readAs<db::OfflineCopy>(in, stored);
            break;
        }
    }
    return 0;
}
