#pragma once

#include "zuvo_feature_auth/src/auth_flow_page.h"
#include "zuvo_feature_auth/src/otp_controller.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::auth {

// The page object of OtpScreen ("/auth/otp"): the code sent to the number, one box a digit,
// verified as soon as it is whole. Without a number it goes back to the number's page.
class OtpPage : public zuvo::feature::auth::AuthFlowPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    // One text a box, each empty or one ASCII digit.
    Q_PROPERTY(QList<QString> boxes READ boxes NOTIFY boxesChanged)
    // «ارسال دوباره تا ۰۱:۳۰ دیگر»; empty once a resend is allowed.
    Q_PROPERTY(QString resendText READ resendText NOTIFY resendTextChanged)
public:
    explicit OtpPage(ui::PageHost& host);

    QStringList boxes() const { return code_.texts(); }
    QString resendText() const { return code_.resendText(); }
    OtpCodeController& code() { return code_; }

    // A change of box `index`'s text (typed or pasted).
    Q_INVOKABLE void edit(int index, const QString& text) { code_.edit(index, text); }
    // A Backspace key-down in an empty box `index` clears the box before it.
    Q_INVOKABLE void erase(int index, bool autoRepeat) { code_.backspace(index, autoRepeat); }
    Q_INVOKABLE void resend() { code_.resend(); }
    Q_INVOKABLE void signedIn();
    Q_INVOKABLE void changeNumber() { go(QStringLiteral("/auth/phone")); }

signals:
    void boxesChanged();
    void resendTextChanged();
    // Where the focus goes; -1 takes it off the boxes.
    void focusRequested(int index);

private:
    OtpCodeController code_;
};

} // namespace zuvo::feature::auth
