#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/blog/blog.h"
#include "zuvo_feature_blog/src/blog_providers.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::blog {

// The paged post list and the two lists beside it.
struct BlogState {
    Q_GADGET

public:
    domain::PostPage page{};
    QList<domain::RecentComment> recentComments{};
    QList<domain::BlogPost> popular{};
    bool isLoading = true;
    bool isLoadingMore = false;
    core::FailurePtr failure{};
};

struct NewsletterState {
    Q_GADGET

public:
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

inline const state::Provider<std::shared_ptr<NewsletterController>> newsletterProvider{
    "newsletterProvider", [](state::Ref& ref) {
        auto controller = std::make_shared<NewsletterController>(ref);
        ref.notifyOn(controller.get(), &NewsletterController::changed);
        return controller;
    }};

} // namespace zuvo::feature::blog
