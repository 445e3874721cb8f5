#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_core/src/result.h"
#include "zuvo_domain/src/contact/contact.h"
#include "zuvo_feature_support/src/contact_providers.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::support {

// The support team's details; a fetch shows no details until it answers.
struct ContactState {
    std::optional<domain::ContactDetails> details{};
    bool loading = true;
    core::FailurePtr failure{};
};

// Loads the contact details once, and again only on retry. Not reset with the account.
class ContactController : public QObject {
    Q_OBJECT
public:
    // Starts the first fetch on the next turn of the event loop.
    explicit ContactController(state::Ref ref, QObject* parent = nullptr);

    const ContactState& state() const { return state_; }

    QCoro::Task<> refresh();
    Q_INVOKABLE void retry();

signals:
    void changed();

private:
    void publish(ContactState next);

    state::Ref ref_;
    ContactState state_;
};

inline const state::Provider<std::shared_ptr<ContactController>> contactProvider{
    "contactProvider", [](state::Ref& ref) {
        auto controller = std::make_shared<ContactController>(ref);
        ref.notifyOn(controller.get(), &ContactController::changed);
        return controller;
    }};

// The four texts a contact message is sent with.
struct ContactMessage {
    QString name;
    QString phone;
    QString subject;
    QString body;
};

// One message per invalid field; none where the field is fine.
struct ContactErrors {
    std::optional<QString> name;
    std::optional<QString> phone;
    std::optional<QString> subject;
    std::optional<QString> body;

    bool any() const { return name || phone || subject || body; }
};

struct ContactCheck {
    ContactErrors errors;
    // The trimmed texts and the normalised mobile; none while any field is invalid.
    std::optional<ContactMessage> message;
};

struct ContactCopy {
    // The too-short message below `min` code points, the too-long one above `max`.
    static std::optional<QString> lengthError(const QString& text, qsizetype max, qsizetype min,
                                              const QString& tooShort, const QString& tooLong);
    static ContactCheck validated(const ContactMessage& typed);
    // A "tel" link of the phone's digits and a leading "+"; none without a digit or "+".
    static std::optional<QUrl> dialUri(const QString& phone);
    // A "mailto" link whose path is the whole address (nothing in it becomes a query).
    static QUrl mailUri(const QString& email);
};

// The message form: four texts, their errors, the sending flag and the last send's failure.
class ContactForm : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    Q_PROPERTY(QString subject READ subject NOTIFY changed)
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY changed)
    Q_PROPERTY(QString subjectError READ subjectError NOTIFY changed)
    Q_PROPERTY(QString bodyError READ bodyError NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    Q_PROPERTY(QString failureText READ failureText NOTIFY changed)
public:
    using Send = std::function<QCoro::Task<core::Result<domain::ContactReceipt>>(ContactMessage)>;

    ContactForm(QString name, QString phone, Send send, QObject* parent = nullptr);

    QString name() const { return typed_.name; }
    QString phone() const { return typed_.phone; }
    QString subject() const { return typed_.subject; }
    QString body() const { return typed_.body; }
    QString nameError() const { return errors_.name.value_or(QString()); }
    QString phoneError() const { return errors_.phone.value_or(QString()); }
    QString subjectError() const { return errors_.subject.value_or(QString()); }
    QString bodyError() const { return errors_.body.value_or(QString()); }
    bool sending() const { return sending_; }
    QString failureText() const { return failure_ ? failure_->message() : QString(); }
    const core::FailurePtr& failure() const { return failure_; }

    // Typing in a field clears that field's error only.
    Q_INVOKABLE void setName(const QString& text) {
        edit(&ContactMessage::name, &ContactErrors::name, text);
    }
    Q_INVOKABLE void setPhone(const QString& text) {
        edit(&ContactMessage::phone, &ContactErrors::phone, text);
    }
    Q_INVOKABLE void setSubject(const QString& text) {
        edit(&ContactMessage::subject, &ContactErrors::subject, text);
    }
    Q_INVOKABLE void setBody(const QString& text) {
        edit(&ContactMessage::body, &ContactErrors::body, text);
    }

    // Validates every field; sends when all are valid and no send is in flight.
    QCoro::Task<> submit();
    Q_INVOKABLE void send();

signals:
    void changed();

private:
    void edit(QString ContactMessage::*field, std::optional<QString> ContactErrors::*error,
              const QString& text);

    ContactMessage typed_;
    ContactErrors errors_;
    bool sending_ = false;
    core::FailurePtr failure_;
    Send send_;
};

} // namespace zuvo::feature::support
