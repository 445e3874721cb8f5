/*
 * Carries a request through the interceptor chain, onto Qt's network layer and back. `send` runs
 * the request stage, hands the request to `transmit`, then runs the response or the error stage
 * with what came back. `transmit` keeps an `Exchange` on its coroutine frame while the reply runs,
 * and its order is fixed: open the file, start, watch, await, unwatch, finish. Meanwhile the
 * reply's signals drive the exchange's timers, body limits and first abort reason, and `finish`
 * turns that state into an answer or a thrown TransportError.
 */
#include "zuvo_api/src/client/http_client.h"

#include "zuvo_api/src/client/body_stream.h"

#include "zuvo_core/src/checked_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <cstring>
#include <qcoro/qcoronetworkreply.h>
#include <utility>

namespace zuvo::api {

namespace {

// The client keeps no cookies.
class NoCookieJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    // False tells Qt that nothing was stored; the empty list below keeps cookies off outgoing
    // requests.
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
};

struct ReplyDeleter {
    // Deferred, because the exchange can end while the reply is still emitting the signal that
    // ended it; deleting the reply there would destroy the sender in the middle of its own call.
    void operator()(QNetworkReply* reply) const {
        if (reply) {
            reply->deleteLater();
        }
    }
};

// Decides in `urlFor` whether the path is used as it stands or appended to the base URL; the
// scheme may be in either case.
bool isAbsolute(const QString& path) {
    return path.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
           path.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
}

// Used by `finish` for failures the exchange did not cause itself, as its own aborts are reported
// from `abortedAs_` before this is asked. Proxy failures, a proxy time-out included, count as
// connection errors; codes not listed become `unknown`.
TransportErrorKind kindOf(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return TransportErrorKind::connectionError;
    case QNetworkReply::TimeoutError:
        return TransportErrorKind::connectionTimeout;
    case QNetworkReply::SslHandshakeFailedError:
        return TransportErrorKind::badCertificate;
    case QNetworkReply::OperationCanceledError:
        return TransportErrorKind::cancel;
    default:
        return TransportErrorKind::unknown;
    }
}

// The request body, also for requests without one. When the connection closes after the
// request went out and before the answer, the network layer connects again and re-sends the
// request on its own; it first rewinds the body, from its own thread, waiting for the answer.
// The body refuses, so that re-send never happens: the server may have acted on the first one,
// and only the retry rules may send it again. A redirect may rewind it once.
class RequestBody : public QIODevice {
public:
    explicit RequestBody(QByteArray data) : data_(std::move(data)) { open(QIODevice::ReadOnly); }

