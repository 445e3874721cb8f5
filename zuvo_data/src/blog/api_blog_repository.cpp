/*
 * Reads posts and comments, sends new comments and newsletter subscriptions, and shapes the
 * replies for the domain. The conversions build on one another: a full post is a card plus its
 * body, and a comment with answers is a flat comment plus a recursion over its replies. The one a
 * method picks decides how much of the reply survives, so post lists carry no body, and recent or
 * just written comments carry no answers. Every method goes through `fetched`.
 */
#include "zuvo_data/src/blog/api_blog_repository.h"
#include "zuvo_data/src/repository_frame.h"

namespace zuvo::data {

namespace {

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
    post.publishedAt = optionalDate(r.publishedAt);
    post.authorName = r.author.name;
    // Slug and title are set together or not at all; a post without a category keeps the defaults
    // of both.
    if (r.category) {
        post.categorySlug = r.category->slug;
        post.categoryTitle = r.category->title;
    }
    post.isFeatured = r.isFeatured;
    return post;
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
        // Answers keep the order of the reply. If a comment has answers A and B, and A has answer
        // C, they are built as A, C, B, with C nested in A. A comment without replies skips the
        // loop, which ends the recursion.
        comment.replies.append(toComment(reply));
    }
    return comment;
}

} // namespace

Outcome<domain::PostPage> ApiBlogRepository::posts(std::optional<QString> category, int page,
                                                   std::optional<int> perPage) {
    return fetched<domain::PostPage>(
        [this, category = std::move(category), page, perPage] {
            // None stays none, with no page size put in its place, while 20 goes out as 20.
            // Neither the size nor the page number is checked for range.
            std::optional<qint64> size;
            if (perPage) {
                size = *perPage;
            }
            return posts_.call(api::PostApi::postsIndex,
                               api::PostApi::postsIndexQuery(category, page, size));
        },
        [](const auto& reply) { return pageOf(reply, toCard); });
}

Outcome<QList<domain::BlogPost>> ApiBlogRepository::popular() {
    return fetched<QList<domain::BlogPost>>(
        calling(posts_, api::PostApi::postsPopular),
        [](const auto& reply) { return mapEach(reply.data, toCard); });
}

Outcome<domain::BlogPost> ApiBlogRepository::post(QString slug) {
    return fetched<domain::BlogPost>(calling(posts_, api::PostApi::postsShow, std::move(slug)),
                                     [](const auto& reply) {
                                         // Starting from the card means a field added to toCard
                                         // appears in the lists and here alike.
                                         domain::BlogPost post = toCard(reply.data);
                                         post.body = reply.data.body;
                                         return post;
                                     });
}

Outcome<domain::CommentPage> ApiBlogRepository::comments(QString slug) {
    // Only the first page is ever read.
    return fetched<domain::CommentPage>(
        calling(comments_, api::CommentApi::postsCommentsIndex, std::move(slug), api::pageQuery(1)),
        [](const auto& reply) {
            // The total comes from the meta, not from the list's length, which covers one page and
            // counts only top-level comments: a comment with two answers is one item of the page.
            return domain::CommentPage{pageOf(reply, toComment), int(reply.meta.commentsTotal)};
        });
}

Outcome<domain::PostedComment> ApiBlogRepository::writeComment(QString slug, QString body,
                                                               std::optional<qint64> parentId) {
    return fetched<domain::PostedComment>(
        [this, slug = std::move(slug), body = std::move(body), parentId] {
            api::CommentRequest request;
            // The lambda is not mutable, so `body` is const here and is copied, leaving the
            // closure's own text whole.
            request.body = body;
            request.parentId = parentId;
            return comments_.call(api::CommentApi::postsCommentsStore, slug, std::move(request));
        },
        [](const auto& reply) {
            domain::PostedComment out;
            out.comment = toCommentAlone(reply.data);
            // A reply without a status label gives a null QString, for which isEmpty() is true, so
            // a caller can test for a note that way.
            out.moderationNote = reply.data.statusLabel.value_or(QString());
            return out;
        });
}

Outcome<QList<domain::RecentComment>> ApiBlogRepository::recentComments() {
    return fetched<QList<domain::RecentComment>>(
        calling(comments_, api::CommentApi::commentsRecent), [](const auto& reply) {
            return mapEach(reply.data, [](const api::CommentResource& c) {
                domain::RecentComment recent;
                recent.comment = toCommentAlone(c);
                // A comment without a subject is still listed, its slug left at the default, so a
                // caller must be ready for an entry that names no post.
                if (c.subject) {
                    recent.postSlug = c.subject->slug;
                }
                return recent;
            });
        });
}

// The text returned is the message of the reply as wireValue renders it; no wording is made up
// here.
Outcome<QString> ApiBlogRepository::subscribeToNewsletter(QString email) {
    return fetched<QString>(
        [this, email = std::move(email)] {
            api::NewsletterRequest request;
            request.email = email;
            return newsletter_.call(api::NewsletterApi::newsletterSubscribe, std::move(request));
        },
        [](const auto& reply) { return api::wire::wireValue(reply.data.message); });
}

} // namespace zuvo::data
