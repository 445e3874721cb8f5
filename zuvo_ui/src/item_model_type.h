#pragma once

#include <QAbstractItemModel>
#include <QtQml/qqmlregistration.h>

namespace zuvo::ui {

// Makes the item model a type QML tooling knows, so that a property holding a list model
// (a GadgetListModel exposed as `QAbstractItemModel*`) is checked like any other.
struct ForeignItemModel {
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_ANONYMOUS
};

} // namespace zuvo::ui
