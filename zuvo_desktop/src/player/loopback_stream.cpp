#include "zuvo_desktop/src/player/loopback_stream.h"

#include "zuvo_desktop/src/player/loopback_routes.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <mutex>

namespace zuvo::desktop {

namespace {

// A request head longer than this is no request of the engine's.
constexpr qsizetype kHeadLimit = 16 * 1024;
// A playlist is rewritten whole; a longer one is no lesson's.
constexpr qint64 kPlaylistLimit = 8 * 1024 * 1024;
// Read from the origin ahead of the engine, and written to the engine and not yet taken: the
// engine's own pace holds back the transfer beyond these.
constexpr qint64 kReadAhead = 1024 * 1024;
constexpr qint64 kBacklog = 4 * 1024 * 1024;
// Read and written at a time, so also the largest chunk: 65536 bytes are framed as "10000" in hex.
constexpr qint64 kPiece = 64 * 1024;
// Silence from the origin that ends a request.
constexpr int kTransferTimeoutMs = 30'000;

// The stream being served, shared by the gate and its thread.
struct Served {
    // Guards the two fields below: open and close write them on the caller's thread, serveNext
    // copies them on the gate's.
    std::mutex mutex;
    // Empty while no stream is open; a request that finds it so is answered 404.
    std::optional<LoopbackRoute> route;
    HttpHeaders headers;
};

// The origin's cookies are neither kept nor sent.
class NoCookies : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
};

bool isWeb(const QUrl& url) {
    return url.isValid() &&
           (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) &&
           !url.host().isEmpty() && url.userInfo().isEmpty();
}

// Asked twice per request: by fetch with no type, to decide on the range before anything is known,
// and by onHead with the type the origin gave. Only the path counts, so "/v/Main.M3U8?x=1" is a
// playlist, and so is any path answered as "application/vnd.apple.mpegurl".
bool isPlaylist(const QUrl& url, const QByteArray& contentType) {
    const QString path = url.path().toLower();
    return contentType.toLower().contains("mpegurl") || path.endsWith(QLatin1String(".m3u8")) ||
           path.endsWith(QLatin1String(".m3u"));
}

// The transfer itself failed (no connection, a time-out, a broken answer), as opposed to an
// error status the origin answered whole.
bool transferFailed(QNetworkReply::NetworkError error) {
    // Qt numbers connection and proxy errors below 200, content errors from 201, protocol errors
    // from 301 and server errors from 401. A 404 gives 203 and so is no failed transfer; a
    // cancelled one gives 5 and is.
    return (error > 0 && error < 200) || (error > 300 && error < 400);
}

// Used when there is no phrase to pass on: for the gate's own answers and when the origin sent
// none.
QByteArray reasonOf(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 431:
        return "Request Header Fields Too Large";
    case 502:
        return "Bad Gateway";
    default:
        return "Status";
    }
}

using Fields = QList<std::pair<QByteArray, QByteArray>>;

// One connection of the engine: its requests, one after the other, each fetched from the origin
// as it is answered.
class Connection : public QObject {
public:
    // Takes the socket over as its child. The network access is only borrowed, so the connection
    // has to be deleted before it.
    Connection(QTcpSocket* socket, QNetworkAccessManager& network, QSslConfiguration tls,
               std::shared_ptr<Served> served, QObject* parent)
        : QObject(parent), socket_(socket), network_(network), tls_(std::move(tls)),
          served_(std::move(served)) {
        socket_->setParent(this);
        connect(socket_, &QTcpSocket::readyRead, this, &Connection::onReadable);
        // Resumes a body that pump left at the backlog limit. Once the origin has sent everything
        // no readyRead comes any more, and without this the rest would stay in the reply.
        connect(socket_, &QTcpSocket::bytesWritten, this, [this] {
            if (mode_ == Mode::streaming) {
                pump();
            }
        });
        // With the engine gone nobody takes the body, so the fetch is ended too.
        connect(socket_, &QTcpSocket::disconnected, this, [this] {
            dropUpstream();
            deleteLater();
        });
    }

