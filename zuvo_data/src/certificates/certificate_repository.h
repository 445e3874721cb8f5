#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/certificates/certificates.h"

#include <QList>
#include <QString>

namespace zuvo::data {

// The learner's certificates and their PDF copies.
class CertificateRepository {
public:
    virtual ~CertificateRepository() = default;

    virtual Outcome<QList<domain::Certificate>> certificates() = 0;
    // Saves the certificate's PDF to `savePath`; nothing is left there when it fails.
    virtual Outcome<void> download(QString serial, QString savePath) = 0;
};

} // namespace zuvo::data
