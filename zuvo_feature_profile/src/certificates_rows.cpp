/*
 * Copies each certificate into the card its row shows, in the order given; an empty list gives no
 * cards.
 */
#include "zuvo_feature_profile/src/certificates_rows.h"

namespace zuvo::feature::profile {

QList<CertificateCard> certificateCards(const QList<domain::Certificate>& items) {
    QList<CertificateCard> out;
    for (const domain::Certificate& c : items) {
        // A missing revocation reason becomes an empty string, and isDownloadable is evaluated
        // here, so a card keeps the answer from when it was built.
        out.append({.serial = c.serial,
                    .courseTitle = c.courseTitle,
                    .holderName = c.holderName,
                    .courseSlug = c.courseSlug,
                    .issuedOnJalali = c.issuedOnJalali,
                    .revoked = c.revoked,
                    .revocationReason = c.revocationReason.value_or(QString()),
                    .downloadable = c.isDownloadable()});
    }
    return out;
}

} // namespace zuvo::feature::profile