    // The socket is disconnected from this object before the abort, since the abort emits
    // disconnected and its handler would run on an object being destroyed.
    ~Connection() override {
        dropUpstream();
        socket_->disconnect(this);
        socket_->abort();
    }

private:
    // idle: no request under way; waiting: fetched, with no final status yet; buffering: a
    // playlist is being gathered whole; streaming: the head is written and the body follows piece
    // by piece.
    enum class Mode { idle, waiting, buffering, streaming };

    // Bytes that come while a request is being answered only wait in pending_; done looks at them
    // afterwards. So answers leave in the order of the requests.
    void onReadable() {
        pending_ += socket_->readAll();
        if (mode_ == Mode::idle) {
            serveNext();
        }
    }

    // Takes one head off pending_ and answers or fetches it. With an incomplete head it returns
    // and the next readyRead tries again, unless more than 16384 bytes have come without a blank
    // line.
    void serveNext() {
        const qsizetype end = pending_.indexOf("\r\n\r\n");
        if (end < 0) {
            if (pending_.size() > kHeadLimit) {
                keepAlive_ = false;
                respond(431, {}, {});
            }
            return;
        }
        const QByteArray head = pending_.left(end);
        pending_.remove(0, end + 4);
        const auto request = parseLoopbackRequest(head);
        if (!request) {
            // After a malformed head it is unknown where the next request begins, so the
            // connection closes after the answer.
            keepAlive_ = false;
            respond(400, {}, {});
            return;
        }
        // Set before any answer below, because writeHead and done both read it.
        keepAlive_ = request->keepAlive;
        if (request->method != "GET") {
            respond(405, {{"Allow", "GET"}}, {});
            return;
        }
        HttpHeaders headers;
        {
            // Copied, so that an open or close during the fetch does not change how this request's
            // redirect or playlist is mapped, and the lock is not held while answering.
            std::lock_guard lock(served_->mutex);
            route_ = served_->route;
            headers = served_->headers;
        }
        const auto url = route_ ? route_->upstreamFor(request->target) : std::nullopt;
        if (!url) {
            respond(404, {}, {});
            return;
        }
        fetch(*url, headers, request->range);
    }

    // Only the origin is asked, with the stream's header; its redirects come back to the engine.
    void fetch(const QUrl& url, const HttpHeaders& headers,
               const std::optional<QByteArray>& range) {
        // Kept as the base against which onHead and onFinished resolve the redirect or the
        // playlist's addresses.
        upstream_ = url;
        QNetworkRequest request(url);
        request.setSslConfiguration(tls_);
        // A redirect comes back as a plain 3xx answer, which onHead translates for the engine.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        request.setTransferTimeout(kTransferTimeoutMs);
        for (const auto& [name, value] : headers) {
            request.setRawHeader(name, value);
        }
        // The bytes as the origin sends them, so that lengths and ranges pass through.
        request.setRawHeader("Accept-Encoding", "identity");
        // A playlist is rewritten whole, so it is asked for whole.
        if (range && !isPlaylist(url, {})) {
            request.setRawHeader("Range", *range);
        }
        // The state of the previous request is reset before the new reply's signals are connected.
        mode_ = Mode::waiting;
        upstreamDone_ = false;
        body_.clear();
        reply_ = network_.get(request);
        // Once this much lies unread, Qt stops reading from the origin. Together with the backlog
        // limit in pump, a slow engine slows the transfer instead of filling memory.
        reply_->setReadBufferSize(kReadAhead);
        connect(reply_, &QNetworkReply::metaDataChanged, this, &Connection::onHead);
        connect(reply_, &QNetworkReply::readyRead, this, &Connection::pump);
        connect(reply_, &QNetworkReply::finished, this, &Connection::onFinished);
    }

