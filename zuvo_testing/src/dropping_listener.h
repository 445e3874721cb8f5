#pragma once

// A TLS listener on 127.0.0.1 that reads each request whole and then closes the connection
// without answering (a server that dies mid-request), for as many requests as asked; after
// that it answers 200 with "{}". It runs on the thread that creates it, so the test's event
// loop serves it.
//
//   DroppingListener listener;              // drops every request
//   DroppingListener once(1);               // drops the first, answers the rest
//   ... point a client at listener.apiBaseUrl(), pinned to listener.certificatePem() ...
//   EXPECT_EQ(listener.requests().size(), 3);

#include "zuvo_testing/src/fake_service.h"
#include "zuvo_testing/src/test_certificate.h"

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QUrl>

namespace zuvo::testing {

class DroppingListener : public QTcpServer {
public:
    // drops < 0: every request is dropped.
    explicit DroppingListener(int drops = -1,
                              const TestCertificate& certificate = TestCertificate::shared());

    QUrl apiBaseUrl() const;
    QString certificatePem() const { return certificate_.pem; }
    const QList<RecordedRequest>& requests() const { return requests_; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    TestCertificate certificate_;
    int drops_;
    QList<RecordedRequest> requests_;
};

} // namespace zuvo::testing
