#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace zuvo::domain {

// The province or the city of a saved address.
struct AddressPlace {
    qint64 id = 0;
    std::optional<QString> name{};
};

struct Address {
    qint64 id = 0;
    QString receiverName{};
    QString phone{};
    AddressPlace province{};
    AddressPlace city{};
    QString line{};
    std::optional<QString> postalCode{};
    bool isDefault = false;

    // Province and city names that are present, joined by "، ".
    QString where() const;
};

// What the address form submits; texts are trimmed.
struct AddressDraft {
    QString receiverName{};
    QString phone{};
    qint64 provinceId = 0;
    qint64 cityId = 0;
    QString line{};
    QString postalCode{};
    bool isDefault = false;
};

struct Province {
    qint64 id = 0;
    QString name{};
};

struct City {
    qint64 id = 0;
    QString name{};
};

struct ShippingMethod {
    QString code{};
    QString title{};
    qint64 cost = 0;
    bool isFree = false;
    int estimatedDays = 0;
};

struct ShippingOptions {
    QList<ShippingMethod> methods{};
    bool hasPhysical = false; // an address and a method are needed
};

// Texts that are present, joined by the Arabic comma and a space.
QString joinPlaces(const std::optional<QString>& first, const std::optional<QString>& second);

} // namespace zuvo::domain