    // Decides once per request how it is answered. It runs when headers arrive, and again from
    // onFinished if the mode is still waiting; any later call finds another mode and returns.
    void onHead() {
        if (mode_ != Mode::waiting || !reply_) {
            return;
        }
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // 0 stands for no status at all, and 1xx is provisional: both leave the mode at waiting.
        if (status < 200) {
            return;
        }
        const QByteArray reason =
            reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
        if (status >= 300 && status < 400 && reply_->hasRawHeader("Location")) {
            // Worked out before dropUpstream, which lets go of the reply the header is read from.
            const auto location = route_->redirectFor(reply_->rawHeader("Location"), upstream_);
            dropUpstream();
            if (location) {
                respond(status, {{"Location", *location}}, {}, reason);
            } else {
                respond(502, {}, {});
            }
            return;
        }
        if (status == 204 || status == 304) {
            dropUpstream();
            respond(status, {}, {}, reason);
            return;
        }
        const QByteArray type = reply_->rawHeader("Content-Type");
        // An error status for a playlist address is not rewritten but streamed as it is, so the
        // engine sees the origin's status.
        if (status <= 299 && isPlaylist(upstream_, type)) {
            mode_ = Mode::buffering;
            type_ = type;
            pump();
            return;
        }
        // Only the fields named here reach the engine. Others of the origin, such as Set-Cookie or
        // its own Connection, are left out, as this connection has its own framing.
        Fields fields;
        for (const char* name : {"Content-Type", "Content-Length", "Content-Encoding",
                                 "Content-Range", "Accept-Ranges", "Last-Modified", "ETag"}) {
            if (reply_->hasRawHeader(name)) {
                fields.append({name, reply_->rawHeader(name)});
            }
        }
        // Without a length the body is framed in chunks, or ended by the close when the engine
        // asked for that.
        chunked_ = !reply_->hasRawHeader("Content-Length") && keepAlive_;
        if (chunked_) {
            fields.append({QByteArray("Transfer-Encoding"), QByteArray("chunked")});
        }
        writeHead(status, reason, fields);
        mode_ = Mode::streaming;
        // Body bytes may have arrived along with the head.
        pump();
    }

    // Moves what the reply holds, and is called whenever either side makes progress: data from the
    // origin, room at the engine, the head decided, or the origin finished. In the waiting mode it
    // leaves the bytes in the reply.
    void pump() {
        if (!reply_) {
            return;
        }
        if (mode_ == Mode::buffering) {
            body_ += reply_->readAll();
            if (body_.size() > kPlaylistLimit) {
                dropUpstream();
                respond(502, {}, {});
            }
            return;
        }
        if (mode_ != Mode::streaming) {
            return;
        }
        // Stops at 4 MiB waiting for the engine, passed by one piece at most. Requiring available
        // bytes also keeps out an empty piece, which in chunked framing would be the end mark.
        while (reply_->bytesAvailable() > 0 && socket_->bytesToWrite() < kBacklog) {
            const QByteArray piece = reply_->read(kPiece);
            if (chunked_) {
                socket_->write(QByteArray::number(piece.size(), 16) + "\r\n");
                socket_->write(piece);
                socket_->write("\r\n");
            } else {
                socket_->write(piece);
            }
        }
        // The origin may finish while a slow engine still has a backlog; the answer ends only when
        // the reply has been emptied, possibly in a later bytesWritten call.
        if (upstreamDone_ && reply_->bytesAvailable() == 0) {
            if (chunked_) {
                socket_->write("0\r\n\r\n");
            }
            // Before done, which may at once start the next fetch and fill reply_ anew.
            dropUpstream();
            done();
        }
    }

