/*
 * Loads the learner's certificates and saves their PDFs. refresh publishes a loading state, asks
 * the repository, then publishes the list or the failure. A download goes from start, which looks
 * the serial up, to download, which asks the sink for a path, hands it to the repository and at
 * the end calls saved_. downloading_ and lastError_ carry the progress to listeners of changed.
 */
#include "zuvo_feature_profile/src/certificates_controller.h"

#include "zuvo_core/src/checked_file.h"
#include "zuvo_feature_profile/src/certificates_providers.h"

#include <QPointer>
#include <exception>
#include <variant>

namespace zuvo::feature::profile {

QStringList CertificatesState::issuedTitles() const {
    QStringList out;
    for (const domain::Certificate& c : items) {
        if (!c.revoked) {
            out.append(c.courseTitle);
        }
    }
    return out;
}

// The pointer leads into items, so it holds only while this state's list is unchanged; copy the
// certificate to keep it.
const domain::Certificate* CertificatesState::find(const QString& serial) const {
    for (const domain::Certificate& c : items) {
        if (c.serial == serial) {
            return &c;
        }
    }
    return nullptr;
}

CertificatesController::CertificatesController(state::Ref ref, QObject* parent)
    : ListOf(
          std::move(ref), [](const CertificatesState& s) { return certificateCards(s.items); },
          parent) {}

QCoro::Task<> CertificatesController::refresh() {
    const auto repository = ref_.read(certificateRepositoryProvider);
    if (!repository) {
        publish({{}, false, nullptr});
        co_return;
    }
    // The default state has no items and loading set, so the old rows go before the request starts
    // and do not come back if it fails.
    publish({});
    auto certificatesTask = answer(repository->certificates());
    const auto result = co_await std::move(certificatesTask);
    if (!result) {
        co_return;
    }
    if (result->isOk()) {
        publish({result->value(), false, nullptr});
    } else {
        publish({{}, false, result->failure()});
    }
}

CertificateDownloads::CertificateDownloads(std::shared_ptr<data::CertificateRepository> repository,
                                           std::shared_ptr<data::AttachmentSink> sink,
                                           Lookup lookup, Saved saved, QObject* parent)
    : QObject(parent), repository_(std::move(repository)), sink_(std::move(sink)),
      lookup_(std::move(lookup)), saved_(std::move(saved)) {}

QString CertificateDownloads::fileName(const domain::Certificate& certificate) {
    return certificate.courseTitle + QStringLiteral(" — ") + certificate.serial +
           QStringLiteral(".pdf");
}

void CertificateDownloads::start(const QString& serial) {
    if (const auto certificate = lookup_ ? lookup_(serial) : std::nullopt) {
        download(*certificate);
    }
}

namespace {

// A free path, or the failure when the folder cannot be found or made.
QCoro::Task<std::variant<QString, core::FailurePtr>>
freePath(std::shared_ptr<data::AttachmentSink> sink, QString name) {
    // The co_await is inside the try, so an error thrown while the path is being found becomes a
    // failure value too.
    try {
        auto pathTask = sink->pathFor(std::move(name));
        co_return co_await std::move(pathTask);
    } catch (const core::StorageError& e) {
        co_return core::storageFailure(e.error());
    } catch (const std::exception&) {
        co_return core::UnknownFailure::make();
    }
}

} // namespace

QCoro::Task<> CertificateDownloads::download(domain::Certificate certificate) {
    // downloading_ is set before the first co_await, so a second call made meanwhile stops here
    // and leaves the running one's state alone.
    if (!canDownload() || downloading_ || !certificate.isDownloadable()) {
        co_return;
    }
    // This object can be destroyed while a step is awaited. The pointer then turns null and is
    // checked after each co_await before a member is touched, while the local copies keep the
    // repository and the sink alive.
    QPointer<CertificateDownloads> self(this);
    const auto repository = repository_;
    const auto sink = sink_;
    downloading_ = certificate.serial;
    lastError_.reset();
    emit changed();

    auto pathTask = freePath(sink, fileName(certificate));
    const auto found = co_await std::move(pathTask);
    if (!self) {
        co_return;
    }
    if (const auto* failure = std::get_if<core::FailurePtr>(&found)) {
        downloading_.reset();
        lastError_ = std::pair{*failure, certificate.serial};
        emit changed();
        co_return;
    }
    // The failure case has returned above, so path is not null; it points into found, which lives
    // until the coroutine ends.
    const QString* path = std::get_if<QString>(&found);
    auto downloadTask = repository->download(certificate.serial, *path);
    const auto result = co_await std::move(downloadTask);
    if (!self) {
        co_return;
    }
    // Cleared before changed is emitted, so listeners see the download as over by the time saved_
    // runs.
    downloading_.reset();
    if (!result.isOk()) {
        lastError_ = std::pair{result.failure(), certificate.serial};
    }
    emit changed();
    if (result.isOk() && saved_) {
        saved_(*path);
    }
}

} // namespace zuvo::feature::profile
