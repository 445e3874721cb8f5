#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace zuvo::core {

// PEM text of the certificate authorities that pictures and media trust besides the
// system's (the build setting ZUVO_MEDIA_CA; empty in release builds). API requests never
// use it: they trust only their pins.
QByteArray mediaCertificateAuthoritiesPem();

// The system's certificate authorities, read at most once, on a thread of their own (reading
// them opens every file of the store). Thread-safe.
class SystemAuthorities {
public:
    using Reader = std::function<QList<QSslCertificate>()>;

    explicit SystemAuthorities(Reader read = &QSslConfiguration::systemCaCertificates);
    // Waits for a read under way.
    ~SystemAuthorities();
    SystemAuthorities(const SystemAuthorities&) = delete;
    SystemAuthorities& operator=(const SystemAuthorities&) = delete;

    // Starts the read unless it has started; returns at once.
    void prefetch();
    // The authorities; waits for the read (started here when it had not been).
    QList<QSslCertificate> certificates();

    // The process's one read.
    static const std::shared_ptr<SystemAuthorities>& process();

private:
    Reader read_;
    std::once_flag started_;
    std::shared_future<QList<QSslCertificate>> result_;
};

// TLS settings for pictures and media (not API requests, which trust only their pins): the
// system's certificate authorities plus those in `extraPem`, peer and host name verified.
// Text in `extraPem` that is no PEM certificate is left out. Without extra authorities the
// system's are looked up one by one as a peer needs them and the store is not read. Made
// once; thread-safe.
class MediaTrust {
public:
    explicit MediaTrust(QByteArray extraPem,
                        std::shared_ptr<SystemAuthorities> system = SystemAuthorities::process());

    // Starts what the settings need (the system's read) on its own thread; returns at once.
    void prefetch();
    // The settings; waits for the system's read when they need it.
    QSslConfiguration configuration();
    const QByteArray& extraPem() const { return extraPem_; }

    // The program's: the build setting's authorities.
    static const std::shared_ptr<MediaTrust>& program();
    // The program's when `extraPem` is its authorities, else trust of its own over the same
    // system read.
    static std::shared_ptr<MediaTrust> forAuthorities(const QByteArray& extraPem);

private:
    QByteArray extraPem_;
    QList<QSslCertificate> extra_;
    std::shared_ptr<SystemAuthorities> system_;
    std::once_flag made_;
    QSslConfiguration configuration_;
};

// The settings of `MediaTrust::forAuthorities(extraPem)`.
QSslConfiguration
mediaSslConfiguration(const QByteArray& extraPem = mediaCertificateAuthoritiesPem());

} // namespace zuvo::core
