#include "zuvo_core/src/media_trust.h"
#include "zuvo_testing/src/test_certificate.h"

#include <QSslSocket>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace zuvo::core {
namespace {

// A stand-in for the system store that counts its reads and notes the thread of the last.
struct CountingStore {
    std::atomic<int> reads{0};
    std::atomic<std::thread::id> thread{};
    QList<QSslCertificate> certificates =
        QSslCertificate::fromData(testing::TestCertificate::other().pem.toUtf8(), QSsl::Pem);

    std::shared_ptr<SystemAuthorities> authorities() {
        return std::make_shared<SystemAuthorities>([this] {
            ++reads;
            thread = std::this_thread::get_id();
            return certificates;
        });
    }
};

// However many trusts and threads ask, the store is read once, and not on the asking thread.
TEST(MediaTrust, TheSystemStoreIsReadOnceOffTheAskingThread) {
    CountingStore store;
    const auto system = store.authorities();
    const QByteArray extra = testing::TestCertificate::shared().pem.toUtf8();
    MediaTrust pictures(extra, system);
    MediaTrust media(extra, system);
    pictures.prefetch();
    media.prefetch();

    std::vector<std::thread> askers;
    std::atomic<int> complete{0};
    for (int i = 0; i < 8; ++i) {
        askers.emplace_back([&, i] {
            const auto c = (i % 2 ? pictures : media).configuration();
            complete += c.caCertificates().size() == 2 ? 1 : 0;
        });
    }
    for (auto& t : askers) {
        t.join();
    }
    EXPECT_EQ(complete, 8);
    EXPECT_EQ(media.configuration().caCertificates(),
              store.certificates + QSslCertificate::fromData(extra, QSsl::Pem));
    EXPECT_EQ(media.configuration().peerVerifyMode(), QSslSocket::VerifyPeer);
    EXPECT_EQ(store.reads, 1);
    EXPECT_NE(store.thread.load(), std::this_thread::get_id());
}

// Without extra authorities the system's are found one by one as peers need them: the store
// is never read whole. Text that is no certificate counts as none.
TEST(MediaTrust, WithoutExtraAuthoritiesTheStoreIsNotRead) {
    CountingStore store;
    const auto system = store.authorities();
    for (const QByteArray& extra : {QByteArray(), QByteArray("not a certificate")}) {
        MediaTrust trust(extra, system);
        trust.prefetch();
        EXPECT_TRUE(trust.configuration().caCertificates().isEmpty());
        EXPECT_EQ(trust.configuration().peerVerifyMode(), QSslSocket::VerifyPeer);
    }
    EXPECT_EQ(store.reads, 0);
}

// The program's trust is the one every client with the build's authorities gets.
TEST(MediaTrust, TheBuildsAuthoritiesGetTheProgramsTrust) {
    EXPECT_EQ(MediaTrust::forAuthorities(core::mediaCertificateAuthoritiesPem()),
              MediaTrust::program());
    const auto other = MediaTrust::forAuthorities(testing::TestCertificate::other().pem.toUtf8());
    EXPECT_NE(other, MediaTrust::program());
}

} // namespace
} // namespace zuvo::core
