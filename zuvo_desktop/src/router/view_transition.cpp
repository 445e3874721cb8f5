/*
 * Turns two progress values into a page's opacity and offset, computed afresh on each read, with
 * one signal covering both inputs and both results.
 */
#include "zuvo_desktop/src/router/view_transition.h"

#include "zuvo_tokens/src/theme.h"

#include <algorithm>

namespace zuvo::desktop {

namespace {

// `t` through [begin, end] with the standard curve.
double interval(double t, double begin, double end) {
    static const QEasingCurve curve = tokens::ZuvoMotion::standard();
    // Clamping holds the curve at its ends outside the range: for 0.4 to 1.0, progress 0.2 gives 0
    // and 0.7 gives 0.5 before easing.
    return curve.valueForProgress(std::clamp((t - begin) / (end - begin), 0.0, 1.0));
}

} // namespace

void ViewTransition::setInProgress(double p) {
    if (p != in_) {
        in_ = p;
        emit changed();
    }
}

void ViewTransition::setOutProgress(double p) {
    if (p != out_) {
        out_ = p;
        emit changed();
    }
}

double ViewTransition::opacity() const {
    // Multiplied, so a page covered while still arriving fades from its current opacity without a
    // jump.
    return interval(in_, 0.4, 1.0) * (1.0 - interval(out_, 0.0, 0.4));
}

double ViewTransition::offset() const {
    return (1.0 - interval(in_, 0.4, 1.0)) * rise;
}

} // namespace zuvo::desktop
