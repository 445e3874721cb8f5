/*
 * Lists the learner's certificates and saves their PDFs. The list is an ordinary API call with a
 * mapper, while the download goes through the HTTP client straight to a file.
 */
#include "zuvo_data/src/certificates/api_certificate_repository.h"
#include "zuvo_data/src/repository_frame.h"

#include "zuvo_data/src/quizzes/strict_date.h"
#include "zuvo_data/src/study/file_download.h"

namespace zuvo::data {

// One malformed issue date fails the whole list.
Outcome<QList<domain::Certificate>> ApiCertificateRepository::certificates() {
    return fetched<QList<domain::Certificate>>(
        calling(api_, api::CertificateApi::meCertificates), [](const auto& reply) {
            return mapEach(reply.data, [](const api::CertificateResource& c) {
                // Called only as a check: the result is dropped, and the certificate carries
                // `issuedOnJalali` for display.
                strictDate(c.issuedAt);
                return domain::Certificate{c.serial,           c.courseTitle,    c.holderName,
                                           c.courseSlug,       c.issuedOnJalali, c.revoked,
                                           c.revocationReason, c.pdfUrl};
            });
        });
}

Outcome<void> ApiCertificateRepository::download(QString serial, QString savePath) {
    // The lambda is a coroutine that reads its captures from the closure, so `guarded` has to keep
    // the closure alive until the task ends.
    return guarded<void>([this, serial, savePath]() -> QCoro::Task<void> {
        // Built from the serial as one escaped segment, never from the certificate's link.
        const QString path =
            api::expandPath(QStringLiteral("/v1/certificates/{serial}/pdf"), {serial});
        co_await downloadToFile(client_, path, savePath);
    });
}

} // namespace zuvo::data
