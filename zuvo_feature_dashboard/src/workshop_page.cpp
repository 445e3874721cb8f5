/*
 * Turns the controller's state and the passing of time into the detail that QML draws. The
 * subscription callback copies the state and calls rebuild, which sets the timer and composes the
 * detail; tick composes it again between states. Commands go the other way, to the controller, and
 * their results return through the subscription.
 */
#include "zuvo_feature_dashboard/src/workshop_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_dashboard/src/dashboard_pages.h"
#include "zuvo_feature_dashboard/src/home_copy.h"

namespace zuvo::feature::dashboard {

// An id that is not a number becomes 0. An empty clock falls back to the system time.
WorkshopPage::WorkshopPage(ui::PageHost& host, Clock clock)
    : ui::PageObject(host), ref_(ref()), workshopId_(param("id").toLongLong()),
      clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); })) {
    tick_.setInterval(1000);
    connect(&tick_, &QTimer::timeout, this, &WorkshopPage::tick);
    if (!ref_) {
        return;
    }
    controller_ = ref_->subscribe(
        workshopProvider(workshopId_),
        [this](const auto& c) {
            state_ = c->state();
            rebuild();
        },
        true);
}

void WorkshopPage::rebuild() {
    // The timer is settled first, so a state without a running count-down stops it before the page
    // is drawn.
    retime();
    const QDateTime now = clock_();
    if (state_.workshop) {
        // Remembers the text now going on screen, so the next tick compares against it and does
        // not redraw for nothing.
        lastCountdown_ = WorkshopCopy::countdown(state_.workshop->untilJoinable(now));
    }
    detail_ = workshopDetail(state_, now);
    emit detailChanged();
}

void WorkshopPage::retime() {
    if (state_.workshop && state_.workshop->isCountingDown(clock_())) {
        // Restarting an active QTimer would begin its second anew, so a state arriving mid-count
        // leaves it running.
        if (!tick_.isActive()) {
            tick_.start();
        }
    } else {
        tick_.stop();
    }
}

void WorkshopPage::tick() {
    if (!state_.workshop) {
        return;
    }
    const QDateTime now = clock_();
    const QString text = WorkshopCopy::countdown(state_.workshop->untilJoinable(now));
    if (text == lastCountdown_) {
        return;
    }
    lastCountdown_ = text;
    detail_ = workshopDetail(state_, now);
    emit detailChanged();
}

void WorkshopPage::retry() {
    if (ref_) {
        core::runDetached(ref_->read(workshopProvider(workshopId_))->refresh(), "workshop retry");
    }
}

void WorkshopPage::setReminder(bool wanted) {
    if (ref_) {
        core::runDetached(ref_->read(workshopProvider(workshopId_))->setReminder(wanted),
                          "workshop reminder");
    }
}

void WorkshopPage::openLesson(const QString& courseSlug, qint64 lessonId) {
    push(core::ZuvoRoutes::lesson(courseSlug, QString::number(lessonId)));
}

const ui::PageType workshopPage{"qrc:/qt/qml/Zuvo/Feature/Dashboard/WorkshopScreen.qml",
                                &ui::makePage<WorkshopPage>};

} // namespace zuvo::feature::dashboard
