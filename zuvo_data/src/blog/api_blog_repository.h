/*
 * Implements the blog port over three service areas, for posts, comments and the newsletter. It
 * keeps no fetched posts or comments as members, so results live only with the caller.
 */
#pragma once

#include "zuvo_api/src/api/blog_api.h"
#include "zuvo_data/src/blog/blog_repository.h"

namespace zuvo::data {

class ApiBlogRepository final : public BlogRepository {
public:
    ApiBlogRepository(api::PostApi posts, api::CommentApi comments, api::NewsletterApi newsletter)
        : posts_(std::move(posts)), comments_(std::move(comments)),
          newsletter_(std::move(newsletter)) {}

    // These defaults repeat those of the base and have to change together with them, since the
    // static type of the call selects which are used.
    Outcome<domain::PostPage> posts(std::optional<QString> category = std::nullopt, int page = 1,
                                    std::optional<int> perPage = std::nullopt) override;
    Outcome<QList<domain::BlogPost>> popular() override;
    Outcome<domain::BlogPost> post(QString slug) override;
    Outcome<domain::CommentPage> comments(QString slug) override;
    // `parentId` has no default: a caller passes std::nullopt to comment on the post itself.
    Outcome<domain::PostedComment> writeComment(QString slug, QString body,
                                                std::optional<qint64> parentId) override;
    Outcome<QList<domain::RecentComment>> recentComments() override;
    Outcome<QString> subscribeToNewsletter(QString email) override;

private:
    api::PostApi posts_;
    api::CommentApi comments_;
    api::NewsletterApi newsletter_;
};

} // namespace zuvo::data
