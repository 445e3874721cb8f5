/*
 * Maps item roles to the properties a gadget declares itself, leaving out inherited ones.
 */
#include "zuvo_ui/src/gadget_list_model.h"

namespace zuvo::ui {

GadgetListModelBase::GadgetListModelBase(const QMetaObject& gadget, QObject* parent)
    : QAbstractListModel(parent), gadget_(gadget) {
    for (int i = gadget.propertyOffset(); i < gadget.propertyCount(); ++i) {
        // Property index 2 becomes Qt::UserRole + 3; property() subtracts the same offset to get
        // the index back.
        roles_.insert(Qt::UserRole + 1 + i, gadget.property(i).name());
    }
}

QMetaProperty GadgetListModelBase::property(int role) const {
    const int i = role - Qt::UserRole - 1;
    if (!roles_.contains(role) || i < gadget_.propertyOffset() || i >= gadget_.propertyCount()) {
        return {};
    }
    return gadget_.property(i);
}

} // namespace zuvo::ui