    void allowOneRewind() { rewindAllowed_ = true; }
    bool refusedResend() const { return refused_; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return data_.size(); }
    // Without permission each seek is refused, whatever the position, and the refusal is
    // remembered for `finish`. A permission is used up by one seek, so after a redirect the body
    // can be rewound for the new target, but a second rewind is refused again unless another
    // redirect came between.
    bool seek(qint64 pos) override {
        if (!rewindAllowed_) {
            refused_ = true;
            return false;
        }
        rewindAllowed_ = false;
        return QIODevice::seek(pos);
    }
    bool reset() override { return seek(0); }

protected:
    qint64 readData(char* out, qint64 max) override {
        // With 10 bytes held and `pos()` at 8, a request for 16 copies 2. At the end n is 0 and
        // nothing is copied.
        const qint64 n = std::min(max, data_.size() - pos());
        if (n > 0) {
            std::memcpy(out, data_.constData() + pos(), size_t(n));
        }
        return std::max<qint64>(n, 0);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    bool rewindAllowed_ = false;
    bool refused_ = false;
};

// Which time-out is running: none while the request waits for a free connection (the
// manager runs a few connections per host; requests beyond them queue), connecting (up to the
// TLS handshake), sending the request, or waiting for and reading the answer.
enum class Phase { queued, connect, send, receive };

// Connections the network layer opens per host; requests beyond them wait for one.
constexpr quint64 kConnectionsPerHost = 6;

// Builds an error without a cause, so ErrorMapper judges it by its kind; file errors go through
// `Exchange::storageFailure` instead.
TransportError failure(const RequestOptionsPtr& options, TransportErrorKind kind, QString message,
                       std::optional<HttpResponse> response = std::nullopt) {
    return TransportError(kind, std::move(message), std::move(response), nullptr, options);
}

// Fills in the request only when it is missing, so an error that an interceptor took from another
// request keeps the one it names.
TransportError withRequest(TransportError error, const RequestOptionsPtr& options) {
    if (!error.request()) {
        error.setRequest(options);
    }
    return error;
}

// The three stages an interceptor sees.
enum class Stage { request, response, error };

// The response stage needs `response` set and the error stage needs `error` set, since both are
// dereferenced unchecked; `send` picks the stage by which of the two it holds.
QCoro::Task<Step> stepOf(Interceptor& interceptor, Stage stage, const RequestOptionsPtr& options,
                         const std::optional<HttpResponse>& response,
                         const std::optional<TransportError>& error) {
    switch (stage) {
    case Stage::request:
        return interceptor.onRequest(options);
    case Stage::response:
        return interceptor.onResponse(options, *response);
    case Stage::error:
        break;
    }
    return interceptor.onError(options, *error);
}

// One stage through the chain, in list order. Gives the answer of an interceptor that resolves
// and throws the error of one that rejects; a `next` with a value replaces the response
// (response stage) or the error (error stage) that goes on.
QCoro::Task<std::optional<HttpResponse>>
throughChain(const QList<std::shared_ptr<Interceptor>>& chain, Stage stage,
             const RequestOptionsPtr& options, std::optional<HttpResponse>& response,
             std::optional<TransportError>& error) {
    for (const auto& interceptor : chain) {
        auto call = stepOf(*interceptor, stage, options, response, error);
        Step step = co_await std::move(call);
        // The first interceptor that resolves or rejects ends the stage, and the ones after it in
        // the list do not see it.
        if (step.kind() == Step::Kind::resolve) {
            co_return *step.response();
        }
        if (step.kind() == Step::Kind::reject) {
            throw withRequest(*step.error(), options);
        }
        // The replacement is written to the caller's variable, so the next interceptor and finally
        // `send` see it. In the request stage a value on `next` is ignored by both checks.
        if (stage == Stage::response && step.response()) {
            response = *step.response();
        }
        if (stage == Stage::error && step.error()) {
            error = withRequest(*step.error(), options);
        }
    }
    // Nobody settled the stage: the caller goes on with `response` or `error` as the chain left
    // them.
    co_return std::nullopt;
}

// One request on the wire: the reply and its body, the download file, the time-out of the phase
// it is in, and what went wrong while it ran. Lives on the sending coroutine's frame, which the
// reply's connections point into until `unwatch`.
class Exchange {
public:
    Exchange(RequestOptionsPtr options, Timeouts timeouts, qint64 maxAnswerBytes)
        : options_(std::move(options)), stream_(bodyStreamOf(*options_)), timeouts_(timeouts),
          maxAnswerBytes_(maxAnswerBytes) {
        // `timer_` and `answerTimer_` fire once per start, while `stallTimer_` stays repeating to
        // measure one window after another.
        timer_.setSingleShot(true);
        answerTimer_.setSingleShot(true);
    }

    // A download goes to a temporary file that replaces the target only when complete, so a
    // failure leaves whatever was at the target untouched.
    void openDownload() {
        if (!options_->saveTo) {
            return;
        }
        file_ = std::make_unique<core::CheckedFile>(*options_->saveTo, 0644);
        if (!file_->open()) {
            throw storageFailure(file_->error(), file_->errorString());
        }
    }

    // The body has no owner until the reply exists; from then on the reply is its parent, so
    // `body_` is valid exactly as long as `reply_`. An empty body is wrapped as well, so that its
    // refusal to rewind also covers requests without one.
    QNetworkReply* start(QNetworkAccessManager& network, const QNetworkRequest& request) {
        auto* body = new RequestBody(options_->body);
        reply_.reset(network.sendCustomRequest(request, options_->method.toUpper(), body));
        body->setParent(reply_.get());
        body_ = body;
        return reply_.get();
    }

