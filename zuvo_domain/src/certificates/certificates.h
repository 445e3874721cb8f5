/*
 * Holds the details of one certificate and tells whether its PDF can be offered.
 */
#pragma once

#include <QString>
#include <optional>

namespace zuvo::domain {

struct Certificate {
    QString serial{};
    QString courseTitle{};
    QString holderName{};
    QString courseSlug{};
    QString issuedOnJalali{}; // as the service formats it
    bool revoked = false;
    std::optional<QString> revocationReason{};
    std::optional<QString> pdfUrl{};

    // Revocation wins even when a PDF address is present; an empty address counts as none.
    bool isDownloadable() const { return !revoked && pdfUrl && !pdfUrl->isEmpty(); }
};

} // namespace zuvo::domain
