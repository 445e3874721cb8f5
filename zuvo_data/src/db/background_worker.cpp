#include "zuvo_data/src/db/background_worker.h"

#include <QCoreApplication>

namespace zuvo::data {

BackgroundWorker::BackgroundWorker(const QString& name) : context_(new QObject) {
    thread_.setObjectName(name);
    context_->moveToThread(&thread_);
    thread_.start();
}

BackgroundWorker::~BackgroundWorker() {
    if (QCoreApplication::instance()) {
        // Queued after every job posted so far, so those still run.
        post([]() { QThread::currentThread()->quit(); });
    } else {
        // After the application is gone nothing posted is delivered any more.
        thread_.quit();
    }
    thread_.wait();
    delete context_;
}

void BackgroundWorker::post(std::function<void()> job) {
    QMetaObject::invokeMethod(context_, std::move(job), Qt::QueuedConnection);
}

} // namespace zuvo::data
