#pragma once

#include "zuvo_domain/src/domain_enum.h"
#include "zuvo_domain/src/page.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace zuvo::domain {

// Kind of post; the wire text is the key of its label in "post_type".
ZUVO_ENUM_MEMBERS(PostKind, text, video, unknown)
class PostKind : public DomainEnum<enums::PostKind, PostKind> {
public:
    using DomainEnum::DomainEnum;
    static constexpr EnumText<Value> texts[]{{unknown}};
    static constexpr Value fallback = unknown;
    // Empty for unknown.
    QString wire() const { return wireText(); }
};

// A post card, and the post page.
struct BlogPost {
    QString slug{};
    QString title{};
    QString excerpt{};
    PostKind kind{};
    QString tint{};
    int readingMinutes = 0;
    std::optional<QString> videoUrl{};
    std::optional<QString> coverUrl{};
    std::optional<QDateTime> publishedAt{};
    std::optional<QString> authorName{};
    std::optional<QString> body{}; // Markdown, only on the post page
    std::optional<QString> categorySlug{};
    std::optional<QString> categoryTitle{};
    bool isFeatured = false;

    bool hasVideo() const { return videoUrl && !videoUrl->isEmpty(); }
    // The video to open in the browser, when it is an http(s) link.
    std::optional<QUrl> videoLink() const;
};

using PostPage = Page<BlogPost>;

struct PostComment {
    qint64 id = 0;
    QString body{};
    QDateTime createdAt{};
    std::optional<QString> authorName{};
    QList<PostComment> replies{};
};

// The answer to posting a comment.
struct PostedComment {
    PostComment comment{};
    QString moderationNote{}; // empty when the service gave none
};

// One of the site's latest comments.
struct RecentComment {
    PostComment comment{};
    std::optional<QString> postSlug{};
};

struct CommentPage : Page<PostComment> {
    int commentsTotal = 0;
};

} // namespace zuvo::domain
