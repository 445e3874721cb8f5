#pragma once

// A TLS listener on 127.0.0.1 that reads each request whole and then closes the connection
// without answering (a server that dies mid-request), for as many requests as asked; after
// that it answers 200 with "{}", or trickles the answer `trickle` sets. It runs on the thread
// that creates it, so the test's event loop serves it.
//
//   DroppingListener listener;              // drops every request
//   DroppingListener once(1);               // drops the first, answers the rest
//   DroppingListener slow(0);               // answers every request...
//   slow.trickle({"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n", "x", 200ms, 9});
//   ... point a client at listener.apiBaseUrl(), pinned to listener.certificatePem() ...
//   EXPECT_EQ(listener.requests().size(), 3);

#include "zuvo_testing/src/fake_service.h"
#include "zuvo_testing/src/test_certificate.h"

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <optional>

class QSslSocket;
#include <QUrl>
#include <chrono>

namespace zuvo::testing {

class DroppingListener : public QTcpServer {
public:
    // drops < 0: every request is dropped.
    explicit DroppingListener(int drops = -1,
                              const TestCertificate& certificate = TestCertificate::shared());

    // An answer that comes slowly or without end: `head` (status line and headers, the blank
    // line included) at once, then `piece` every `every`, `pieces` times (< 0: until the client
    // goes), and the connection closed after the last.
    struct Trickle {
        QByteArray head;
        QByteArray piece;
        std::chrono::milliseconds every{0};
        int pieces = 0;
    };
    void trickle(Trickle answer) { trickle_ = std::move(answer); }

    QUrl apiBaseUrl() const;
    // Pieces written so far, over every connection.
    qint64 piecesSent() const { return piecesSent_; }
    QString certificatePem() const { return certificate_.pem; }
    const QList<RecordedRequest>& requests() const { return requests_; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void startTrickle(QSslSocket* socket);

    std::optional<Trickle> trickle_;
    qint64 piecesSent_ = 0;
    TestCertificate certificate_;
    int drops_;
    QList<RecordedRequest> requests_;
};

} // namespace zuvo::testing
