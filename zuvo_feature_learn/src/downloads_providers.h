#pragma once

#include "zuvo_feature_learn/src/offline_providers.h"
#include "zuvo_state/src/container.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::learn {

// The cache cap until the learner chooses one.
inline constexpr qint64 kDefaultCacheCapBytes = 21474836480; // 20 GiB

// Stores a new cache cap in bytes, then keeps the copies within it.
using SetCacheCap = std::function<QCoro::Task<>(qint64)>;

// The cache cap in bytes, bound by the composition root to the stored preference.
inline const state::Provider<qint64> cacheCapProvider{
    "cacheCapProvider", [](state::Ref&) { return kDefaultCacheCapBytes; }};

// None: there is no download service to keep within a cap.
inline const state::Provider<std::optional<SetCacheCap>> setCacheCapProvider{
    "setCacheCapProvider", [](state::Ref&) { return std::optional<SetCacheCap>{}; }};

// Texts of the downloads screen.
class DownloadsDesktopCopy {
public:
    // The whole gibibytes: "۲۰ گیگابایت".
    static QString capLabel(qint64 bytes);
    // "۳۵۰ مگابایت از ۲۰ گیگابایت"
    static QString usedOfCap(qint64 used, qint64 cap);
    // "۳ درس روی این دستگاه"
    static QString held(qint64 count);
};

// The caps offered: 5, 10, 20, 50 and 100 GiB.
const QList<qint64>& cacheCapChoices();

// What the downloads view shows.
class DownloadsPage {
    Q_GADGET
    QML_VALUE_TYPE(downloadsPage)
    Q_PROPERTY(bool loading MEMBER loading CONSTANT)
    // Each row: lessonId, courseSlug, lessonTitle, courseTitle, size, failed, openable.
    Q_PROPERTY(QVariantList rows MEMBER rows CONSTANT)
    Q_PROPERTY(bool hasCopies READ hasCopies CONSTANT)
    Q_PROPERTY(QString used MEMBER used CONSTANT)
    Q_PROPERTY(bool overCap MEMBER overCap CONSTANT)
    // Share of the cap in use, 0–1; full when the cap is 0 or less.
    Q_PROPERTY(double fill MEMBER fill CONSTANT)
    Q_PROPERTY(QString held MEMBER held CONSTANT)
    Q_PROPERTY(bool lowSpace MEMBER lowSpace CONSTANT)
    Q_PROPERTY(QStringList capLabels MEMBER capLabels CONSTANT)
    // -1: the cap is none of the choices.
    Q_PROPERTY(int selectedCap MEMBER selectedCap CONSTANT)
    Q_PROPERTY(bool capSettable MEMBER capSettable CONSTANT)

public:
    bool loading = true;
    QVariantList rows{};
    QString used{};
    bool overCap = false;
    double fill = 0;
    QString held{};
    bool lowSpace = false;
    QStringList capLabels{};
    int selectedCap = -1;
    bool capSettable = false;

    bool hasCopies() const { return !rows.isEmpty(); }

    static DownloadsPage of(const DownloadsState& state, qint64 cap, bool capSettable);
};

// The downloads screen's view of the account's copies and the cap; follows the controller of
// each account, the stored cap and its setter.
class DownloadsScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the downloads page")
    Q_PROPERTY(zuvo::feature::learn::DownloadsPage page READ page NOTIFY pageChanged)

public:
    DownloadsPage page() const;

    void follow(std::shared_ptr<DownloadsController> controller);
    void followCap(qint64 cap);
    void followSetter(std::optional<SetCacheCap> setter);

    // Lists the copies again (the screen is opened: a lesson may have been stored meanwhile).
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void remove(qint64 lessonId);
    Q_INVOKABLE void removeAll();
    // By its place in cacheCapChoices; nothing without a setter.
    Q_INVOKABLE void chooseCap(int index);
    // Stores and enforces the cap, then lists the copies again.
    QCoro::Task<> setCap(qint64 bytes);

signals:
    void pageChanged();

private:
    std::shared_ptr<DownloadsController> controller_;
    qint64 cap_ = kDefaultCacheCapBytes;
    std::optional<SetCacheCap> setter_;
};

inline const state::Provider<std::shared_ptr<DownloadsScreenModel>> downloadsScreenProvider{
    "downloadsScreenProvider",
    [](state::Ref& ref) {
        auto model = std::make_shared<DownloadsScreenModel>();
        std::weak_ptr<DownloadsScreenModel> weak = model;
        ref.listen(
            downloadsProvider,
            [weak](const auto& c) {
                if (auto m = weak.lock()) {
                    m->follow(c);
                }
            },
            true);
        ref.listen(
            cacheCapProvider,
            [weak](const qint64& cap) {
                if (auto m = weak.lock()) {
                    m->followCap(cap);
                }
            },
            true);
        ref.listen(
            setCacheCapProvider,
            [weak](const std::optional<SetCacheCap>& setter) {
                if (auto m = weak.lock()) {
                    m->followSetter(setter);
                }
            },
            true);
        return model;
    },
    state::Disposal::keepAlive};

} // namespace zuvo::feature::learn
