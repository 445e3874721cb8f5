#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/auth/auth.h"
#include "zuvo_domain/src/checkout/checkout.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::profile {

class EditProfileCopy {
public:
    // "شهر انتخاب‌شده: <name>"
    static QString citySelected(const QString& name);
};

// What the edit dialog reaches: saving (a failure, or none when saved), the provinces and the
// cities of a province (an empty list when they cannot be had).
struct EditProfilePorts {
    std::function<QCoro::Task<core::FailurePtr>(
        std::optional<QString> name, std::optional<QString> email, std::optional<qint64> cityId)>
        save;
    std::function<QCoro::Task<QList<domain::Province>>()> provinces;
    std::function<QCoro::Task<QList<domain::City>>(qint64 provinceId, std::optional<QString> query)>
        cities;
};

// The edit-profile dialog's state: name, e-mail and a city found by province and type-ahead.
// Only what differs from the profile is sent; saved() closes the dialog with success.
class EditProfileForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the profile's page object")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(QString mobile READ mobile CONSTANT)
    Q_PROPERTY(bool nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QStringList provinceNames READ provinceNames NOTIFY changed)
    Q_PROPERTY(QString provinceName READ provinceName NOTIFY changed)
    Q_PROPERTY(bool hasProvince READ hasProvince NOTIFY changed)
    // The type-ahead: its text, the cities found, whether a search has answered, the choice.
    Q_PROPERTY(QString cityQuery READ cityQuery NOTIFY changed)
    Q_PROPERTY(QStringList cityResults READ cityResults NOTIFY changed)
    Q_PROPERTY(bool searched READ searched NOTIFY changed)
    Q_PROPERTY(QString citySelected READ citySelected NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    // The failed save's message; empty when none.
    Q_PROPERTY(QString failure READ failureMessage NOTIFY changed)

public:
    static constexpr int citySearchDelayMs = 280;

    // Loads the provinces at once.
    EditProfileForm(domain::UserProfile profile, EditProfilePorts ports, QObject* parent = nullptr);

    QString name() const { return name_; }
    void setName(const QString& text);
    QString email() const { return email_; }
    // Persian and Arabic-Indic digits fold to ASCII.
    void setEmail(const QString& text);
    QString mobile() const { return profile_.mobile; }
    bool nameError() const { return nameError_; }
    QStringList provinceNames() const;
    QString provinceName() const { return province_ ? province_->name : QString(); }
    bool hasProvince() const { return province_.has_value(); }
    QString cityQuery() const { return cityQuery_; }
    QStringList cityResults() const;
    bool searched() const { return searched_; }
    QString citySelected() const;
    bool saving() const { return saving_; }
    QString failureMessage() const { return failure_ ? failure_->message() : QString(); }
    const QTimer& cityTimer() const { return cityTimer_; }

    // A new province forgets the city and starts the type-ahead afresh.
    Q_INVOKABLE void chooseProvince(int index);
    // Typed by the learner: forgets a chosen city, then searches 280 ms after the last change.
    Q_INVOKABLE void typeCity(const QString& text);
    Q_INVOKABLE void pickCity(int index);
    Q_INVOKABLE void clearCity();
    Q_INVOKABLE void submit();
    // The dialog has gone: late answers are dropped.
    Q_INVOKABLE void close();

signals:
    void changed();
    void saved();
    void closed();

private:
    QCoro::Task<> loadProvinces();
    QCoro::Task<> searchCities(QString text);
    QCoro::Task<> save();

    domain::UserProfile profile_;
    EditProfilePorts ports_;
    QString name_;
    QString email_;
    bool nameError_ = false;
    QList<domain::Province> provinces_;
    std::optional<domain::Province> province_;
    std::optional<domain::City> city_;
    // Bumped with each province: a type-ahead of an earlier one answers into nothing.
    int typeahead_ = 0;
    QString cityQuery_;
    QList<domain::City> results_;
    bool searched_ = false;
    QTimer cityTimer_;
    QString pendingQuery_;
    bool saving_ = false;
    core::FailurePtr failure_;
    bool closed_ = false;
};

} // namespace zuvo::feature::profile
