#pragma once

#include "zuvo_data/src/files/attachment_sink.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

namespace zuvo::testing {

// Saves where `inner` says; reveals are recorded, and the folder can be made to fail.
class RecordingSink final : public data::AttachmentSink {
public:
    explicit RecordingSink(std::shared_ptr<data::AttachmentSink> inner)
        : inner_(std::move(inner)) {}
    QStringList revealed;
    bool broken = false;

    QCoro::Task<QString> pathFor(QString fileName) override {
        if (broken) {
            throw std::runtime_error("no Downloads folder");
        }
        auto pathTask = inner_->pathFor(std::move(fileName));
        co_return co_await std::move(pathTask);
    }
    QCoro::Task<bool> reveal(QString path) override {
        revealed.append(path);
        co_return true;
    }

private:
    std::shared_ptr<data::AttachmentSink> inner_;
};

} // namespace zuvo::testing
