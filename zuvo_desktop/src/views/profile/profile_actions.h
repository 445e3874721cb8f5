#pragma once

#include "zuvo_desktop/src/router/page_actions.h"
#include "zuvo_state/src/container.h"

#include <QVariantMap>
#include <vector>

namespace zuvo::desktop {

// Route 14: who is signed in, the counters, course progress, the account and three tabs.
class ProfileActions : public PageActions {
    Q_OBJECT
    // signedIn, name, initial, subtitle, stats {activeCourses, hoursLearned, certificates,
    // wallet}, courses (as MyCoursesState gives them), coursesLoading, coursesFailure (text),
    // account [{label, value, ltr, last}].
    Q_PROPERTY(QVariantMap view READ view NOTIFY viewChanged)
    // The open tab's index and the strip's labels.
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(QStringList tabLabels READ tabLabels CONSTANT)
    // The tabs' controllers.
    Q_PROPERTY(QObject* palette READ palette CONSTANT)
    Q_PROPERTY(bool onAccount READ onAccount NOTIFY viewChanged)
    Q_PROPERTY(QObject* channels READ channels CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure channelsFailure READ channelsFailure NOTIFY channelsChanged)
public:
    ProfileActions(DesktopRouter& router, RouteEntry& entry);

    QVariantMap view() const;
    int tab() const;
    QStringList tabLabels() const;
    QObject* palette() const;
    bool onAccount() const;
    QObject* channels() const;
    ui::ZuvoFailure channelsFailure() const;

    // Replaces the location with the tab's, without a new history entry.
    Q_INVOKABLE void selectTab(int index);
    Q_INVOKABLE void openCourse(const QString& slug);
    Q_INVOKABLE void openWallet() { go(QStringLiteral("/wallet")); }
    Q_INVOKABLE void signIn() { signInPage(); }

signals:
    void viewChanged();
    void tabChanged();
    void channelsChanged();

private:
    std::vector<state::Subscription> watching_;
};

} // namespace zuvo::desktop
