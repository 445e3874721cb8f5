#include "zuvo_data/src/blog/api_blog_repository.h"
#include "zuvo_data/src/repository_frame.h"

#include "zuvo_core/src/iso_time.h"

namespace zuvo::data {

namespace {

// An ISO-8601 date or date-time as parsed (local without a zone, that instant with one); none
// when missing, empty or not a date.
std::optional<QDateTime> parsedDate(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) {
        return std::nullopt;
    }
    return core::parseIsoDateTime(*text);
}

// A post card: everything but the body.
domain::BlogPost toCard(const api::PostResource& r) {
    domain::BlogPost post;
    post.slug = r.slug;
    post.title = r.title;
    post.excerpt = r.excerpt;
    post.kind = domain::PostKind::fromWire(r.type);
    post.tint = r.tint;
    post.readingMinutes = int(r.readingMinutes);
    post.videoUrl = r.videoUrl;
    post.coverUrl = r.coverUrl;
    post.publishedAt = parsedDate(r.publishedAt);
    post.authorName = r.author.name;
    if (r.category) {
        post.categorySlug = r.category->slug;
        post.categoryTitle = r.category->title;
    }
    post.isFeatured = r.isFeatured;
    return post;
}

QList<domain::BlogPost> toCards(const QList<api::PostResource>& posts) {
    QList<domain::BlogPost> out;
    out.reserve(posts.size());
    for (const auto& p : posts) {
        out.append(toCard(p));
    }
    return out;
}

// A comment without its answers.
domain::PostComment toCommentAlone(const api::CommentResource& r) {
    domain::PostComment comment;
    comment.id = r.id;
    comment.body = r.body;
    comment.createdAt = dateOrNow(r.createdAt);
    comment.authorName = r.author.name;
    return comment;
}

// A comment with its whole answer tree (the decoder bounds the depth).
domain::PostComment toComment(const api::CommentResource& r) {
    domain::PostComment comment = toCommentAlone(r);
    comment.replies.reserve(r.replies.size());
    for (const auto& reply : r.replies) {
        comment.replies.append(toComment(reply));
    }
    return comment;
}

} // namespace

Outcome<domain::PostPage> ApiBlogRepository::posts(std::optional<QString> category, int page,
                                                   std::optional<int> perPage) {
    return guarded<domain::PostPage>(
        [this, category = std::move(category), page, perPage]() -> QCoro::Task<domain::PostPage> {
            std::optional<qint64> size;
            if (perPage) {
                size = *perPage;
            }
            auto call = posts_.postsIndex(category, page, size);
            const auto reply = requireData(co_await std::move(call));
            co_return pageOf(reply, [](const auto& post) { return toCard(post); });
        });
}

Outcome<QList<domain::BlogPost>> ApiBlogRepository::popular() {
    return guarded<QList<domain::BlogPost>>([this]() -> QCoro::Task<QList<domain::BlogPost>> {
        auto call = posts_.postsPopular();
        const auto reply = requireData(co_await std::move(call));
        co_return toCards(reply.data);
    });
}

Outcome<domain::BlogPost> ApiBlogRepository::post(QString slug) {
    return guarded<domain::BlogPost>(
        [this, slug = std::move(slug)]() -> QCoro::Task<domain::BlogPost> {
            auto call = posts_.postsShow(slug);
            const auto reply = requireData(co_await std::move(call));
            domain::BlogPost post = toCard(reply.data);
            post.body = reply.data.body;
            co_return post;
        });
}

Outcome<domain::CommentPage> ApiBlogRepository::comments(QString slug) {
    return guarded<domain::CommentPage>(
        [this, slug = std::move(slug)]() -> QCoro::Task<domain::CommentPage> {
            auto call = comments_.postsCommentsIndex(slug);
            const auto reply = requireData(co_await std::move(call));
            co_return domain::CommentPage{pageOf(reply, [](const auto& c) { return toComment(c); }),
                                          int(reply.meta.commentsTotal)};
        });
}

Outcome<domain::PostedComment> ApiBlogRepository::writeComment(QString slug, QString body,
                                                               std::optional<qint64> parentId) {
    return guarded<domain::PostedComment>([this, slug = std::move(slug), body = std::move(body),
                                           parentId]() -> QCoro::Task<domain::PostedComment> {
        api::CommentRequest request;
        request.body = body;
        request.parentId = parentId;
        auto call = comments_.postsCommentsStore(slug, std::move(request));
        const auto reply = requireData(co_await std::move(call));
        domain::PostedComment out;
        out.comment = toCommentAlone(reply.data);
        out.moderationNote = reply.data.statusLabel.value_or(QString());
        co_return out;
    });
}

Outcome<QList<domain::RecentComment>> ApiBlogRepository::recentComments() {
    using Recent = QList<domain::RecentComment>;
    return guarded<Recent>([this]() -> QCoro::Task<Recent> {
        auto call = comments_.commentsRecent();
        const auto reply = requireData(co_await std::move(call));
        Recent out;
        out.reserve(reply.data.size());
        for (const auto& c : reply.data) {
            domain::RecentComment recent;
            recent.comment = toCommentAlone(c);
            if (c.subject) {
                recent.postSlug = c.subject->slug;
            }
            out.append(std::move(recent));
        }
        co_return out;
    });
}

Outcome<QString> ApiBlogRepository::subscribeToNewsletter(QString email) {
    return guarded<QString>([this, email = std::move(email)]() -> QCoro::Task<QString> {
        api::NewsletterRequest request;
        request.email = email;
        auto call = newsletter_.newsletterSubscribe(std::move(request));
        const auto reply = requireData(co_await std::move(call));
        co_return api::wire::wireValue(reply.data.message);
    });
}

} // namespace zuvo::data
