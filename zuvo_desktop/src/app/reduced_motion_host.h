#pragma once

#include "zuvo_desktop/src/platform/reduced_motion.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace zuvo::desktop {

// Motion is reduced when the toolkit's own switch says so or the system's flag does (false
// until it has delivered a value).
class ReducedMotionHost : public QObject {
    Q_OBJECT
public:
    explicit ReducedMotionHost(std::shared_ptr<ReducedMotionSource> source,
                               QObject* parent = nullptr);

    bool reduced() const { return toolkit_ || source_->latest().value_or(false); }
    // The toolkit's switch-off-motion setting (Qt 6.4 has none: false).
    void setToolkitReduced(bool reduced);

signals:
    void reducedChanged(bool reduced);

private:
    void update();

    std::shared_ptr<ReducedMotionSource> source_;
    bool toolkit_ = false;
    bool last_ = false;
};

} // namespace zuvo::desktop