    // `dispatched`: whether the request counts as sent while it gives no sign of it.
    void watch(HttpClient& client, std::function<bool()> dispatched) {
        // The reply is the context object of the connections, but their lambdas use this exchange,
        // so `unwatch` has to run before the exchange goes. The connections must be in place
        // before control returns to the event loop, or early signals would be missed.
        QNetworkReply* r = reply_.get();
        QObject::connect(&timer_, &QTimer::timeout, r, [this] { timedOut(); });
        QObject::connect(&answerTimer_, &QTimer::timeout, r, [this] {
            abortWith(TransportErrorKind::receiveTimeout,
                      QStringLiteral("the answer took longer than %1 s")
                          .arg(timeouts_.answer.count() / 1000.0));
        });
        QObject::connect(r, &QNetworkReply::socketStartedConnecting, r,
                         [this] { enter(Phase::connect); });
        QObject::connect(r, &QNetworkReply::encrypted, r, [this] {
            // Without a body the request goes out with the handshake.
            enter(options_->body.isEmpty() ? Phase::receive : Phase::send);
        });
        // Another request ending may free a connection for this one. Only a queued exchange
        // reacts, so a request already connecting or sending keeps its own time-out.
        QObject::connect(&client, &HttpClient::transmitEnded, r, [this, dispatched] {
            if (phase_ == Phase::queued && dispatched()) {
                enter(Phase::receive);
            }
        });
        QObject::connect(r, &QNetworkReply::uploadProgress, r, [this](qint64 sent, qint64 total) {
            // Each progress report starts the send time-out anew, so it limits the pause between
            // reports and not the whole upload. A request already counted as sent stays in
            // `receive`.
            if (phase_ != Phase::receive && sent > 0) {
                enter(Phase::send);
            }
            if (options_->onSendProgress && total > 0) {
                options_->onSendProgress(sent, total);
            }
        });
        QObject::connect(r, &QNetworkReply::requestSent, r, [this] { enter(Phase::receive); });
        QObject::connect(r, &QNetworkReply::metaDataChanged, r, [this] {
            enter(Phase::receive);
            const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const bool ok = status >= 200 && status <= 299;
            // Only a 2xx body goes to the file or to the chunks. The body of another status is
            // kept in memory, so a refused download still brings its problem text along and writes
            // nothing to the file.
            toFile_ = file_ && ok;
            toChunks_ = !file_ && stream_ && stream_->onChunk && ok;
            if (!toFile_ && !toChunks_) {
                // Refuses a body that announces itself as too long before it is read. A missing
                // length gives -1 and passes; the count in `readyRead` then applies.
                if (declaredLength() > maxAnswerBytes_) {
                    // The abort may end the exchange at once: nothing of it is touched after.
                    abortWith(TransportErrorKind::unknown, tooLong());
                }
                return;
            }
            // A saved or streamed body may take longer than the overall deadline. The receive
            // time-out still runs, and `answerStarted_` stays true, so a later `enter` does not
            // start the deadline again.
            answerTimer_.stop();
            if (stream_ && stream_->stallBytes > 0 && stream_->stallWindowMs > 0 &&
                !stallTimer_.isActive()) {
                stallMark_ = streamed_;
                stallTimer_.start(stream_->stallWindowMs);
            }
        });
        QObject::connect(&stallTimer_, &QTimer::timeout, r, [this] {
            // Compares whole windows, one after another: with `stallBytes` 1000, a mark of 5000
            // and 5600 bytes now, only 600 came and the request stops. The mark moves on at each
            // tick, so a fast window earns no credit for a slow one.
            const bool stalled = streamed_ - stallMark_ < stream_->stallBytes;
            stallMark_ = streamed_;
            if (stalled) {
                // The abort may end the exchange at once: nothing of it is touched after.
                abortWith(TransportErrorKind::receiveTimeout, QStringLiteral("the answer stalled"));
            }
        });
        QObject::connect(r, &QNetworkReply::readyRead, r, [this] {
            // Restarts the receive time-out for each arrival, which makes it a limit on silence.
            enter(Phase::receive);
            if (!reply_->isOpen()) {
                return;
            }
            if (toFile_ || toChunks_) {
                // After a failed write, a refused chunk or a passed limit, further bytes are left
                // unread so that nothing lands behind the gap.
                if (fileError_.isEmpty()) {
                    stream(reply_->readAll());
                }
            } else if (!abortedAs_) {
                // Held in memory: counted as it arrives, whatever the answer declared.
                memory_ += reply_->readAll();
                if (memory_.size() > maxAnswerBytes_) {
                    // Releases the body before the abort, since the exchange may be gone when
                    // `abortWith` returns.
                    memory_.clear();
                    abortWith(TransportErrorKind::unknown, tooLong());
                }
            }
        });
        QObject::connect(r, &QNetworkReply::downloadProgress, r,
                         [this](qint64 received, qint64 total) {
                             if (toFile_ && options_->onReceiveProgress) {
                                 options_->onReceiveProgress(received, total);
                             }
                         });
        QObject::connect(r, &QNetworkReply::redirected, r, [this](const QUrl& to) {
            redirects_.append(to);
            // A redirect has to send the body again from the start, which `RequestBody::seek`
            // would otherwise refuse.
            body_->allowOneRewind();
        });
        // Qt ends the handshake when nobody ignores the errors. The flag lets `finish` report a
        // bad certificate whichever error code the reply carries afterwards.
        QObject::connect(r, &QNetworkReply::sslErrors, r, [this](const QList<QSslError>&) {
            // Never ignored: a chain that does not lead to a pinned certificate is refused.
            sslRefused_ = true;
        });
        QObject::connect(&client, &HttpClient::closing, r, [this] {
            abortWith(TransportErrorKind::cancel, QStringLiteral("the client was closed"));
        });
        if (options_->cancelToken) {
            QObject::connect(options_->cancelToken.get(), &CancelToken::cancelled, r, [this] {
                abortWith(TransportErrorKind::cancel, QStringLiteral("the request was cancelled"));
            });
        }
        // A request that gets a connection at once starts as sent, because on an open connection
        // no signal may come. If a new connection is opened instead, `socketStartedConnecting`
        // moves it back to `connect`.
        enter(dispatched() ? Phase::receive : Phase::queued);
    }

