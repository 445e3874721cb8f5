#pragma once

#include "zuvo_feature_auth/src/auth_flow_controller.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

namespace zuvo::feature::auth {

// The code page's boxes and count-down: what a change, a paste or Backspace does to the
// boxes, when the whole code is in, and how long until a new code may be asked for. The
// code page owns it, so a step that ends after the page has gone does nothing.
class OtpCodeController : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;
    explicit OtpCodeController(QObject* parent = nullptr);
    ~OtpCodeController() override;

    AuthFlowController* flow() const { return flow_; }
    void setFlow(AuthFlowController* flow);
    int length() const { return int(texts_.size()); }
    QStringList texts() const { return texts_; }
    QString code() const { return texts_.join(QString()); }
    std::chrono::milliseconds remaining() const { return remaining_; }
    // Whole seconds, rounded down.
    int remainingSeconds() const;
    // «ارسال دوباره تا ۰۱:۳۰ دیگر»; empty once a resend is allowed.
    QString resendText() const;

    // A change of box `index`'s text (typed or pasted).
    void edit(int index, const QString& text);
    // A Backspace key-down in box `index`; true when it was handled here.
    bool backspace(int index, bool autoRepeat);
    void clear();
    void fill(const QString& code);
    // remaining = the wait minus the time since the code was sent; ticks each second.
    void startCountdown();
    void resend();

    void setClock(Clock clock) { now_ = std::move(clock); }
    // One tick of the count-down timer.
    void tick();
    // Becoming active again recomputes the time left from the clock.
    void applicationStateChanged(Qt::ApplicationState state);

signals:
    void flowChanged();
    void textsChanged();
    void remainingChanged();
    // Where the focus goes; -1 takes it off the boxes.
    void focusRequested(int index);
    void completed(const QString& code);
    void signedIn();

private:
    void spread(int from, const QString& digits);
    void check();
    QCoro::Task<> verify(QString code);
    QCoro::Task<> runResend();
    QCoro::Task<> runAutofill();

    QPointer<AuthFlowController> flow_;
    QStringList texts_;
    std::chrono::milliseconds remaining_{0};
    QTimer timer_;
    Clock now_;
    std::shared_ptr<domain::OtpAutofill> autofill_;
};

} // namespace zuvo::feature::auth
