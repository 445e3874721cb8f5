#pragma once

#include "zuvo_feature_learn/src/downloads_providers.h"
#include "zuvo_feature_learn/src/offline_providers.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::learn {

// The account's copies measured against the cap.
struct DownloadsCapState {
    DownloadsState copies{};
    qint64 cap = kDefaultCacheCapBytes;
    bool capSettable = false; // a setter is bound
};

// Follows the controller of each account's copies, the stored cap and its setter.
class DownloadsCapController : public QObject {
    Q_OBJECT

public:
    DownloadsCapState state() const;

    void follow(std::shared_ptr<DownloadsController> controller);
    void followCap(qint64 cap);
    void followSetter(std::optional<SetCacheCap> setter);

    // Lists the copies again (the screen is opened: a lesson may have been stored meanwhile).
    void refresh();
    void remove(qint64 lessonId);
    void removeAll();
    // By its place in cacheCapChoices; nothing without a setter.
    void chooseCap(int index);
    // Stores and enforces the cap, then lists the copies again.
    QCoro::Task<> setCap(qint64 bytes);

signals:
    void stateChanged();

private:
    std::shared_ptr<DownloadsController> controller_;
    qint64 cap_ = kDefaultCacheCapBytes;
    std::optional<SetCacheCap> setter_;
};

namespace detail {
// Hands each value of `provider`, the current one first, to `member` of the object while it
// lives.
template <class Provider, class Object, class Member>
void forward(state::Ref& ref, const Provider& provider, std::weak_ptr<Object> weak, Member member) {
    ref.listen(
        provider,
        [weak, member](const auto& value) {
            if (auto o = weak.lock()) {
                (o.get()->*member)(value);
            }
        },
        true);
}
} // namespace detail

inline const state::Provider<std::shared_ptr<DownloadsCapController>> downloadsCapProvider{
    "downloadsCapProvider",
    [](state::Ref& ref) {
        auto model = std::make_shared<DownloadsCapController>();
        std::weak_ptr<DownloadsCapController> weak = model;
        detail::forward(ref, downloadsProvider, weak, &DownloadsCapController::follow);
        detail::forward(ref, cacheCapProvider, weak, &DownloadsCapController::followCap);
        detail::forward(ref, setCacheCapProvider, weak, &DownloadsCapController::followSetter);
        return model;
    },
    state::Disposal::keepAlive};

} // namespace zuvo::feature::learn