    void onFinished() {
        if (!reply_) {
            return;
        }
        // A reply can finish with its head not yet handled, so onHead gets its turn first.
        if (mode_ == Mode::waiting) {
            onHead();
        }
        if (!reply_) {
            return;
        }
        // Read before the cases below let the reply go.
        const bool failed = transferFailed(reply_->error());
        switch (mode_) {
        case Mode::idle:
            break;
        case Mode::waiting:
            // No answer at all: no connection, a refused certificate, a time-out.
            dropUpstream();
            respond(502, {}, {});
            break;
        case Mode::buffering: {
            // What arrived since the last pump belongs to the playlist and has to be taken before
            // the reply is dropped.
            body_ += reply_->readAll();
            dropUpstream();
            if (failed || body_.size() > kPlaylistLimit) {
                respond(502, {}, {});
                break;
            }
            // Has to precede respond, whose call of done resets route_.
            const QByteArray playlist = route_->rewritePlaylist(body_, upstream_);
            body_.clear();
            respond(200, {{"Content-Type", type_}}, playlist);
            break;
        }
        case Mode::streaming:
            if (failed) {
                // Cut short: the engine must see it end early.
                dropUpstream();
                // The engine then sees fewer bytes than Content-Length announced, or a chunked
                // body without its end mark, and does not take the part for the whole.
                socket_->abort();
                return;
            }
            // Only marks the end: pump finishes now if the reply can be emptied, else once the
            // engine has taken more.
            upstreamDone_ = true;
            pump();
            break;
        }
    }

    void writeHead(int status, const QByteArray& reason, Fields fields) {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' +
                          (reason.isEmpty() ? reasonOf(status) : reason) + "\r\n";
        if (!keepAlive_) {
            fields.append({QByteArray("Connection"), QByteArray("close")});
        }
        for (const auto& [name, value] : fields) {
            head += name + ": " + value + "\r\n";
        }
        socket_->write(head + "\r\n");
    }

    // A whole answer of the gate's own (or a rewritten playlist), then the next request.
    void respond(int status, Fields fields, const QByteArray& body, const QByteArray& reason = {}) {
        // The length of the body as written: a rewritten playlist differs in size from the one
        // fetched.
        fields.append({"Content-Length", QByteArray::number(body.size())});
        writeHead(status, reason, std::move(fields));
        socket_->write(body);
        done();
    }

    // The mode goes back to idle first, so that serveNext, or the next readyRead, can start a
    // request.
    void done() {
        mode_ = Mode::idle;
        route_.reset();
        if (!keepAlive_) {
            // Closes only after what was written has been sent, unlike abort.
            socket_->disconnectFromHost();
            return;
        }
        // These bytes were already read from the socket, so no readyRead will announce them again.
        if (!pending_.isEmpty()) {
            serveNext();
        }
    }

    // Ends the fetch, if there is one, without a word to this object. abort emits finished at
    // once, so reply_ is cleared and the signals are cut first, or onFinished would answer the
    // request a second time. deleteLater, because this often runs inside a signal of that same
    // reply.
    void dropUpstream() {
        if (QNetworkReply* reply = reply_.data()) {
            reply_.clear();
            reply->disconnect(this);
            if (!reply->isFinished()) {
                reply->abort();
            }
            reply->deleteLater();
        }
    }

    QTcpSocket* socket_;
    QNetworkAccessManager& network_;
    QSslConfiguration tls_;
    std::shared_ptr<Served> served_;
    // Received and not yet read as a request.
    QByteArray pending_;
    Mode mode_ = Mode::idle;
    bool keepAlive_ = true;
    // The request being answered.
    std::optional<LoopbackRoute> route_;
    QUrl upstream_;
    QPointer<QNetworkReply> reply_;
    bool upstreamDone_ = false;
    bool chunked_ = false;
    QByteArray body_;
    QByteArray type_;
};

// The listener and the network access, on the gate's thread.
class Server : public QObject {
public:
    Server(QSslConfiguration tls, std::shared_ptr<Served> served)
        : tls_(std::move(tls)), served_(std::move(served)) {}

