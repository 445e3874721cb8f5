#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/blog/blog_repository.h"
#include "zuvo_domain/src/blog/blog.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_state/src/container.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::blog {

inline const auto blogRepositoryProvider =
    state::Provider<std::shared_ptr<data::BlogRepository>>::port(
        "blogRepositoryProvider", "override blogRepositoryProvider in the app composition root");
// The labels of post kinds (group "post_type"); empty until the service's table is bound.
inline const auto blogLabelsProvider =
    state::Provider<domain::EnumLabels>::withDefault("blogLabelsProvider");

// The paged post list and the two lists beside it.
struct BlogState {
    domain::PostPage page{};
    QList<domain::RecentComment> recentComments{};
    QList<domain::BlogPost> popular{};
    bool isLoading = true;
    bool isLoadingMore = false;
    core::FailurePtr failure{};
};

// One post with its comments and related posts.
struct PostState {
    std::optional<domain::BlogPost> post{};
    domain::CommentPage comments{};
    QList<domain::BlogPost> related{};
    bool isLoading = true;
    bool isPosting = false;
    std::optional<domain::PostedComment> pending{};
    core::FailurePtr failure{};
    core::FailurePtr commentFailure{};

    // The post's body, else its excerpt, else nothing.
    QString articleText() const;
};

struct NewsletterState {
    bool isSubmitting = false;
    std::optional<QString> accepted{};
    core::FailurePtr failure{};
};

class BlogController : public QObject {
    Q_OBJECT
public:
    // Starts the first refresh on the next turn of the event loop.
    explicit BlogController(state::Ref ref, QObject* parent = nullptr);

    const BlogState& state() const { return state_; }

    QCoro::Task<> refresh();
    // Appends the next page; nothing on the last page or while one is fetched.
    QCoro::Task<> loadMore();

    Q_INVOKABLE void retry();
    Q_INVOKABLE void more();

signals:
    void changed();

private:
    void publish(BlogState next);
    BlogState copy(bool isLoadingMore, std::optional<domain::PostPage> page = std::nullopt) const;

    state::Ref ref_;
    BlogState state_;
    quint64 generation_ = 0;
};

class PostController : public QObject {
    Q_OBJECT
public:
    PostController(state::Ref ref, QString slug, QObject* parent = nullptr);

    const PostState& state() const { return state_; }
    const QString& slug() const { return slug_; }

    QCoro::Task<> refresh();
    // True when the service accepted it; false while another is sent.
    QCoro::Task<bool> comment(QString body, std::optional<qint64> parentId = std::nullopt);
    // Records each milestone once, and none below one already recorded.
    void reportDepth(int percent);

    Q_INVOKABLE void retry();
    Q_INVOKABLE void depth(int percent) { reportDepth(percent); }

signals:
    void changed();

private:
    void publish(PostState next);
    QCoro::Task<> loadRelated(domain::BlogPost post, quint64 generation);

    state::Ref ref_;
    QString slug_;
    PostState state_;
    int deepest_ = 0;
    quint64 generation_ = 0;
};

class NewsletterController : public QObject {
    Q_OBJECT
public:
    explicit NewsletterController(state::Ref ref, QObject* parent = nullptr);

    const NewsletterState& state() const { return state_; }

    // Subscribes the trimmed address; nothing for an empty one or while one is sent.
    QCoro::Task<> submit(QString email);

signals:
    void changed();

private:
    state::Ref ref_;
    NewsletterState state_;
};

inline const state::Provider<std::shared_ptr<BlogController>> blogProvider{
    "blogProvider", [](state::Ref& ref) {
        auto controller = std::make_shared<BlogController>(ref);
        ref.notifyOn(controller.get(), &BlogController::changed);
        return controller;
    }};

inline const state::Family<std::shared_ptr<PostController>, QString> postProvider{
    "postProvider",
    [](state::Ref& ref, const QString& slug) {
        auto controller = std::make_shared<PostController>(ref, slug);
        ref.notifyOn(controller.get(), &PostController::changed);
        return controller;
    },
    state::Disposal::automatic};

inline const state::Provider<std::shared_ptr<NewsletterController>> newsletterProvider{
    "newsletterProvider", [](state::Ref& ref) {
        auto controller = std::make_shared<NewsletterController>(ref);
        ref.notifyOn(controller.get(), &NewsletterController::changed);
        return controller;
    }};

// Texts several blog views share.
struct BlogCopy {
    // "۶ دقیقه مطالعه".
    static QString readingTime(int minutes);
    // The date and reading time, or the reading time alone.
    static QString meta(const std::optional<QDateTime>& publishedAt, int minutes);
    // "دیدگاه‌ها (۳)".
    static QString comments(int count);
};

} // namespace zuvo::feature::blog