    // Cuts the lambdas that hold `this` before the exchange dies: the reply lives on until its
    // deferred deletion, and the client and the cancel token may outlive both. `finish` reads only
    // state that is already collected and what the reply still holds.
    void unwatch(HttpClient& client) {
        QNetworkReply* r = reply_.get();
        timer_.stop();
        answerTimer_.stop();
        QObject::disconnect(r, nullptr, nullptr, nullptr);
        if (options_->cancelToken) {
            QObject::disconnect(options_->cancelToken.get(), nullptr, r, nullptr);
        }
        QObject::disconnect(&client, nullptr, r, nullptr);
    }

    // The finished reply as the answer: a 2xx answer (its download committed), else thrown.
    HttpResponse finish() {
        QNetworkReply* r = reply_.get();
        const QVariant statusAttr = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Comes before the checks because it also passes on the bytes still waiting in the reply,
        // and doing so can set `fileError_` or `writeError_` for them to find.
        HttpResponse response = answerOf(statusAttr);
        if (file_ && writeError_ != core::WriteError::none) {
            // The file could not take the answer (that is why it was stopped): say why.
            dropFile();
            throw storageFailure(writeError_, fileError_);
        }
        // Asked before the reply's own error, because `abort()` leaves the reply with a plain
        // cancel code that would hide a time-out or a passed limit. The answer is attached only
        // when a status had arrived.
        if (abortedAs_) {
            dropFile();
            throw failure(options_, *abortedAs_, abortMessage_,
                          statusAttr.isValid() ? std::optional(response) : std::nullopt);
        }
        // A refused rewind means that the connection closed before the answer. It is reported as
        // such whatever code the reply ended with, so `kindOf` makes it a connection error.
        const QNetworkReply::NetworkError networkError =
            body_->refusedResend() ? QNetworkReply::RemoteHostClosedError : r->error();
        if (sslRefused_ || networkError == QNetworkReply::SslHandshakeFailedError) {
            dropFile();
            throw failure(options_, TransportErrorKind::badCertificate, r->errorString());
        }
        if (!statusAttr.isValid()) {
            dropFile();
            throw failure(options_,
                          networkError == QNetworkReply::NoError ? TransportErrorKind::unknown
                                                                 : kindOf(networkError),
                          r->errorString());
        }
        // Checked before the network error, because Qt also reports statuses such as 404 as
        // network errors; the other order would lose `badResponse` and the body that explains it.
        if (response.status < 200 || response.status > 299) {
            dropFile();
            throw failure(options_, TransportErrorKind::badResponse,
                          QStringLiteral("the service answered %1").arg(response.status), response);
        }
        // The status was 2xx, but the transfer broke afterwards; a partly written file must not be
        // committed.
        if (networkError != QNetworkReply::NoError) {
            dropFile();
            throw failure(options_, kindOf(networkError), r->errorString(), response);
        }
        if ((toFile_ || toChunks_) && fileError_.isEmpty() && cutShort(response)) {
            dropFile();
            throw failure(options_, TransportErrorKind::unknown,
                          QStringLiteral("the answer was cut short: %1 bytes").arg(streamed_),
                          response);
        }
        if (file_ && !fileError_.isEmpty() && writeError_ != core::WriteError::none) {
            dropFile();
            throw storageFailure(writeError_, fileError_);
        }
        // `commit` runs only when no error was recorded, and only a successful one replaces the
        // target. A limit passed while the last bytes were drained shows up here too, as
        // `abortWith` does nothing on a finished reply. The message and the code are copied first
        // because `dropFile` destroys the file they come from.
        if (file_ && (!fileError_.isEmpty() || !file_->commit())) {
            const QString why = fileError_.isEmpty() ? file_->errorString() : fileError_;
            const core::WriteError error = file_->error();
            dropFile();
            if (error != core::WriteError::none) {
                throw storageFailure(error, why);
            }
            throw failure(options_, TransportErrorKind::unknown,
                          QStringLiteral("cannot write the download: %1").arg(why), response);
        }
        // The counterpart for chunks: the last piece was refused or too long after the reply had
        // finished, so no abort recorded it.
        if (toChunks_ && !fileError_.isEmpty()) {
            throw failure(options_, TransportErrorKind::unknown, fileError_, response);
        }
        return response;
    }

private:
    // Status, headers and body as they came; the rest of a download goes to its file.
    HttpResponse answerOf(const QVariant& statusAttr) {
        QNetworkReply* r = reply_.get();
        HttpResponse response;
        // 0 stands for no status at all; `finish` asks the attribute itself and throws in that
        // case.
        response.status = statusAttr.isValid() ? statusAttr.toInt() : 0;
        response.statusMessage =
            r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
        // Lower-cased here, which the name comparisons in `cutShort` depend on.
        for (const auto& [name, value] : r->rawHeaderPairs()) {
            response.headers.append({name.toLower(), value});
        }
        response.url = r->url();
        response.redirects = redirects_;
        response.request = options_;
        if (r->isOpen()) {
            // Bytes that arrived without a `readyRead` being handled still take the normal path,
            // limits included. After an error they are dropped.
            if ((toFile_ || toChunks_) && fileError_.isEmpty() && r->bytesAvailable() > 0) {
                stream(r->readAll());
            } else if (!toFile_ && !toChunks_ && !abortedAs_) {
                response.body = std::exchange(memory_, {}) + r->readAll();
            }
        }
        return response;
    }

