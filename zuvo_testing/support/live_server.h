/*
 * Runs the server as a child process and talks to it over blocking HTTP calls, so a test can
 * publish events and query channels in straight-line code. `start` picks the ports and `launch`
 * passes them and the app's credentials through the environment, then polls until the server
 * reports ready. `trigger` and `occupied` both go through `request`, which signs with the secret
 * the server was given. Each request spins a local event loop, so a Qt application object must
 * exist, and other events of the thread are handled during the call.
 */
#pragma once

// A Pusher-protocol server for one test: the npm server in third_party/live-server, on
// 127.0.0.1 with free ports (its metrics listener too), stopped by its pid when the object
// goes. Needs ZUVO_LIVE_SERVER_DIR (the folder holding node_modules).
//
//   LiveServer server({"app-1", "key-1", "secret-1"});
//   ASSERT_TRUE(server.start()) << server.error();
//   ... connect to server.baseUrl() ...
//   server.trigger("private-tickets.42", "ticket.status", R"({"status":"open"})");

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <optional>

class LiveServer {
public:
    struct App {
        QString id;
        QString key;
        QString secret;
    };
    // A certificate and key for wss and https (the client must trust the certificate).
    struct Tls {
        QString certificatePath;
        QString keyPath;
        QSslConfiguration client; // what the helper's own requests trust
    };

    explicit LiveServer(App app, std::optional<Tls> tls = std::nullopt)
        : app_(std::move(app)), tls_(std::move(tls)) {
        // Requests go straight to the loopback address even where the application has a proxy set.
        network_.setProxy(QNetworkProxy::NoProxy);
    }
    ~LiveServer() { stop(); }
    LiveServer(const LiveServer&) = delete;
    LiveServer& operator=(const LiveServer&) = delete;

    // Starts on two free ports (another pair when one is not ready within 10 s).
    bool start() {
        for (int tries = 0; tries < 3; ++tries) {
            port_ = freePort();
            metricsPort_ = freePort();
            // `freePort` gives its port up before returning, so two calls can yield the same
            // number. `launch` runs only for two different, nonzero ports.
            if (port_ != 0 && metricsPort_ != 0 && metricsPort_ != port_ && launch()) {
                return true;
            }
            // After the last try this ends a child that ran but never became ready.
            stop();
        }
        return false;
    }
    // Starts again on the same ports (after `stop`).
    bool restart() { return launch(); }

