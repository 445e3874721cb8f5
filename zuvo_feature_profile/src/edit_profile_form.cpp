/*
 * Holds the edits of a profile until they are saved, and finds a city in two steps: a province
 * first, then a delayed search within it. Typing restarts a single-shot timer whose timeout starts
 * the search, and picking a result fixes the city that save() compares with the profile. Requests
 * run as detached coroutines, which check after their await that the form still exists and is not
 * closed before touching it.
 */
#include "zuvo_feature_profile/src/edit_profile_form.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"

#include <QPointer>

namespace zuvo::feature::profile {

QString EditProfileCopy::citySelected(const QString& name) {
    return QStringLiteral("شهر انتخاب‌شده: ") + name;
}

// `name_` and `email_` are read from `profile_`, not from the moved-from parameter; this relies on
// `profile_` being declared before them.
EditProfileForm::EditProfileForm(domain::UserProfile profile, EditProfilePorts ports,
                                 QObject* parent)
    : QObject(parent), profile_(std::move(profile)), ports_(std::move(ports)),
      name_(profile_.name.value_or(QString())), email_(profile_.email.value_or(QString())) {
    cityTimer_.setSingleShot(true);
    cityTimer_.setInterval(citySearchDelayMs);
    connect(&cityTimer_, &QTimer::timeout, this,
            [this] { core::runDetached(searchCities(pendingQuery_), "city search"); });
    core::runDetached(loadProvinces(), "provinces");
}

void EditProfileForm::setName(const QString& text) {
    if (text == name_) {
        return;
    }
    name_ = text;
    // An edit lifts the error that save() set for an empty name; it is not checked again until the
    // next submit.
    nameError_ = false;
    emit changed();
}

void EditProfileForm::setEmail(const QString& text) {
    // Folded before the comparison, so "ali۱" typed over a stored "ali1" counts as no change.
    const QString folded = core::PersianDigits::faToAscii(text);
    if (folded == email_) {
        return;
    }
    email_ = folded;
    emit changed();
}

QStringList EditProfileForm::provinceNames() const {
    QStringList out;
    for (const auto& p : provinces_) {
        out.append(p.name);
    }
    return out;
}

QStringList EditProfileForm::cityResults() const {
    QStringList out;
    for (const auto& c : results_) {
        out.append(c.name);
    }
    return out;
}

QString EditProfileForm::citySelected() const {
    return city_ ? EditProfileCopy::citySelected(city_->name) : QString();
}

QCoro::Task<> EditProfileForm::loadProvinces() {
    QPointer<EditProfileForm> self(this);
    auto loading = ports_.provinces();
    auto list = co_await std::move(loading);
    if (!self || closed_) {
        co_return;
    }
    provinces_ = std::move(list);
    emit changed();
}

void EditProfileForm::chooseProvince(int index) {
    if (index < 0 || index >= provinces_.size()) {
        return;
    }
    province_ = provinces_[index];
    city_.reset();
    // Stopping the timer cancels a search not yet begun; the counter handles one already under
    // way. A search begun at 4 finds 5 here when it answers, and its cities of the former province
    // are dropped.
    ++typeahead_;
    cityTimer_.stop();
    cityQuery_.clear();
    results_.clear();
    searched_ = false;
    emit changed();
}

void EditProfileForm::typeCity(const QString& text) {
    // Setting the text that pickCity() put in the field returns here, so the chosen city is not
    // forgotten.
    if (text == cityQuery_) {
        return;
    }
    city_.reset();
    cityQuery_ = text;
    pendingQuery_ = text;
    // Starting a running timer restarts it: keys at 0, 100 and 200 ms give one search, at 480 ms,
    // for the last text.
    cityTimer_.start();
    emit changed();
}

QCoro::Task<> EditProfileForm::searchCities(QString text) {
    if (!province_) {
        co_return;
    }
    QPointer<EditProfileForm> self(this);
    const int typeahead = typeahead_;
    const QString trimmed = text.trimmed();
    // Blank text is sent as no query at all, not as an empty one.
    auto searching =
        ports_.cities(province_->id, trimmed.isEmpty() ? std::nullopt : std::optional(trimmed));
    auto found = co_await std::move(searching);
    if (!self || closed_ || typeahead != typeahead_) {
        co_return;
    }
    results_ = std::move(found);
    // Set even when nothing was found, which tells an empty answer from a search that has not
    // answered.
    searched_ = true;
    emit changed();
}

void EditProfileForm::pickCity(int index) {
    if (index < 0 || index >= results_.size()) {
        return;
    }
    city_ = results_[index];
    cityQuery_ = city_->name;
    results_.clear();
    emit changed();
}

void EditProfileForm::clearCity() {
    cityTimer_.stop();
    cityQuery_.clear();
    city_.reset();
    results_.clear();
    searched_ = false;
    emit changed();
}

void EditProfileForm::submit() {
    if (saving_) {
        return;
    }
    core::runDetached(save(), "profile save");
}

QCoro::Task<> EditProfileForm::save() {
    const QString name = name_.trimmed();
    // A name of spaces alone counts as empty; nothing is sent and an earlier save's failure is
    // cleared.
    if (name.isEmpty()) {
        nameError_ = true;
        failure_.reset();
        emit changed();
        co_return;
    }
    const QString email = email_.trimmed();
    std::optional<QString> nameChange;
    if (name != profile_.name.value_or(QString())) {
        nameChange = name;
    }
    std::optional<QString> emailChange;
    // Clearing a stored e-mail sends an empty string, while nullopt means unchanged. A missing
    // e-mail left blank compares equal and is not sent.
    if (email != profile_.email.value_or(QString())) {
        emailChange = email;
    }
    std::optional<qint64> cityChange;
    if (city_ && city_->id != profile_.cityId) {
        cityChange = city_->id;
    }
    // With nothing changed no request is made, and saved() is emitted straight away.
    if (nameChange || emailChange || cityChange) {
        QPointer<EditProfileForm> self(this);
        // Set before the await so that submit() ignores further presses until the answer comes.
        saving_ = true;
        failure_.reset();
        emit changed();
        auto saving = ports_.save(nameChange, emailChange, cityChange);
        auto failure = co_await std::move(saving);
        if (!self || closed_) {
            co_return;
        }
        saving_ = false;
        if (failure) {
            failure_ = std::move(failure);
            emit changed();
            co_return;
        }
        emit changed();
    }
    emit saved();
}

void EditProfileForm::close() {
    if (closed_) {
        return;
    }
    // Set before the signal, so a slot that calls close() again returns at the guard and closed()
    // is emitted once.
    closed_ = true;
    cityTimer_.stop();
    emit closed();
}

} // namespace zuvo::feature::profile
