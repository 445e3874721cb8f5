#pragma once

#include "zuvo_domain/src/certificates/certificates.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QList>
#include <QObject>
#include <QString>

namespace zuvo::feature::profile {

// A certificate as its row shows it; `revocationReason` is empty when none.
class CertificateCard {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, serial){};
    ZUVO_ROW_FIELD(QString, courseTitle){};
    ZUVO_ROW_FIELD(QString, holderName){};
    ZUVO_ROW_FIELD(QString, courseSlug){};
    ZUVO_ROW_FIELD(QString, issuedOnJalali){};
    ZUVO_ROW_FIELD(bool, revoked) = false;
    ZUVO_ROW_FIELD(QString, revocationReason){};
    ZUVO_ROW_FIELD(bool, downloadable) = false;

public:
    QString rowKey() const { return serial; }
};

QList<CertificateCard> certificateCards(const QList<domain::Certificate>& items);
// The rows of the certificates shown, matched by serial.
using CertificateList = ui::GadgetListModel<CertificateCard>;

} // namespace zuvo::feature::profile
