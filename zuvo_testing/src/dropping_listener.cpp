/*
 * Accepts TLS connections on the loopback address, records every complete HTTP request and then
 * drops the connection, trickles out a prepared answer or replies with an empty JSON object. Each
 * connection collects bytes in its own buffer, from which takeRequest() cuts whole requests. The
 * drop count, the trickle settings and the recorded requests are shared by all connections, and a
 * drop takes precedence over a trickle.
 */
#include "zuvo_testing/src/dropping_listener.h"

#include <QFile>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>
#include <stdexcept>

namespace zuvo::testing {

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("dropping listener: cannot read " + path.toStdString());
    }
    return file.readAll();
}

// A complete request at the front of `buffer`, taken out of it; nothing while it is partial.
std::optional<RecordedRequest> takeRequest(QByteArray& buffer) {
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        return std::nullopt;
    }
    // Splitting at the line feed leaves a carriage return on each line, which the trimmed() calls
    // below remove.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    RecordedRequest request;
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    request.method = start.value(0);
    const QByteArray target = start.value(1);
    const qsizetype q = target.indexOf('?');
    request.rawPath = q < 0 ? target : target.left(q);
    request.rawQuery = q < 0 ? QByteArray() : target.mid(q + 1);
    request.path = QByteArray::fromPercentEncoding(request.rawPath);
    // Stays 0 without a Content-Length header, so such a request ends at its blank line.
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0) {
            const QByteArray name = lines[i].left(colon).trimmed().toLower();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name == "content-length") {
                length = value.toLongLong();
            }
        }
    }
    // The 4 is the blank line's "\r\n\r\n". With end at 100 and a length of 20, 124 bytes are
    // needed. Until then the buffer is left untouched and parsed afresh on the next read.
    if (buffer.size() < end + 4 + length) {
        return std::nullopt;
    }
    request.body = buffer.mid(end + 4, length);
    // Bytes after the body belong to the next request and stay in the buffer.
    buffer.remove(0, end + 4 + length);
    return request;
}

} // namespace

DroppingListener::DroppingListener(int drops, const TestCertificate& certificate)
    : certificate_(certificate), drops_(drops) {
    // Port 0 lets the system choose a free port, which apiBaseUrl() then reports.
    if (!listen(QHostAddress::LocalHost, 0)) {
        throw std::runtime_error("dropping listener: cannot listen");
    }
}

QUrl DroppingListener::apiBaseUrl() const {
    return QUrl(QStringLiteral("https://127.0.0.1:%1/api").arg(serverPort()));
}

void DroppingListener::incomingConnection(qintptr descriptor) {
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        socket->deleteLater();
        return;
    }
    socket->setLocalCertificate(QSslCertificate(certificate_.pem.toUtf8()));
    socket->setPrivateKey(QSslKey(readAll(certificate_.keyPath), QSsl::Ec));
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    // Shared with the handler below, so the partial request survives from one readyRead to the
    // next.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        // One read may bring several requests, so the loop goes on until only a partial one is
        // left.
        while (auto request = takeRequest(*buffer)) {
            requests_.append(*request);
            if (drops_ != 0) {
                // Only a positive count runs down; a negative one stays as it is and drops every
                // request.
                if (drops_ > 0) {
                    --drops_;
                }
                socket->disconnectFromHost();
                return;
            }
            if (trickle_) {
                startTrickle(socket);
                return;
            }
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                          "Content-Length: 2\r\n\r\n{}");
        }
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

void DroppingListener::startTrickle(QSslSocket* socket) {
    const Trickle answer = *trickle_;
    socket->write(answer.head);
    // A child of the socket, so it is destroyed with it when the client goes away early.
    auto* timer = new QTimer(socket);
    auto left = std::make_shared<int>(answer.pieces);
    connect(timer, &QTimer::timeout, socket, [this, socket, timer, answer, left] {
        // Written only as fast as the client takes it.
        if (socket->bytesToWrite() + socket->encryptedBytesToWrite() > 1024 * 1024) {
            // Skips this tick without using up a piece, so a slow client delays the answer but
            // loses none of it.
            return;
        }
        // With 3 pieces, three ticks write and the next one closes. A negative count never reaches
        // 0, so the pieces go on until the client disconnects.
        if (*left == 0) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        if (*left > 0) {
            --*left;
        }
        socket->write(answer.piece);
        ++piecesSent_;
    });
    timer->start(answer.every);
}

} // namespace zuvo::testing
