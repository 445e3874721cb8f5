#pragma once

#include "zuvo_core/src/failure.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::ui {

// A failure as QML sees it: what state records hand to views. Default-constructed, it is
// none. Two values are equal when they hold the very same failure.
class ZuvoFailure {
    Q_GADGET
    QML_VALUE_TYPE(zuvoFailure)
    Q_PROPERTY(bool isNone READ isNone CONSTANT)
    // The member of the failure family ("NotFound", "PaymentFailed"); empty when none.
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    // "banner", "blocking", "fields", "screen" or "session"; empty when none.
    Q_PROPERTY(QString presentation READ presentation CONSTANT)
    Q_PROPERTY(bool retryable READ retryable CONSTANT)

public:
    ZuvoFailure() = default;
    ZuvoFailure(core::FailurePtr failure) : failure_(std::move(failure)) {}

    const core::FailurePtr& failure() const { return failure_; }
    bool isNone() const { return !failure_; }
    QString type() const;
    QString kind() const;
    QString message() const;
    QString presentation() const;
    bool retryable() const;

    friend bool operator==(const ZuvoFailure& a, const ZuvoFailure& b) {
        return a.failure_ == b.failure_;
    }

private:
    core::FailurePtr failure_;
};

} // namespace zuvo::ui

Q_DECLARE_METATYPE(zuvo::ui::ZuvoFailure)
