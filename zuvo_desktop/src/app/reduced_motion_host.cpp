/*
 * Joins the toolkit's and the system's flags and signals only when the joint answer changes, so
 * one flag switching while the other is on stays silent.
 */
#include "zuvo_desktop/src/app/reduced_motion_host.h"

namespace zuvo::desktop {

ReducedMotionHost::ReducedMotionHost(std::shared_ptr<ReducedMotionSource> source, QObject* parent)
    : QObject(parent), source_(std::move(source)) {
    connect(source_.get(), &ReducedMotionSource::delivered, this, &ReducedMotionHost::update);
    // The starting value is not signalled.
    last_ = reduced();
}

void ReducedMotionHost::setToolkitReduced(bool reduced) {
    toolkit_ = reduced;
    update();
}

void ReducedMotionHost::update() {
    const bool now = reduced();
    if (now != last_) {
        last_ = now;
        emit reducedChanged(now);
    }
}

} // namespace zuvo::desktop
