/*
 * Builds the values and rows the post page shows from a PostState and from the parts of its
 * article, keeping nothing between calls. Comments and parts come out with a null list pointer,
 * which the caller sets once it has filled a list from replyEntries() or blockLines(). The three
 * article functions expect the parts of one split, in order, since positions are counted from it.
 */
#include "zuvo_feature_blog/src/post_rows.h"

#include "zuvo_core/src/fa_date.h"
#include "zuvo_feature_blog/src/article_body.h"
#include "zuvo_feature_blog/src/blog_copy.h"
#include "zuvo_feature_blog/src/post_controller.h"

namespace zuvo::feature::blog {

// Each flag comes from its own field of the state and none rules out another: a state holding both
// a post and a failure gives a face with hasPost and failed set.
PostFace postFace(const PostState& s, const domain::EnumLabels& labels, bool signedIn) {
    PostFace face;
    face.loading = s.isLoading;
    face.failed = s.failure != nullptr;
    face.failure = ui::ZuvoFailure(s.failure);
    face.hasPost = s.post.has_value();
    face.canComment = signedIn;
    if (s.post) {
        face.post = postCard(*s.post, labels);
        face.categoryTitle = s.post->categoryTitle.value_or(QString());
    }
    return face;
}

PostComments postComments(const PostState& s) {
    PostComments out;
    // Without a post everything stays at its default, so even the title is empty rather than a
    // count of zero.
    if (!s.post) {
        return out;
    }
    out.title = BlogCopy::comments(s.comments.commentsTotal);
    out.posting = s.isPosting;
    out.failureText = s.commentFailure ? s.commentFailure->message() : QString();
    if (s.pending) {
        out.pending = true;
        out.pendingAuthor = s.pending->comment.authorName.value_or(QString());
        out.pendingBody = s.pending->comment.body;
        out.pendingNote = s.pending->moderationNote;
    }
    return out;
}

QList<PostCard> relatedCards(const PostState& s, const domain::EnumLabels& labels) {
    QList<PostCard> cards;
    if (!s.post) {
        return cards;
    }
    for (const auto& other : s.related) {
        // Checked before adding: of four related posts the first three become cards, of two both
        // do.
        if (cards.size() == 3) {
            break;
        }
        cards.append(postCard(other, labels));
    }
    return cards;
}

CommentEntry commentEntry(const domain::PostComment& comment) {
    CommentEntry entry;
    // A double holds whole numbers exactly up to 2^53; rowKey() turns the value back into a
    // qint64.
    entry.commentId = double(comment.id);
    entry.author = comment.authorName.value_or(QString());
    entry.body = comment.body;
    entry.time = core::FaDate::relative(comment.createdAt);
    return entry;
}

QList<CommentEntry> replyEntries(const domain::PostComment& comment) {
    QList<CommentEntry> entries;
    // Goes one level down only: replies to a reply are not read.
    for (const auto& reply : comment.replies) {
        entries.append(commentEntry(reply));
    }
    return entries;
}

QList<ArticleSectionLine> sectionLines(const QList<ArticleSection>& sections) {
    QList<ArticleSectionLine> lines;
    for (qsizetype i = 0; i < sections.size(); ++i) {
        ArticleSectionLine line;
        line.position = int(i);
        // Tells a part without a heading from one whose heading text is empty; without a heading
        // the level stays 0.
        line.headed = sections[i].heading.has_value();
        if (sections[i].heading) {
            line.heading = sections[i].heading->text;
            line.level = sections[i].heading->level;
        }
        lines.append(line);
    }
    return lines;
}

QList<ArticleBlockLine> blockLines(const ArticleSection& section) {
    QList<ArticleBlockLine> lines;
    // The part's text still includes its heading line, so a headed part starts with a "heading"
    // block that repeats the heading of its ArticleSectionLine.
    for (const ArticleBlock& block : parseArticle(section.text)) {
        ArticleBlockLine line;
        line.position = int(lines.size());
        if (const auto* h = std::get_if<ArticleHeading>(&block)) {
            line.kind = QStringLiteral("heading");
            line.text = h->text;
            line.level = h->level;
        } else if (const auto* p = std::get_if<ArticleParagraph>(&block)) {
            line.kind = QStringLiteral("paragraph");
            line.text = p->text;
        } else if (const auto* image = std::get_if<ArticleImage>(&block)) {
            line.kind = QStringLiteral("image");
            line.text = image->alt;
        } else if (const auto* code = std::get_if<ArticleCode>(&block)) {
            line.kind = QStringLiteral("code");
            line.text = code->text;
        }
        lines.append(line);
    }
    return lines;
}

QList<ArticleHeadingLine> headingLines(const QList<ArticleSection>& sections) {
    QList<ArticleHeadingLine> lines;
    for (const auto& section : sections) {
        if (section.heading) {
            ArticleHeadingLine line;
            // Counts headed parts only. With an introduction before three headings the positions
            // are 0, 1 and 2, while the same parts are 1, 2 and 3 in sectionLines().
            line.position = int(lines.size());
            line.heading = section.heading->text;
            line.level = section.heading->level;
            lines.append(line);
        }
    }
    return lines;
}

} // namespace zuvo::feature::blog
