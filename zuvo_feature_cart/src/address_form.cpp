/*
 * Holds the input of one address, checks it, and saves it through the function it was given.
 * Errors are computed from the current input but shown only for fields that a submit found wrong,
 * until those fields are edited. The city list depends on the chosen province and is searched with
 * a delay. Two counters, one for keystrokes and one for requests, keep late waits and late answers
 * from replacing newer ones.
 */
#include "zuvo_feature_cart/src/address_form.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_feature_cart/src/checkout_providers.h"

#include <QPointer>
#include <tuple>

namespace zuvo::feature::cart {

namespace {

using Field = AddressForm::Field;

// Maps the names used by QML to fields; an unknown name gives nullopt, which edit() then matches
// to no input.
std::optional<Field> fieldNamed(const QString& name) {
    static const QList<std::pair<QString, Field>> names{
        {QStringLiteral("name"), Field::name},         {QStringLiteral("phone"), Field::phone},
        {QStringLiteral("province"), Field::province}, {QStringLiteral("city"), Field::city},
        {QStringLiteral("line"), Field::line},         {QStringLiteral("postal"), Field::postal},
    };
    for (const auto& [n, f] : names) {
        if (n == name) {
            return f;
        }
    }
    return std::nullopt;
}

} // namespace

AddressForm::AddressForm(state::Ref ref, std::optional<domain::Address> existing, AddressSave save,
                         QObject* parent)
    : QObject(parent), ref_(std::move(ref)), existing_(std::move(existing)),
      save_(std::move(save)) {
    if (existing_) {
        name_ = existing_->receiverName;
        phone_ = existing_->phone;
        line_ = existing_->line;
        postal_ = existing_->postalCode.value_or(QString());
        provinceId_ = existing_->province.id;
        provinceName_ = existing_->province.name;
        cityId_ = existing_->city.id;
        cityName_ = existing_->city.name;
        isDefault_ = existing_->isDefault;
    }
}

QString AddressForm::title() const {
    return editing() ? QStringLiteral("ویرایش") : QStringLiteral("افزودن نشانی");
}

namespace {

template <class Place> QList<PlaceRow> placeRows(const QList<Place>& places) {
    QList<PlaceRow> out;
    for (const Place& p : places) {
        out.append({p.id, p.name});
    }
    return out;
}

} // namespace

void AddressForm::setCities(QList<domain::City> cities) {
    cities_ = std::move(cities);
    cityRows_.set(placeRows(cities_));
}

QSet<Field> AddressForm::problems() const {
    QSet<Field> out;
    if (name_.trimmed().isEmpty()) {
        out.insert(Field::name);
    }
    // Lengths are taken after trimming, as in draft(), so spaces around a number neither fail the
    // check nor reach the service.
    if (phone_.trimmed().size() != 11) {
        out.insert(Field::phone);
    }
    if (!provinceId_) {
        out.insert(Field::province);
    }
    if (!cityId_) {
        out.insert(Field::city);
    }
    if (line_.trimmed().isEmpty()) {
        out.insert(Field::line);
    }
    if (postal_.trimmed().size() != 10) {
        out.insert(Field::postal);
    }
    return out;
}

QString AddressForm::errorFor(Field field) const {
    // Fields stay quiet until a submit puts them in shown_. After that a blank phone asks to be
    // filled in, while one of 4 characters gets the message about 11 digits.
    if (!shown_.contains(field)) {
        return QString();
    }
    if (field == Field::phone && !phone_.trimmed().isEmpty()) {
        return QStringLiteral("شمارهٔ موبایل باید ۱۱ رقم باشد");
    }
    if (field == Field::postal && !postal_.trimmed().isEmpty()) {
        return QStringLiteral("کد پستی باید ۱۰ رقم باشد");
    }
    return QStringLiteral("این مورد را کامل کنید");
}

AddressFormErrors AddressForm::errors() const {
    AddressFormErrors out;
    out.name = errorFor(Field::name);
    out.phone = errorFor(Field::phone);
    out.province = errorFor(Field::province);
    out.city = errorFor(Field::city);
    out.line = errorFor(Field::line);
    out.postal = errorFor(Field::postal);
    return out;
}

domain::AddressDraft AddressForm::draft() const {
    // submit() builds the draft only when problems() is empty, so both ids are set by then and the
    // zeros are not used on that path.
    return domain::AddressDraft{name_.trimmed(),     phone_.trimmed(), provinceId_.value_or(0),
                                cityId_.value_or(0), line_.trimmed(),  postal_.trimmed(),
                                isDefault_};
}

QCoro::Task<> AddressForm::loadProvinces() {
    QPointer<AddressForm> self(this);
    auto provincesTask = ref_.read(addressRepositoryProvider)->provinces();
    const auto result = co_await std::move(provincesTask);
    // A failed load leaves the province list as it was and reports nothing.
    if (self && result.isOk()) {
        provinces_ = result.value();
        provinceRows_.set(placeRows(provinces_));
        emit changed();
    }
}

void AddressForm::clearProblem(Field field) {
    // Hides the message as soon as the field changes, even if the new value is still wrong; the
    // next submit checks again.
    shown_.remove(field);
}

void AddressForm::edit(const QString& field, const QString& text) {
    // The text inputs; the phone's and the postal code's digits fold to ASCII.
    const std::tuple<Field, QString*, bool> inputs[] = {
        {Field::name, &name_, false},
        {Field::phone, &phone_, true},
        {Field::line, &line_, false},
        {Field::postal, &postal_, true},
    };
    const std::optional<Field> f = fieldNamed(field);
    for (const auto& [input, value, digits] : inputs) {
        // Province and city are named fields but not text inputs, so they match nothing here and
        // no signal is sent. They change through the pick functions.
        if (f == input) {
            *value = digits ? core::PersianDigits::faToAscii(text) : text;
            clearProblem(input);
            emit changed();
        }
    }
}

void AddressForm::pickProvince(qint64 id, const QString& name) {
    provinceId_ = id;
    provinceName_ = name;
    // A city belongs to its province, so a new province drops it and problems() reports the city
    // until one is picked.
    cityId_.reset();
    cityName_.reset();
    clearProblem(Field::province);
    emit changed();
}

void AddressForm::pickCity(qint64 id, const QString& name) {
    cityId_ = id;
    cityName_ = name;
    clearProblem(Field::city);
    emit changed();
}

void AddressForm::setDefault(bool on) {
    isDefault_ = on;
    emit changed();
}

QCoro::Task<> AddressForm::submit() {
    // A second press while a save is running does nothing, so one form cannot send the address
    // twice.
    if (saving_) {
        co_return;
    }
    const QSet<Field> found = problems();
    if (!found.isEmpty()) {
        shown_ = found;
        saveFailure_ = nullptr;
        emit changed();
        co_return;
    }
    QPointer<AddressForm> self(this);
    saving_ = true;
    saveFailure_ = nullptr;
    emit changed();
    // The id decides between update and create. A null answer means success, the convention
    // AddressBookController::save follows.
    auto saveTask = save_(draft(), existing_ ? std::optional(existing_->id) : std::nullopt);
    const core::FailurePtr failure = co_await std::move(saveTask);
    // The form may have been closed during the wait, and its members must not be touched then.
    if (!self) {
        co_return;
    }
    if (!failure) {
        // saving_ stays set after success, so a finished form accepts no further submit.
        emit done();
        co_return;
    }
    saving_ = false;
    saveFailure_ = failure;
    emit changed();
}

void AddressForm::openCities() {
    // Makes any waiting keystroke search stale, so it cannot replace the full list requested here.
    // The old cities are cleared at once, as they may belong to another province.
    ++keystroke_;
    setCities({});
    core::runDetached(search(std::nullopt), "city search");
}

void AddressForm::searchCities(const QString& text) {
    core::runDetached(debounce(text, ++keystroke_), "city search");
}

QCoro::Task<> AddressForm::debounce(QString text, quint64 generation) {
    QPointer<AddressForm> self(this);
    auto waitTask = ref_.read(citySearchDelayProvider)(std::chrono::milliseconds(280));
    co_await std::move(waitTask);
    // Typing twice within 280 ms gives generations 1 and 2. When the first wait ends it finds 2
    // and stops, so only the last text is searched.
    if (!self || generation != keystroke_) {
        co_return;
    }
    auto searchTask = search(text);
    co_await std::move(searchTask);
}

QCoro::Task<> AddressForm::search(std::optional<QString> query) {
    if (!provinceId_) {
        co_return;
    }
    QPointer<AddressForm> self(this);
    // Requests are numbered apart from keystrokes, since two can be under way at once. Only the
    // newest clears the loading flag, so an older answer leaves it on.
    const quint64 request = ++search_;
    citiesLoading_ = true;
    emit citiesChanged();
    auto citiesTask = ref_.read(addressRepositoryProvider)->cities(*provinceId_, query);
    const auto result = co_await std::move(citiesTask);
    // An answer to an older query is dropped.
    if (!self || request != search_) {
        co_return;
    }
    citiesLoading_ = false;
    // A failed search shows as an empty list.
    setCities(result.isOk() ? result.value() : QList<domain::City>{});
    emit citiesChanged();
}

data::Outcome<domain::Address> saveAddress(std::shared_ptr<data::AddressRepository> repository,
                                           domain::AddressDraft draft, std::optional<qint64> id) {
    // The repository is held by value in the coroutine, so it lives until the answer arrives even
    // if the caller is gone.
    auto saveTask = id ? repository->updateAddress(*id, std::move(draft))
                       : repository->createAddress(std::move(draft));
    co_return co_await std::move(saveTask);
}

AddressForm* openAddressForm(QObject* owner, const std::optional<state::Ref>& ref,
                             const QList<domain::Address>& addresses,
                             std::optional<qint64> addressId, AddressSave save) {
    if (!ref) {
        return nullptr;
    }
    std::optional<domain::Address> existing;
    if (addressId) {
        for (const domain::Address& a : addresses) {
            if (a.id == *addressId) {
                // The form gets its own copy, so a later reload of the list does not alter what is
                // being edited.
                existing = a;
            }
        }
    }
    // The owner is the form's parent and deletes it with itself; loadProvinces() guards against
    // that happening during its wait.
    auto* form = new AddressForm(*ref, existing, std::move(save), owner);
    core::runDetached(form->loadProvinces(), "provinces");
    return form;
}

} // namespace zuvo::feature::cart
