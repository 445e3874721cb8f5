#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace zuvo::domain {

// A social network entry of the contact page.
struct SocialLink {
    QString key{};
    QString label{};
    QString url{};
    QString color{};
    QString glyph{};

    // The link to open, when it is an http(s) link.
    std::optional<QUrl> link() const;
};

struct ContactDetails {
    QString address{};
    QString phone{};
    QString email{};
    QList<SocialLink> socials{};
    std::optional<QString> workingHours{};
    std::optional<QString> mapUrl{};

    // The map to open, when it is an http(s) link.
    std::optional<QUrl> mapLink() const;
};

// The answer to the contact form.
struct ContactReceipt {
    QString message{};
    std::optional<QString> ticketNumber{}; // the ticket opened for the message
};

} // namespace zuvo::domain