    // One piece of a streamed or saved body: counted, limited, then written or handed over.
    void stream(const QByteArray& chunk) {
        // Counted before the limit is checked: with `maxBytes` 100 and 90 already passed on, a
        // piece of 20 makes 110 and is refused whole. The pieces before it have already been
        // written or handed over. In each failing branch the error is stored before the abort,
        // because the abort can lead straight into `finish`.
        streamed_ += chunk.size();
        if (stream_ && stream_->maxBytes > 0 && streamed_ > stream_->maxBytes) {
            fileError_ =
                QStringLiteral("the answer is longer than %1 bytes").arg(stream_->maxBytes);
            abortWith(TransportErrorKind::unknown, fileError_);
            return;
        }
        if (toFile_) {
            if (!file_->write(chunk)) {
                fileError_ = file_->errorString();
                writeError_ = file_->error();
                abortWith(TransportErrorKind::unknown,
                          QStringLiteral("cannot write the download: %1").arg(fileError_));
            }
        } else if (!stream_->onChunk(chunk)) {
            fileError_ = QStringLiteral("the answer was refused while it arrived");
            abortWith(TransportErrorKind::unknown, fileError_);
        }
    }

    // The Content-Length of the answer, or -1.
    qint64 declaredLength() const {
        bool ok = false;
        const qint64 length = reply_->rawHeader("Content-Length").trimmed().toLongLong(&ok);
        return ok ? length : -1;
    }

