// Test helper: a second window's preferences. Loads the store at the path given as its first
// argument and sets the integer key given second to 1, 2, ... up to the count given third, one
// write at a time, printing "W <n>" once each is on disk.
#include "zuvo_data/src/prefs/key_value_store.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <qcoro/qcorotask.h>

using namespace zuvo::data;

namespace {

QCoro::Task<> writeAll(QString path, QString key, qint64 count) {
    auto loading = JsonPreferencesStore::load(path);
    auto store = co_await std::move(loading);
    for (qint64 n = 1; n <= count; ++n) {
        auto writing = store->setInt(key, n);
        co_await std::move(writing);
        std::printf("W %lld\n", n);
        std::fflush(stdout);
    }
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        return 2;
    }
    QTimer::singleShot(0, [&]() {
        writeAll(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                 QByteArray(argv[3]).toLongLong());
    });
    return app.exec();
}
