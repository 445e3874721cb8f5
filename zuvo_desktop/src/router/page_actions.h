#pragma once

#include "zuvo_domain/src/auth/auth.h"
#include "zuvo_domain/src/payments/payments.h"
#include "zuvo_feature_cart/src/address_book.h"
#include "zuvo_feature_cart/src/cart_providers.h"
#include "zuvo_feature_cart/src/checkout_providers.h"
#include "zuvo_feature_orders/src/order_labels.h"
#include "zuvo_feature_orders/src/orders_state.h"
#include "zuvo_feature_orders/src/payment_providers.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>

namespace zuvo::feature::learn {
class QuizController;
}

namespace zuvo::desktop {

class AppExit;
class DesktopRouter;
class PartDetailModel;
class PartsScreenModel;
class QuizPaper;
class RouteEntry;

};

// Route 5: the lesson of the `course` and `lesson` parameters; another lesson replaces the
// page.
class LessonPlayerActions : public ui::PageActions {
    Q_OBJECT
    // The page's LessonPageModel, made when first read; null without account state.
    Q_PROPERTY(QObject* page READ page CONSTANT)
public:
    using ui::PageActions::PageActions;
    QObject* page();
    Q_INVOKABLE void openLesson(qint64 lessonId);

private:
    QObject* page_ = nullptr;
};

// Route 6: the parts page's model, whose filters move the location (replacing it).
class PartsActions : public ui::PageActions {
    Q_OBJECT
    Q_PROPERTY(QObject* page READ page CONSTANT)
public:
    PartsActions(ui::PageHost& host);
    ~PartsActions() override;
    QObject* page() const;
    Q_INVOKABLE void openPart(const QString& sku);
    Q_INVOKABLE void signIn() { signInPage(); }

private:
    PartsScreenModel* model();
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

// Route 7: the part page's model, watching the page's controller while the page lives.
class PartDetailActions : public ui::PageActions {
    Q_OBJECT
    Q_PROPERTY(QObject* detail READ detail CONSTANT)
public:
    PartDetailActions(ui::PageHost& host);
    ~PartDetailActions() override;
    QObject* detail() const;
    Q_INVOKABLE void back() { backTo(QStringLiteral("/parts")); }
    Q_INVOKABLE void signIn() { signInPage(); }
    Q_INVOKABLE void openCourse(const QString& slug);

private:
    PartDetailModel* model();
    struct Watch;
    std::unique_ptr<Watch> watch_;
};


// Route 19.
class DownloadsActions : public ui::PageActions {
    Q_OBJECT
    // The copies and the cap, with their actions.
    Q_PROPERTY(QObject* screen READ screen CONSTANT)
public:
    using ui::PageActions::PageActions;
    QObject* screen() const;
    Q_INVOKABLE void openDownload(const QString& courseSlug, qint64 lessonId);
};


// Route 28: the quiz of the `id` parameter, and its desktop paper while an attempt is open.
class QuizActions : public ui::PageActions {
    Q_OBJECT
    Q_PROPERTY(QObject* quiz READ quiz CONSTANT)
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(QObject* paper READ paper NOTIFY paperChanged)
public:
    QuizActions(ui::PageHost& host);
    ~QuizActions() override;
    QObject* quiz() const;
    bool available() const { return available_; }
    QObject* paper() const;
    Q_INVOKABLE void back() { backTo(QStringLiteral("/dashboard")); }
signals:
    void paperChanged();

private:
    void followStage();
    std::shared_ptr<feature::learn::QuizController> controller_;
    std::shared_ptr<AppExit> exit_;
    QPointer<QuizPaper> paper_;
    bool available_ = false;
};

} // namespace zuvo::desktop