    QString tooLong() const {
        return QStringLiteral("the answer is longer than %1 bytes").arg(maxAnswerBytes_);
    }

    // Fewer bytes than the answer declared (a plain body only; a decoded one differs).
    bool cutShort(const HttpResponse& response) const {
        // A missing or unreadable length proves nothing and counts as complete. Otherwise any
        // difference is a failure: 1000 declared and 600 streamed gives true. A content encoding
        // ends the check, as the declared length then describes the encoded bytes while
        // `streamed_` counts the decoded ones.
        std::optional<QByteArray> length;
        for (const auto& [name, value] : response.headers) {
            if (name == "content-encoding" && value.trimmed().toLower() != "identity") {
                return false;
            }
            if (name == "content-length") {
                length = value.trimmed();
            }
        }
        bool ok = false;
        const qint64 declared = length ? length->toLongLong(&ok) : -1;
        return ok && declared != streamed_;
    }

    // Wraps the StorageError as the cause, which is where ErrorMapper looks for it; the kind alone
    // would end as UnknownFailure.
    TransportError storageFailure(core::WriteError error, const QString& detail) const {
        return TransportError(TransportErrorKind::unknown, detail, std::nullopt,
                              std::make_exception_ptr(core::StorageError(error, detail)), options_);
    }

    void abortWith(TransportErrorKind kind, QString message) {
        // The first reason wins, so a cancel after a time-out does not rename it, and a finished
        // reply is left alone. Kind and message are stored before `abort()`, which can finish the
        // reply at once and resume the coroutine that reads them.
        if (!abortedAs_ && !reply_->isFinished()) {
            abortedAs_ = kind;
            abortMessage_ = std::move(message);
            reply_->abort();
        }
    }

    // Entering a phase again restarts its timer: with a receive limit of 30 s, data every 20 s
    // never trips it. Only `answerTimer_` runs through, as it starts at the first `receive` and
    // later entries leave it alone.
    void enter(Phase next) {
        phase_ = next;
        switch (phase_) {
        case Phase::queued:
            timer_.stop();
            break;
        case Phase::connect:
            timer_.start(timeouts_.connect);
            break;
        case Phase::send:
            timer_.start(timeouts_.send);
            break;
        case Phase::receive:
            timer_.start(timeouts_.receive);
            // From the first sign of the answer on, however it trickles.
            if (!answerStarted_) {
                answerStarted_ = true;
                answerTimer_.start(timeouts_.answer);
            }
            break;
        }
    }

    void timedOut() {
        switch (phase_) {
        case Phase::queued:
            // The timer is stopped in this phase, as waiting for a free connection is not limited.
            break;
        case Phase::connect:
            abortWith(TransportErrorKind::connectionTimeout,
                      QStringLiteral("connection timed out"));
            break;
        case Phase::send:
            abortWith(TransportErrorKind::sendTimeout, QStringLiteral("sending timed out"));
            break;
        case Phase::receive:
            abortWith(TransportErrorKind::receiveTimeout, QStringLiteral("receiving timed out"));
            break;
        }
    }

    // Can be called when no download was asked for. The file object is gone afterwards, so read
    // its error first.
    void dropFile() {
        if (file_) {
            file_->discard();
            file_.reset();
        }
    }

    RequestOptionsPtr options_;
    std::shared_ptr<BodyStream> stream_;
    Timeouts timeouts_;
    qint64 maxAnswerBytes_;
    std::unique_ptr<core::CheckedFile> file_;
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply_;
    RequestBody* body_ = nullptr;
    std::optional<TransportErrorKind> abortedAs_;
    QString abortMessage_;
    bool sslRefused_ = false;
    bool toFile_ = false;
    bool toChunks_ = false;
    // Counts bytes passed to `stream`, the last and refused piece included; `stallMark_` is its
    // value at the previous stall check.
    qint64 streamed_ = 0;
    qint64 stallMark_ = 0;
    QTimer stallTimer_;
    // Also holds a passed `maxBytes` or a refused chunk, not just file errors. When it is not
    // empty, no more of the body is taken.
    QString fileError_;
    // Set only when a write itself failed, which makes `finish` throw a storage failure instead of
    // the abort it caused.
    core::WriteError writeError_ = core::WriteError::none;
    QList<QUrl> redirects_;
    Phase phase_ = Phase::queued;
    QTimer timer_;
    // The answer's overall deadline, and the body held in memory so far.
    QTimer answerTimer_;
    bool answerStarted_ = false;
    QByteArray memory_;
};

} // namespace

