#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace zuvo::core {

// In-app paths of the parameterised screens; every variable part is URI-component encoded.
class ZuvoRoutes {
public:
    static QString course(const QString& slug);
    static QString lesson(const QString& courseSlug, const QString& lessonId);
    static QString post(const QString& slug);
    static QString part(const QString& sku);
    static QString order(const QString& number);
    static QString payment(const QString& paymentUuid);
    static QString ticket(const QString& number);
    static QString workshop(const QString& id);
    static QString quiz(qint64 id);
    // "/support?order=" + the number in form encoding.
    static QString supportForOrder(const QString& orderNumber);
    // The support page with the ticket selected: "/support?ticket=" + the number in the
    // query's encoding (where "/support/{ticket}" leads).
    static QString supportForTicket(const QString& number);
};

// One entry of the deep-link grammar, such as "/learn/{course}/{lesson}".
class ZuvoLinkPattern {
public:
    explicit ZuvoLinkPattern(const QString& pattern);

    const QString& pattern() const { return pattern_; }
    const QStringList& segments() const { return segments_; }
    // Same length, no empty segment, placeholders take anything, literals match exactly.
    bool matches(const QStringList& segments) const;

private:
    QString pattern_;
    QStringList segments_;
};

// Outside links ("zuvo:" links, https links on the web site, relative links) to in-app paths,
// and in-app paths to shareable web links. The web-site host is the program's build setting,
// handed in; without one, no https link is ours.
class ZuvoDeepLink {
public:
    explicit ZuvoDeepLink(QString siteHost = {}) : siteHost_(std::move(siteHost)) {}

    // The in-app location of a link, or nothing when the link is not one of ours. Links whose
    // decoded segments hold "/" or are "." or "..", and links with a malformed percent escape,
    // are not ours.
    std::optional<QString> resolve(const QString& link) const;
    // "https://" + the web-site host + the path ("/" put in front when missing).
    QString url(const QString& path) const;
    const QString& siteHost() const { return siteHost_; }
    static const QList<ZuvoLinkPattern>& grammar();

private:
    QString siteHost_;
};

// Whether a location needs a signed-in user.
class ZuvoAuthGuard {
public:
    static bool requiresSignIn(const QString& location);
    static const QStringList& protectedPrefixes();
};

} // namespace zuvo::core
