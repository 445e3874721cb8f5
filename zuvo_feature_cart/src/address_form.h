#pragma once

#include "zuvo_core/src/delay.h"
#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/addresses/address_repository.h"
#include "zuvo_domain/src/checkout/checkout.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::cart {

// The wait of the city search after the last key; tests put a clock of their own here.
inline const auto citySearchDelayProvider = state::Provider<core::Delay>::withDefault(
    "citySearchDelayProvider", core::Delay(&core::timerDelay));

// Where a valid form goes: the address book's save, or the checkout's add and edit. None
// means saved.
using AddressSave =
    std::function<QCoro::Task<core::FailurePtr>(domain::AddressDraft, std::optional<qint64>)>;

// Updates the saved address `id`, or creates one without it; holds the repository meanwhile.
data::Outcome<domain::Address> saveAddress(std::shared_ptr<data::AddressRepository> repository,
                                           domain::AddressDraft draft, std::optional<qint64> id);

// A province or a city to pick.
class PlaceRow {
    Q_GADGET
    ZUVO_ROW_FIELD(qint64, placeId) = 0;
    ZUVO_ROW_FIELD(QString, name);

public:
    QString rowKey() const { return QString::number(placeId); }
};

// The problem of each input of the form; empty where there is none.
class AddressFormErrors {
    Q_GADGET
    QML_VALUE_TYPE(addressFormErrors)
    ZUVO_ROW_FIELD(QString, name);
    ZUVO_ROW_FIELD(QString, phone);
    ZUVO_ROW_FIELD(QString, province);
    ZUVO_ROW_FIELD(QString, city);
    ZUVO_ROW_FIELD(QString, line);
    ZUVO_ROW_FIELD(QString, postal);

public:
    friend bool operator==(const AddressFormErrors&, const AddressFormErrors&) = default;
};

// One opening of the address sheet: the inputs, their problems, the province list and the
// city search.
class AddressForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its page object")
    Q_PROPERTY(bool editing READ editing CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    Q_PROPERTY(QString line READ line NOTIFY changed)
    Q_PROPERTY(QString postal READ postal NOTIFY changed)
    Q_PROPERTY(QString provinceName READ provinceName NOTIFY changed)
    Q_PROPERTY(QString cityName READ cityName NOTIFY changed)
    Q_PROPERTY(bool hasProvince READ hasProvince NOTIFY changed)
    Q_PROPERTY(bool isDefault READ isDefault NOTIFY changed)
    // The provinces (PlaceRow), once loaded.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* provinces READ provinces CONSTANT)
    Q_PROPERTY(bool hasProvinces READ hasProvinces NOTIFY changed)
    Q_PROPERTY(zuvo::feature::cart::AddressFormErrors errors READ errors NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString saveMessage READ saveMessage NOTIFY changed)
    // The cities (PlaceRow) of the last search.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* cities READ cities CONSTANT)
    Q_PROPERTY(bool citiesLoading READ citiesLoading NOTIFY citiesChanged)

public:
    enum class Field { name, phone, province, city, line, postal };

    AddressForm(state::Ref ref, std::optional<domain::Address> existing, AddressSave save,
                QObject* parent = nullptr);

    bool editing() const { return existing_.has_value(); }
    QString title() const;
    QString name() const { return name_; }
    QString phone() const { return phone_; }
    QString line() const { return line_; }
    QString postal() const { return postal_; }
    QString provinceName() const { return provinceName_.value_or(QString()); }
    QString cityName() const { return cityName_.value_or(QString()); }
    bool hasProvince() const { return provinceId_.has_value(); }
    bool isDefault() const { return isDefault_; }
    ui::GadgetListModel<PlaceRow>* provinces() { return &provinceRows_; }
    bool hasProvinces() const { return !provinces_.isEmpty(); }
    AddressFormErrors errors() const;
    bool saving() const { return saving_; }
    QString saveMessage() const { return saveFailure_ ? saveFailure_->message() : QString(); }
    ui::GadgetListModel<PlaceRow>* cities() { return &cityRows_; }
    bool citiesLoading() const { return citiesLoading_; }

    // The province list of this opening (a failure leaves it empty).
    QCoro::Task<> loadProvinces();
    // An edit of a text field by name; digits of the phone and the postal code fold to ASCII.
    Q_INVOKABLE void edit(const QString& field, const QString& text);
    Q_INVOKABLE void pickProvince(qint64 id, const QString& name);
    Q_INVOKABLE void pickCity(qint64 id, const QString& name);
    Q_INVOKABLE void setDefault(bool on);
    // The shown problems, or the save when there are none.
    QCoro::Task<> submit();
    Q_INVOKABLE void requestSubmit() { core::runDetached(submit(), "address submit"); }
    // The city sheet: opening lists the province's cities, each key waits 280 ms for the
    // next, clearing lists them again at once.
    Q_INVOKABLE void openCities();
    Q_INVOKABLE void searchCities(const QString& text);
    Q_INVOKABLE void clearCitySearch() { openCities(); }

    // The problems of the inputs as they stand.
    QSet<Field> problems() const;
    QString errorFor(Field field) const;
    domain::AddressDraft draft() const;

signals:
    void changed();
    void citiesChanged();
    // Saved: the sheet closes.
    void done();

private:
    QCoro::Task<> debounce(QString text, quint64 generation);
    QCoro::Task<> search(std::optional<QString> query);
    void clearProblem(Field field);
    void setCities(QList<domain::City> cities);

    state::Ref ref_;
    std::optional<domain::Address> existing_;
    AddressSave save_;
    QString name_, phone_, line_, postal_;
    std::optional<qint64> provinceId_, cityId_;
    std::optional<QString> provinceName_, cityName_;
    bool isDefault_ = false;
    QList<domain::Province> provinces_;
    QList<domain::City> cities_;
    ui::GadgetListModel<PlaceRow> provinceRows_;
    ui::GadgetListModel<PlaceRow> cityRows_;
    bool citiesLoading_ = false;
    QSet<Field> shown_;
    bool saving_ = false;
    core::FailurePtr saveFailure_;
    quint64 keystroke_ = 0;
    quint64 search_ = 0;
};

// A form for `addressId` among `addresses` (none, or an id not there: a new address), made
// for one opening of the sheet and owned by `owner`; none without account state.
AddressForm* openAddressForm(QObject* owner, const std::optional<state::Ref>& ref,
                             const QList<domain::Address>& addresses,
                             std::optional<qint64> addressId, AddressSave save);

// The same for the addresses of `keeper` (the address book or the checkout), saved through
// its `save`; none without a keeper. Held weakly: a form that outlives it saves nothing.
template <class Keeper>
AddressForm* openAddressForm(QObject* owner, const std::optional<state::Ref>& ref,
                             const std::shared_ptr<Keeper>& keeper,
                             std::optional<qint64> addressId) {
    if (!keeper) {
        return nullptr;
    }
    std::weak_ptr<Keeper> weak = keeper;
    auto save = [weak](domain::AddressDraft draft,
                       std::optional<qint64> id) -> QCoro::Task<core::FailurePtr> {
        auto held = weak.lock();
        if (!held) {
            co_return core::FailurePtr{};
        }
        auto saveTask = held->save(std::move(draft), id);
        co_return co_await std::move(saveTask);
    };
    return openAddressForm(owner, ref, keeper->state().addresses, addressId, std::move(save));
}

} // namespace zuvo::feature::cart