HttpClient::HttpClient(BaseOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)), network_(new QNetworkAccessManager(this)) {
    network_->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    // The exchange owns its reply and still reads it after it has finished, so Qt must not delete
    // it on its own.
    network_->setAutoDeleteReplies(false);
    network_->setCookieJar(new NoCookieJar(network_));
}

HttpClient::~HttpClient() {
    close();
}

// Keeps scheme, host and port and leaves out path, query and user info. A base URL without a port
// gives an origin without one; `sameOrigin` fills in the default.
QUrl HttpClient::origin() const {
    QUrl origin;
    origin.setScheme(options_.baseUrl.scheme());
    origin.setHost(options_.baseUrl.host());
    origin.setPort(options_.baseUrl.port());
    return origin;
}

// A missing port counts as the scheme's default, so https without a port equals https with port
// 443, while http and https on the same host differ.
bool HttpClient::sameOrigin(const QUrl& a, const QUrl& b) {
    auto defaultPort = [](const QUrl& u) {
        return u.port(u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443
                                                                                           : 80);
    };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && defaultPort(a) == defaultPort(b);
}

// Joins base and path with exactly one slash when the path has at most one in front: a base ending
// in `/api/` gives `/api/courses` for both `courses` and `/courses`. An empty path gives the base
// without its trailing slashes. The query is added as it stands, so it must come already encoded;
// a result that strict parsing rejects is an invalid URL, which `networkRequest` turns into an
// error.
QUrl HttpClient::urlFor(const RequestOptions& options) const {
    QByteArray url;
    if (isAbsolute(options.path)) {
        url = options.path.toUtf8();
    } else {
        url = options_.baseUrl.toEncoded();
        while (url.endsWith('/')) {
            url.chop(1);
        }
        QByteArray path = options.path.toUtf8();
        if (!path.isEmpty() && !path.startsWith('/')) {
            url += '/';
        }
        url += path;
    }
    if (!options.query.isEmpty()) {
        url += '?';
        url += options.query;
    }
    return QUrl::fromEncoded(url, QUrl::StrictMode);
}

// The two overloads replace each other: this one also drops a function that has not run yet, which
// would otherwise overwrite the configuration at the next request.
void HttpClient::setSslConfiguration(const QSslConfiguration& configuration) {
    ssl_ = configuration;
    makeSsl_ = {};
}

void HttpClient::setSslConfiguration(std::function<QSslConfiguration()> make) {
    // The old configuration goes at once; the new one is made when the next request is built.
    ssl_.reset();
    makeSsl_ = std::move(make);
}

void HttpClient::addInterceptor(std::shared_ptr<Interceptor> interceptor) {
    interceptors_.append(std::move(interceptor));
}

void HttpClient::close() {
    if (closed_) {
        return;
    }
    // Set before the signal, so a request started by one of its receivers is already refused and a
    // nested `close` returns. Running exchanges abort themselves on `closing`.
    closed_ = true;
    emit closing();
}

// Replays go through `send` and so through the whole chain again. An interceptor that replays has
// to recognise its own replay or it can loop. The function may outlive the client; it then fails
// as cancelled.
ReplayFunction HttpClient::replayFunction() {
    QPointer<HttpClient> self(this);
    return [self](RequestOptionsPtr options) -> QCoro::Task<HttpResponse> {
        if (!self) {
            throw TransportError(TransportErrorKind::cancel, QStringLiteral("client is gone"),
                                 std::nullopt, nullptr, options);
        }
        co_return co_await self->send(std::move(options));
    };
}

// Writes into the shared options object, so sending the same options again saves to the same file.
// Without `onProgress`, a progress function already set there stays.
QCoro::Task<HttpResponse> HttpClient::download(RequestOptionsPtr options, QString filePath,
                                               ProgressFunction onProgress) {
    options->saveTo = std::move(filePath);
    if (onProgress) {
        options->onReceiveProgress = std::move(onProgress);
    }
    co_return co_await send(std::move(options));
}

