#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/blog/blog.h"

#include <QList>
#include <QString>
#include <optional>

namespace zuvo::data {

// The blog: posts, their comments, the latest comments and the newsletter. Arguments go out
// as given; trimming and checks are the caller's.
class BlogRepository {
public:
    virtual ~BlogRepository() = default;

    // A page of post cards (no body), optionally of one category.
    virtual Outcome<domain::PostPage> posts(std::optional<QString> category = std::nullopt,
                                            int page = 1,
                                            std::optional<int> perPage = std::nullopt) = 0;
    virtual Outcome<QList<domain::BlogPost>> popular() = 0;
    // One post with its body.
    virtual Outcome<domain::BlogPost> post(QString slug) = 0;
    // The first page of a post's comments, each with its whole answer tree.
    virtual Outcome<domain::CommentPage> comments(QString slug) = 0;
    // A comment on the post, or an answer to the comment `parentId`.
    virtual Outcome<domain::PostedComment> writeComment(QString slug, QString body,
                                                        std::optional<qint64> parentId) = 0;
    virtual Outcome<QList<domain::RecentComment>> recentComments() = 0;
    // The service's confirmation sentence.
    virtual Outcome<QString> subscribeToNewsletter(QString email) = 0;
};

} // namespace zuvo::data
