/*
 * Drives the boxes of the one-time code and the wait before it can be sent again. Typed, pasted
 * and autofilled text is reduced to digits and spread over the boxes; once they are full,
 * completed is emitted, which starts verification through the flow. A rejected code empties the
 * boxes for another try. The countdown is derived from the sending time kept in the flow, so a
 * flow must be set before there is anything to count.
 */
#include "zuvo_feature_auth/src/otp_controller.h"

#include "zuvo_core/src/fa.h"

#include <QGuiApplication>

namespace zuvo::feature::auth {

namespace {

// Persian digits are converted first, so they pass the ASCII range check; spaces, dashes and
// letters are dropped.
QString digitsOf(const QString& text) {
    QString out;
    for (const QChar c : core::PersianDigits::faToAscii(text)) {
        if (c >= u'0' && c <= u'9') {
            out.append(c);
        }
    }
    return out;
}

} // namespace

OtpCodeController::OtpCodeController(QObject* parent)
    : QObject(parent), texts_(5), now_([] { return QDateTime::currentDateTime(); }) {
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &OtpCodeController::tick);
    // Time spent hidden or inactive is taken from the clock, not from ticks.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { applicationStateChanged(state); });
    }
    connect(this, &OtpCodeController::completed, this, [this](const QString& c) { verify(c); });
}

OtpCodeController::~OtpCodeController() {
    if (autofill_) {
        autofill_->stop();
    }
}

void OtpCodeController::setFlow(AuthFlowController* flow) {
    // Setting the same flow again must not restart the countdown or ask for another autofilled
    // code.
    if (flow_ == flow) {
        return;
    }
    flow_ = flow;
    emit flowChanged();
    if (flow_) {
        startCountdown();
        runAutofill();
    }
}

int OtpCodeController::remainingSeconds() const {
    // Part seconds are cut off, so 1999 ms shows as 1.
    return int(std::chrono::duration_cast<std::chrono::seconds>(remaining_).count());
}

QString OtpCodeController::resendText() const {
    if (remaining_.count() <= 0) {
        return {};
    }
    return QStringLiteral("ارسال دوباره تا ") + core::Fa::duration(remainingSeconds()) +
           QStringLiteral(" دیگر");
}

void OtpCodeController::edit(int index, const QString& text) {
    if (index < 0 || index >= length()) {
        return;
    }
    // One digit or none is an ordinary edit of this box, and an empty text clears it. Two or more
    // digits are treated as a paste.
    const QString digits = digitsOf(text);
    if (digits.size() <= 1) {
        texts_[index] = digits;
        emit textsChanged();
        if (digits.size() == 1 && index < length() - 1) {
            emit focusRequested(index + 1);
        }
        check();
        return;
    }
    spread(index, digits);
}

// Digits beyond the last box are dropped. With five boxes, "789" from index 3 puts 7 and 8 in the
// last two, and the focus goes to min(3 + 3, 4) = 4.
void OtpCodeController::spread(int from, const QString& digits) {
    for (int k = 0; from + k < length() && k < digits.size(); ++k) {
        texts_[from + k] = digits.mid(k, 1);
    }
    emit textsChanged();
    emit focusRequested(std::min(from + int(digits.size()), length() - 1));
    check();
}

void OtpCodeController::check() {
    const QString joined = code();
    // An empty box adds nothing to the joined code, so its length matches only when each box is
    // filled.
    if (joined.size() == length()) {
        emit focusRequested(-1);
        emit completed(joined);
    }
}

bool OtpCodeController::backspace(int index, bool autoRepeat) {
    // Only a fresh press in an empty box steps back and clears the previous one, so holding the
    // key does not run through the boxes.
    if (autoRepeat || index <= 0 || index >= length() || !texts_[index].isEmpty()) {
        return false;
    }
    texts_[index - 1].clear();
    emit textsChanged();
    emit focusRequested(index - 1);
    return true;
}

void OtpCodeController::clear() {
    for (auto& t : texts_) {
        t.clear();
    }
    emit textsChanged();
    emit focusRequested(0);
}

void OtpCodeController::fill(const QString& code) {
    const QString digits = digitsOf(code);
    if (digits.isEmpty()) {
        return;
    }
    // Old digits are removed first, or a shorter code would mix with what was typed before.
    for (auto& t : texts_) {
        t.clear();
    }
    spread(0, digits);
}

void OtpCodeController::startCountdown() {
    if (!flow_ || !flow_->state().sentAt || !flow_->state().challenge) {
        return;
    }
    const auto& s = flow_->state();
    const auto wait =
        std::chrono::duration_cast<std::chrono::milliseconds>(s.challenge->resendAfter);
    // With a wait of 60 seconds and a code sent 45 seconds ago, 15000 ms remain. A wait already
    // over is clamped to zero and leaves the timer stopped.
    const auto passed = std::chrono::milliseconds(s.sentAt->msecsTo(now_()));
    remaining_ = std::max(wait - passed, std::chrono::milliseconds(0));
    emit remainingChanged();
    timer_.stop();
    if (remaining_.count() > 0) {
        timer_.start();
    }
}

void OtpCodeController::applicationStateChanged(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) {
        startCountdown();
    }
}

void OtpCodeController::tick() {
    remaining_ =
        std::max(remaining_ - std::chrono::milliseconds(1000), std::chrono::milliseconds(0));
    emit remainingChanged();
    if (remaining_.count() == 0) {
        timer_.stop();
    }
}

void OtpCodeController::resend() {
    runResend();
}

QCoro::Task<> OtpCodeController::verify(QString code) {
    if (!flow_) {
        co_return;
    }
    // This object may be destroyed while the answer is awaited, so it is checked before being
    // touched again.
    QPointer<OtpCodeController> self(this);
    auto verifyTask = flow_->verify(std::move(code));
    const bool ok = co_await std::move(verifyTask);
    if (!self) {
        co_return;
    }
    if (ok) {
        emit signedIn();
    } else {
        clear();
    }
}

QCoro::Task<> OtpCodeController::runResend() {
    if (!flow_) {
        co_return;
    }
    QPointer<OtpCodeController> self(this);
    auto resendTask = flow_->resend();
    const bool ok = co_await std::move(resendTask);
    // A failed resend leaves the typed digits and the countdown as they were.
    if (self && ok) {
        clear();
        startCountdown();
    }
}

QCoro::Task<> OtpCodeController::runAutofill() {
    QPointer<OtpCodeController> self(this);
    autofill_ = flow_->autofill();
    // The local copy keeps the reader alive during the wait even if this controller is gone.
    auto autofill = autofill_;
    auto awaitTask = autofill->awaitCode();
    const auto code = co_await std::move(awaitTask);
    if (self && code && !code->isEmpty()) {
        fill(*code);
    }
}

} // namespace zuvo::feature::auth