QCoro::Task<HttpResponse> HttpClient::send(RequestOptionsPtr options) {
    // A copy: the chain of this call does not change when interceptors are added meanwhile.
    const auto chain = interceptors_;
    std::optional<HttpResponse> response;
    std::optional<TransportError> error;

    // A request settled here skips the later stages: an early answer does not see `onResponse`,
    // and a rejection leaves `send` without `onError`.
    auto before = throughChain(chain, Stage::request, options, response, error);
    std::optional<HttpResponse> early = co_await std::move(before);
    if (early) {
        co_return std::move(*early);
    }
    try {
        auto call = transmit(options);
        response = co_await std::move(call);
    } catch (const TransportError& e) {
        // Only a TransportError reaches the error stage; another exception out of `transmit`
        // leaves `send` directly.
        error = withRequest(e, options);
    }
    // Exactly one of the two is set here. A resolve in the error stage turns a failure into an
    // answer, and a reject in the response stage does the reverse.
    auto after =
        throughChain(chain, response ? Stage::response : Stage::error, options, response, error);
    std::optional<HttpResponse> settled = co_await std::move(after);
    if (settled) {
        co_return std::move(*settled);
    }
    if (response) {
        co_return std::move(*response);
    }
    throw std::move(*error);
}

// Runs after the request stage, so changes the interceptors made to the options count. Throws for
// a closed client, a cancelled request or a bad URL before anything is opened or sent.
QNetworkRequest HttpClient::networkRequest(const RequestOptionsPtr& options) const {
    if (closed_) {
        throw failure(options, TransportErrorKind::cancel, QStringLiteral("the client is closed"));
    }
    if (options->cancelToken && options->cancelToken->isCancelled()) {
        throw failure(options, TransportErrorKind::cancel,
                      QStringLiteral("the request was cancelled"));
    }
    const QUrl url = urlFor(*options);
    if (!url.isValid()) {
        throw failure(options, TransportErrorKind::unknown, QStringLiteral("invalid request URL"));
    }
    QNetworkRequest request(url);
    // The count of requests ahead in `transmit` takes one request per connection at a time; HTTP/2
    // would run several on one.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    // The function is taken out before it is called, so it runs for one request and its result
    // serves the later ones.
    if (makeSsl_) {
        ssl_ = std::exchange(makeSsl_, {})();
    }
    if (ssl_) {
        request.setSslConfiguration(*ssl_);
    }
    // The client's defaults go in first and give way to a header of the same name in the request.
    // As `setRawHeader` replaces an earlier value, the last of two equal names in the request
    // wins.
    for (const auto& [name, value] : options_.headers) {
        if (!options->hasHeader(name)) {
            request.setRawHeader(name, value);
        }
    }
    for (const auto& [name, value] : options->headers) {
        request.setRawHeader(name, value);
    }
    // Comes last so that it replaces a default Content-Type of the client, but not one the request
    // names itself.
    if (options->contentType && !options->hasHeader("content-type")) {
        request.setRawHeader("Content-Type", *options->contentType);
    }
    return request;
}

QCoro::Task<HttpResponse> HttpClient::transmit(RequestOptionsPtr options) {
    const QNetworkRequest request = networkRequest(options);
    Exchange exchange(options, options_.timeouts, options_.maxAnswerBytes);
    // Done before the request goes out, so a target that cannot be opened fails with nothing sent.
    // It also has to precede the ticket: one taken without a later `++transmitsEnded_` would throw
    // off the count for the requests after it.
    exchange.openDownload();

    // A request on a connection already open gives no sign of going out: it counts as sent
    // once fewer requests than the connections per host are ahead of it.
    const quint64 ticket = transmitsStarted_++;
    QNetworkReply* reply = exchange.start(*network_, request);
    // With 6 connections and none ended, tickets 0 to 5 count as sent at once; ticket 6 waits
    // until one has ended, when 6 < 1 + 6 holds.
    exchange.watch(*this,
                   [this, ticket] { return ticket < transmitsEnded_ + kConnectionsPerHost; });

    co_await reply;
    // Raised before the signal, because the queued exchanges read the counter while they handle
    // it.
    ++transmitsEnded_;
    emit transmitEnded();
    exchange.unwatch(*this);
    co_return exchange.finish();
}

} // namespace zuvo::api
