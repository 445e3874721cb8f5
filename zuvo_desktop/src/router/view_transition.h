#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuvo::desktop {

// How a routed page looks for its two progress values: it arrives (in, 0 → 1) over the last
// 60 % of the duration, fading in while it rises by 10 px, and fades out while another page
// covers it (out, 0 → 1) over the first 40 %; both through the standard curve.
class ViewTransition : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double inProgress READ inProgress WRITE setInProgress NOTIFY changed)
    Q_PROPERTY(double outProgress READ outProgress WRITE setOutProgress NOTIFY changed)
    Q_PROPERTY(double opacity READ opacity NOTIFY changed)
    Q_PROPERTY(double offset READ offset NOTIFY changed)

public:
    using QObject::QObject;

    static constexpr int durationMs = 180;
    static constexpr double rise = 10;

    double inProgress() const { return in_; }
    void setInProgress(double p);
    double outProgress() const { return out_; }
    void setOutProgress(double p);
    double opacity() const;
    // Vertical offset in logical pixels.
    double offset() const;

signals:
    void changed();

private:
    double in_ = 1;
    double out_ = 0;
};

} // namespace zuvo::desktop
