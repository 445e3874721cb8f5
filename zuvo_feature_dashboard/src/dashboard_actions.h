/*
 * Gives the dashboard's QML screen its model and its navigation. Fixed sections go through go(),
 * while single courses, lessons, parts, posts and workshops are pushed by the methods in the
 * source file.
 */
#pragma once

#include "zuvo_domain/src/home/home.h"
#include "zuvo_feature_dashboard/src/home_screen.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::dashboard {

// "/dashboard": the page object of DashboardDesktopScreen.
class DashboardActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::dashboard::DashboardScreenModel* screen READ screen CONSTANT)
public:
    DashboardActions(ui::PageHost& host);
    // The page's model; null without a container.
    DashboardScreenModel* screen() const { return screen_; }
    // For C++ callers; QML uses the overload below, which packs its plain values into such an item
    // and calls this one.
    void resume(const domain::ContinueLearning& item);
    // `lessonId` is -1 for none.
    Q_INVOKABLE void resume(const QString& courseSlug, qint64 lessonId);
    Q_INVOKABLE void browseCatalogue() { go(QStringLiteral("/courses")); }
    Q_INVOKABLE void openCourse(const QString& slug);
    Q_INVOKABLE void openMyCourses() { go(QStringLiteral("/my-courses")); }
    Q_INVOKABLE void openPart(const QString& sku);
    Q_INVOKABLE void openPost(const QString& slug);
    Q_INVOKABLE void openShop() { go(QStringLiteral("/parts")); }
    Q_INVOKABLE void openBlog() { go(QStringLiteral("/blog")); }
    Q_INVOKABLE void openWallet() { go(QStringLiteral("/wallet")); }
    Q_INVOKABLE void openWorkshop(qint64 id);
    Q_INVOKABLE void signIn() { signInPage(); }
    // A banner's target link; empty when it has none.
    Q_INVOKABLE void openBanner(const QString& link) { ui::PageObject::openBanner(link); }

private:
    // Created in the constructor as a child of this object, which frees it. It is not replaced
    // later, as the CONSTANT property requires.
    DashboardScreenModel* screen_ = nullptr;
};

} // namespace zuvo::feature::dashboard
