/*
 * Turns the controllers' states into the plain values that the page hands to its views. The
 * functions build fresh results and keep nothing between calls, and missing optional texts become
 * empty strings. The grid and the status share one test for a featured first post, so that post
 * appears either above the grid or in it, not in both.
 */
#include "zuvo_feature_blog/src/blog_rows.h"

#include "zuvo_feature_blog/src/blog_controller.h"
#include "zuvo_feature_blog/src/blog_copy.h"

namespace zuvo::feature::blog {

namespace {

bool featuredFirst(const QList<domain::BlogPost>& posts) {
    return !posts.isEmpty() && posts.first().isFeatured;
}

} // namespace

PostCard postCard(const domain::BlogPost& post, const domain::EnumLabels& labels) {
    PostCard card;
    card.slug = post.slug;
    card.title = post.title;
    card.excerpt = post.excerpt;
    card.cover = post.coverUrl.value_or(QString());
    card.hasVideo = post.hasVideo();
    card.kindLabel =
        labels.label(QStringLiteral("post_type"), post.kind.wire()).value_or(QString());
    card.tint = post.tint;
    card.author = post.authorName.value_or(QString());
    card.meta = BlogCopy::meta(post.publishedAt, post.readingMinutes);
    return card;
}

QList<PostCard> gridCards(const QList<domain::BlogPost>& posts, const domain::EnumLabels& labels) {
    QList<PostCard> cards;
    // With three posts and a featured first one, i starts at 1 and two cards come out; otherwise
    // all three do. A featured post further down stays an ordinary card.
    for (qsizetype i = featuredFirst(posts) ? 1 : 0; i < posts.size(); ++i) {
        cards.append(postCard(posts[i], labels));
    }
    return cards;
}

BlogStatus blogStatus(const BlogState& s, const domain::EnumLabels& labels) {
    const auto& posts = s.page.items;
    BlogStatus status;
    status.loading = s.isLoading;
    status.loadingMore = s.isLoadingMore;
    status.failed = s.failure != nullptr && posts.isEmpty();
    status.failure = ui::ZuvoFailure(s.failure);
    // A failed refresh also ends with no posts and isLoading false, so empty is then true along
    // with failed; a view that tells them apart has to test failed first.
    status.empty = !s.isLoading && posts.isEmpty();
    status.hasMore = s.page.currentPage < s.page.lastPage;
    status.hasFeatured = featuredFirst(posts);
    if (status.hasFeatured) {
        status.featured = postCard(posts.first(), labels);
    }
    return status;
}

QList<PopularLine> popularLines(const BlogState& s) {
    QList<PopularLine> lines;
    for (qsizetype i = 0; i < s.popular.size(); ++i) {
        PopularLine line;
        line.slug = s.popular[i].slug;
        line.title = s.popular[i].title;
        line.rank = int(i + 1);
        lines.append(line);
    }
    return lines;
}

QList<RecentCommentLine> recentCommentLines(const BlogState& s) {
    QList<RecentCommentLine> lines;
    for (const auto& r : s.recentComments) {
        RecentCommentLine line;
        // A double holds whole numbers exactly up to 2^53; rowKey casts it back to qint64 for the
        // key.
        line.commentId = double(r.comment.id);
        line.author = r.comment.authorName.value_or(QString());
        line.body = r.comment.body;
        line.slug = r.postSlug.value_or(QString());
        lines.append(line);
    }
    return lines;
}

NewsletterForm newsletterForm(const NewsletterState& n) {
    NewsletterForm form;
    form.submitting = n.isSubmitting;
    form.accepted = n.accepted.value_or(QString());
    if (!n.failure) {
        return form;
    }
    if (const auto* invalid = n.failure->as<core::ValidationFailure>()) {
        // The message for the email field comes first, then the failure's own message, then the
        // fixed sentence.
        if (auto field = invalid->forField(QStringLiteral("email"))) {
            form.error = *field;
        } else {
            const QString own = n.failure->message();
            form.error = own.isEmpty() ? QStringLiteral("اطلاعات وارد شده را بررسی کنید") : own;
        }
        return form;
    }
    form.error = n.failure->message();
    return form;
}

} // namespace zuvo::feature::blog