    ~Server() override {
        // The connections let their requests go before the network access goes.
        const QObjectList children = this->children();
        // Walks a copy, since each deletion changes the list of children. For the listener and the
        // network access the cast gives null, and deleting null does nothing.
        for (QObject* child : children) {
            delete dynamic_cast<Connection*>(child);
        }
    }

    // The port listened on (0: none).
    quint16 listen() {
        // Created here and not in the constructor, because listen runs on the gate's thread and
        // these objects have to belong to it.
        network_ = new QNetworkAccessManager(this);
        // dropUpstream deletes the replies itself.
        network_->setAutoDeleteReplies(false);
        network_->setStrictTransportSecurityEnabled(false);
        network_->setCookieJar(new NoCookies(network_));
        tcp_ = new QTcpServer(this);
        connect(tcp_, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections.
            while (QTcpSocket* socket = tcp_->nextPendingConnection()) {
                new Connection(socket, *network_, tls_, served_, this);
            }
        });
        // Port 0 lets the system choose a free one.
        return tcp_->listen(QHostAddress::LocalHost, 0) ? tcp_->serverPort() : 0;
    }

private:
    QSslConfiguration tls_;
    std::shared_ptr<Served> served_;
    QNetworkAccessManager* network_ = nullptr;
    QTcpServer* tcp_ = nullptr;
};

// The caller's side of the stream. The thread starts with the first open that has a web address
// and stays for later streams until the gate is destroyed; close only empties the shared state.
class LoopbackGate final : public StreamGate {
public:
    explicit LoopbackGate(QSslConfiguration tls)
        : tls_(std::move(tls)), served_(std::make_shared<Served>()) {}

    ~LoopbackGate() override {
        if (!thread_) {
            return;
        }
        // Deleted on its own thread as that thread ends.
        server_->deleteLater();
        thread_->quit();
        // A QThread must not be destroyed while it runs, and the server has to be gone before the
        // members are.
        thread_->wait();
    }

    std::optional<QString> open(const QUrl& masterUrl, const HttpHeaders& headers) override {
        // First, so that a failed open leaves no earlier stream served.
        close();
        if (!isWeb(masterUrl) || !start()) {
            return std::nullopt;
        }
        // 16 random bytes become 32 hex digits, the first part of every path. Each open draws new
        // ones, so addresses of the stream before no longer match.
        QByteArray key(16, Qt::Uninitialized);
        QRandomGenerator::system()->generate(key.begin(), key.end());
        LoopbackRoute route(masterUrl, key.toHex(), port_);
        const auto address = route.loopbackFor(masterUrl);
        if (!address) {
            return std::nullopt;
        }
        std::lock_guard lock(served_->mutex);
        served_->route = std::move(route);
        served_->headers = headers;
        return QString::fromLatin1(*address);
    }

    // Later requests get 404. One already being fetched holds its own copy of the route and runs
    // to its end.
    void close() override {
        std::lock_guard lock(served_->mutex);
        served_->route.reset();
        served_->headers.clear();
    }

private:
    bool start() {
        if (!thread_) {
            thread_ = std::make_unique<QThread>();
            thread_->setObjectName(QStringLiteral("loopback stream"));
            server_ = new Server(tls_, served_);
            server_->moveToThread(thread_.get());
            thread_->start();
            // Blocks until the server has listened, so port_ is set before it is read below.
            // Calling this from the gate's own thread would deadlock.
            QMetaObject::invokeMethod(
                server_, [this] { port_ = server_->listen(); }, Qt::BlockingQueuedConnection);
        }
        return port_ != 0;
    }

    QSslConfiguration tls_;
    std::shared_ptr<Served> served_;
    std::unique_ptr<QThread> thread_;
    Server* server_ = nullptr;
    quint16 port_ = 0;
};

} // namespace

// Neither thread nor port exists until the first open.
std::shared_ptr<StreamGate> loopbackStreams(QSslConfiguration tls) {
    return std::make_shared<LoopbackGate>(std::move(tls));
}

} // namespace zuvo::desktop