    void stop() {
        if (process_.state() != QProcess::NotRunning) {
            // Killing needs no cooperation from the child, and the wait lets it be gone before
            // `launch` reuses the object and, on a restart, the ports.
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    const QString& error() const { return error_; }
    quint16 port() const { return port_; }
    const App& app() const { return app_; }
    // "ws://127.0.0.1:<port>" or "wss://..." (no path).
    QUrl baseUrl() const {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2").arg(tls_ ? "wss" : "ws").arg(port_));
    }

    // What the service answers a channel authorisation with.
    QString authFor(const QString& socketId, const QString& channel) const {
        // For key "key-1", socket "1.2" and channel "private-a", the digest covers "1.2:private-a"
        // and the answer is "key-1:" plus 64 hex digits.
        return app_.key + QLatin1Char(':') + hmac(socketId + QLatin1Char(':') + channel);
    }

    // Sends one event through the server's HTTP API; answers whether it was accepted.
    bool trigger(const QString& channel, const QString& event, const QByteArray& dataJson) {
        // Serialised once, because the digest below must match the posted bytes exactly. `data`
        // travels as a string holding JSON text, not as a nested object.
        const QByteArray body =
            QJsonDocument(QJsonObject{{QStringLiteral("name"), event},
                                      {QStringLiteral("channels"), QJsonArray{channel}},
                                      {QStringLiteral("data"), QString::fromUtf8(dataJson)}})
                .toJson(QJsonDocument::Compact);
        const QString path = QStringLiteral("/apps/%1/events").arg(app_.id);
        const QString md5 =
            QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex());
        // The digest is part of the signed query. Signing expects parameters sorted by name, and
        // body_md5 sorts after the auth_ ones that `request` puts first.
        const auto reply = request("POST", path, QStringLiteral("&body_md5=") + md5, body);
        return reply && reply->first == 200;
    }

    // Whether the channel has a subscriber right now.
    bool occupied(const QString& channel) {
        const QString path = QStringLiteral("/apps/%1/channels/%2").arg(app_.id, channel);
        const auto reply = request("GET", path, {}, {});
        // A failed request, another status or a reply without the field all answer false, just
        // like an empty channel.
        return reply && reply->first == 200 &&
               QJsonDocument::fromJson(reply->second).object().value("occupied").toBool();
    }

private:
    static quint16 freePort() {
        QTcpServer probe;
        // Port 0 lets the system choose. The probe holds the port until it is destroyed on return,
        // which frees it for the server.
        if (!probe.listen(QHostAddress::LocalHost, 0)) {
            return 0;
        }
        return probe.serverPort();
    }

    bool launch() {
        // A QProcess that is still running cannot be started again, so `restart` on a live server
        // replaces it.
        stop();
        // The child inherits the test's environment; the values inserted here win over variables
        // of the same name set outside.
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("SOKETI_HOST", "127.0.0.1");
        env.insert("SOKETI_PORT", QString::number(port_));
        env.insert("SOKETI_METRICS_HOST", "127.0.0.1");
        env.insert("SOKETI_METRICS_SERVER_PORT", QString::number(metricsPort_));
        env.insert("SOKETI_DEFAULT_APP_ID", app_.id);
        env.insert("SOKETI_DEFAULT_APP_KEY", app_.key);
        env.insert("SOKETI_DEFAULT_APP_SECRET", app_.secret);
        env.insert("SOKETI_SHUTDOWN_GRACE_PERIOD", "0");
        if (tls_) {
            env.insert("SOKETI_SSL_CERT", tls_->certificatePath);
            env.insert("SOKETI_SSL_KEY", tls_->keyPath);
        }
        process_.setProcessEnvironment(env);
        process_.setProgram(QStringLiteral("node"));
        process_.setArguments(
            {QStringLiteral(ZUVO_LIVE_SERVER_DIR "/node_modules/@soketi/soketi/bin/server.js"),
             QStringLiteral("start")});
        // Standard error joins standard output, so the `readAll` calls below put both into the
        // error text.
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start();
        if (!process_.waitForStarted(5000)) {
            error_ = QStringLiteral("node did not start: ") + process_.errorString();
            return false;
        }
        QElapsedTimer clock;
        clock.start();
        // The limit is checked between polls, so a request begun just before 10 s can add its own
        // 3 s timeout.
        while (clock.elapsed() < 10000) {
            if (process_.state() == QProcess::NotRunning) {
                error_ = QStringLiteral("the live server ended: ") +
                         QString::fromUtf8(process_.readAll());
                return false;
            }
            const auto reply = request("GET", QStringLiteral("/ready"), {}, {}, false);
            if (reply && reply->first == 200 && reply->second == "OK") {
                return true;
            }
            // The sleep handles no events; an exit of the child is noticed while the next request
            // runs its loop.
            QThread::msleep(50);
        }
        error_ = QStringLiteral("the live server was not ready: ") +
                 QString::fromUtf8(process_.readAll());
        return false;
    }

    QString hmac(const QString& text) const {
        return QString::fromLatin1(QMessageAuthenticationCode::hash(text.toUtf8(),
                                                                    app_.secret.toUtf8(),
                                                                    QCryptographicHash::Sha256)
                                       .toHex());
    }

    // A request to the HTTP API, signed unless `sign` is false: status and body.
    std::optional<std::pair<int, QByteArray>> request(const QByteArray& method, const QString& path,
                                                      const QString& extraQuery,
                                                      const QByteArray& body, bool sign = true) {
        QString query;
        if (sign) {
            query = QStringLiteral("auth_key=%1&auth_timestamp=%2&auth_version=1.0")
                        .arg(app_.key)
                        .arg(QDateTime::currentSecsSinceEpoch()) +
                    extraQuery;
            // The signed text is method, path and query on three lines, such as "GET",
            // "/apps/app-1/channels/a" and "auth_key=...". It uses the query as it stands before
            // the signature is appended, since a signature cannot cover itself.
            query += QStringLiteral("&auth_signature=") +
                     hmac(QString::fromLatin1(method) + QLatin1Char('\n') + path +
                          QLatin1Char('\n') + query);
        }
        QUrl url(QStringLiteral("%1://127.0.0.1:%2%3")
                     .arg(tls_ ? "https" : "http")
                     .arg(port_)
                     .arg(path));
        url.setQuery(query);
        QNetworkRequest r(url);
        // A stalled transfer is aborted after 3 s, which also emits `finished` and so ends the
        // loop below.
        r.setTransferTimeout(3000);
        if (tls_) {
            r.setSslConfiguration(tls_->client);
        }
        if (method == "POST") {
            r.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        }
        QNetworkReply* reply = method == "POST" ? network_.post(r, body) : network_.get(r);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // Deletion waits for an event loop to run again, so the reply can still be read below.
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Without an HTTP response the attribute is empty and converts to 0. An HTTP error such as
        // 404 is still returned, with its body.
        if (status == 0) {
            return std::nullopt;
        }
        return std::pair{status, reply->readAll()};
    }

    App app_;
    std::optional<Tls> tls_;
    QProcess process_;
    QNetworkAccessManager network_;
    // Both ports outlive `stop`, which is what lets `restart` come back at the same address.
    quint16 port_ = 0;
    quint16 metricsPort_ = 0;
    QString error_;
};
