/*
 * Builds the TLS configuration for connections that may need certificate authorities beyond the
 * system's. SystemAuthorities reads the system list once on another thread, and MediaTrust joins
 * it with the extra PEM certificates and keeps the finished configuration. prefetch() on either is
 * an optional early start; asking for the result starts the work if needed and waits for it.
 */
#include "zuvo_core/src/media_trust.h"

#include "zuvo_core_media_ca.h"

#include <QSslSocket>

namespace zuvo::core {

QByteArray mediaCertificateAuthoritiesPem() {
    return QByteArray(build::kMediaCaPem).trimmed();
}

SystemAuthorities::SystemAuthorities(Reader read) : read_(std::move(read)) {}

SystemAuthorities::~SystemAuthorities() {
    // result_ is valid only once prefetch() has run; waiting lets a read in progress finish before
    // the members go.
    if (result_.valid()) {
        result_.wait();
    }
}

void SystemAuthorities::prefetch() {
    // call_once keeps concurrent callers to a single read, and share() lets get() be called
    // repeatedly.
    std::call_once(started_, [this] { result_ = std::async(std::launch::async, read_).share(); });
}

QList<QSslCertificate> SystemAuthorities::certificates() {
    prefetch();
    return result_.get();
}

const std::shared_ptr<SystemAuthorities>& SystemAuthorities::process() {
    static const auto system = std::make_shared<SystemAuthorities>();
    return system;
}

MediaTrust::MediaTrust(QByteArray extraPem, std::shared_ptr<SystemAuthorities> system)
    : extraPem_(std::move(extraPem)), extra_(QSslCertificate::fromData(extraPem_, QSsl::Pem)),
      system_(std::move(system)) {}

void MediaTrust::prefetch() {
    // Without extra certificates configuration() does not ask for the system list, so reading it
    // early would be wasted.
    if (!extra_.isEmpty()) {
        system_->prefetch();
    }
}

QSslConfiguration MediaTrust::configuration() {
    std::call_once(made_, [this] {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!extra_.isEmpty()) {
            // Setting authorities turns off loading the system's on demand: name them too.
            configuration.setCaCertificates(system_->certificates() + extra_);
        }
        configuration_ = configuration;
    });
    return configuration_;
}

const std::shared_ptr<MediaTrust>& MediaTrust::program() {
    static const auto trust = std::make_shared<MediaTrust>(mediaCertificateAuthoritiesPem());
    return trust;
}

std::shared_ptr<MediaTrust> MediaTrust::forAuthorities(const QByteArray& extraPem) {
    // Compared byte for byte; a match reuses the program-wide object and its cached configuration.
    if (extraPem == program()->extraPem()) {
        return program();
    }
    return std::make_shared<MediaTrust>(extraPem);
}

QSslConfiguration mediaSslConfiguration(const QByteArray& extraPem) {
    return MediaTrust::forAuthorities(extraPem)->configuration();
}

} // namespace zuvo::core
