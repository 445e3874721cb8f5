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

// One post with its comments and related posts.
struct PostState {
    Q_GADGET

public:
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

inline const state::Family<std::shared_ptr<PostController>, QString> postProvider{
    "postProvider",
    [](state::Ref& ref, const QString& slug) {
        auto controller = std::make_shared<PostController>(ref, slug);
        ref.notifyOn(controller.get(), &PostController::changed);
        return controller;
    },
    state::Disposal::automatic};

} // namespace zuvo::feature::blog
