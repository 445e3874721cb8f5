/*
 * Judges a stream by reading its playlists before it is opened with its headers. The check fetches
 * the master playlist, then the playlists it names one after another, and answers false at the
 * first that fails to load or names an address off the master's origin. Segments and other
 * addresses are compared, not fetched.
 */
#include "zuvo_desktop/src/player/stream_origin.h"

#include "zuvo_data/src/playback/playlist_references.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <algorithm>
#include <memory>
#include <qcoro/qcorosignal.h>

namespace zuvo::desktop {

namespace {

using data::isSameOrigin;
using data::playlistReferences;
using data::PlaylistReferences;

// Qt aborts a transfer when no bytes move for this long, so a slow but steady one may take longer.
// It applies to each fetch, not to the whole check.
constexpr int kTransferTimeoutMs = 15'000;
// A multivariant playlist names a handful of renditions; more is not a lesson stream.
constexpr qsizetype kMaximumPlaylists = 64;

bool passes(const QUrl& url, const QUrl& origin) {
    return url.scheme() == QLatin1String("data") || isSameOrigin(url, origin);
}

struct Fetched {
    bool ok = false;
    QByteArray body;
};

// `url` is a copy because it is compared again after the wait; `tls` is a reference, read only
// before it.
QCoro::Task<Fetched> fetch(std::shared_ptr<QNetworkAccessManager> network,
                           const QSslConfiguration& tls, QUrl url, HttpHeaders headers) {
    QNetworkRequest request(url);
    request.setSslConfiguration(tls);
    for (const auto& [name, value] : headers) {
        request.setRawHeader(name, value);
    }
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    QPointer<QNetworkReply> reply = network->get(request);
    // A reply that has already finished may not signal again, and waiting for it could then hang.
    if (!reply->isFinished()) {
        co_await qCoro(reply.data(), &QNetworkReply::finished);
    }
    if (!reply) {
        co_return Fetched{};
    }
    reply->deleteLater();
    // A redirect left unfollowed (to another origin) ends here with its 3xx status.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply without an HTTP status reads as 0 and fails here.
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299 ||
        !isSameOrigin(reply->url(), url)) {
        co_return Fetched{};
    }
    co_return Fetched{true, reply->readAll()};
}

// Playlists are fetched, so they must lie on the origin; other addresses may be "data:".
bool allPass(const PlaylistReferences& refs, const QUrl& origin) {
    const auto pass = [&](const QUrl& url) { return passes(url, origin); };
    const auto same = [&](const QUrl& url) { return isSameOrigin(url, origin); };
    return std::all_of(refs.playlists.begin(), refs.playlists.end(), same) &&
           std::all_of(refs.others.begin(), refs.others.end(), pass);
}

QCoro::Task<bool> checkStream(std::shared_ptr<QNetworkAccessManager> network, QSslConfiguration tls,
                              QUrl masterUrl, HttpHeaders headers) {
    // Compared with itself, an address that cannot serve as an origin is refused before any
    // request.
    if (!isSameOrigin(masterUrl, masterUrl)) {
        co_return false;
    }
    auto masterFetch = fetch(network, tls, masterUrl, headers);
    const Fetched master = co_await std::move(masterFetch);
    if (!master.ok) {
        co_return false;
    }
    const auto top = playlistReferences(QString::fromUtf8(master.body), masterUrl);
    // 64 playlists pass and 65 are refused, before the first of them is fetched.
    if (top.playlists.size() > kMaximumPlaylists || !allPass(top, masterUrl)) {
        co_return false;
    }
    // Each playlist is parsed with its own address but judged against the master's origin.
    // Playlists named at this level are compared only, so the check goes no deeper.
    for (const QUrl& playlist : top.playlists) {
        auto mediaFetch = fetch(network, tls, playlist, headers);
        const Fetched media = co_await std::move(mediaFetch);
        if (!media.ok ||
            !allPass(playlistReferences(QString::fromUtf8(media.body), playlist), masterUrl)) {
            co_return false;
        }
    }
    co_return true;
}

} // namespace

StreamCheck streamOriginCheck(QSslConfiguration tls) {
    auto network = std::make_shared<QNetworkAccessManager>();
    // With this on, Qt rewrites http requests to known hosts as https, and the address fetched
    // would differ from the one asked for.
    network->setStrictTransportSecurityEnabled(false);
    // A plain function over copies: the lambda may be gone before the check ends.
    return [network, tls](QUrl masterUrl, HttpHeaders headers) {
        return checkStream(network, tls, std::move(masterUrl), std::move(headers));
    };
}

} // namespace zuvo::desktop
