#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QMetaProperty>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <concepts>
#include <functional>

namespace zuvo::ui {

// One field of a row gadget, written once: the property QML reads and the member behind it.
// `ZUVO_ROW_FIELD(QString, title);` or `ZUVO_ROW_FIELD(bool, done) = false;`.
#define ZUVO_ROW_FIELD(Type, name)                                                                 \
    Q_PROPERTY(Type name MEMBER name)                                                              \
public:                                                                                            \
    Type name

// A list of gadgets for a view: one role per property of the gadget, by its name (a delegate
// reads them as `required property` values). `count` follows the rows. Page objects expose
// their lists as this type (`RowList` in QML).
class GadgetListModelBase : public QAbstractListModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(RowList)
    QML_UNCREATABLE("made by page objects")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    GadgetListModelBase(const QMetaObject& gadget, QObject* parent);

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override { return roles_; }

signals:
    void countChanged();

protected:
    // The property a role reads; an invalid one for an unknown role.
    QMetaProperty property(int role) const;

    const QMetaObject& gadget_;
    QHash<int, QByteArray> roles_;
};

// A row that names its own key.
template <class T>
concept KeyedRow = requires(const T& row) {
    { row.rowKey() } -> std::convertible_to<QString>;
};

// `set()` takes the new rows and tells the view only what changed, matching rows by their key:
// rows removed, inserted and moved, and rows whose properties differ changed in place. Keys
// are unique within a list; a list with a repeated key is shown afresh (a reset). A row with a
// `rowKey()` needs no key given.
template <class T> class GadgetListModel : public GadgetListModelBase {
public:
    using Key = std::function<QString(const T&)>;

    explicit GadgetListModel(Key key, QObject* parent = nullptr)
        : GadgetListModelBase(T::staticMetaObject, parent), key_(std::move(key)) {}

    explicit GadgetListModel(QObject* parent = nullptr) requires KeyedRow<T>
        : GadgetListModel([](const T& row) { return QString(row.rowKey()); }, parent) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(rows_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!checkIndex(index,
                        CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
            return {};
        }
        const QMetaProperty p = property(role);
        return p.isValid() ? p.readOnGadget(&rows_[index.row()]) : QVariant();
    }

    const QList<T>& rows() const { return rows_; }

    void set(QList<T> next) {
        const int before = int(rows_.size());
        QSet<QString> nextKeys;
        for (const T& row : next) {
            nextKeys.insert(key_(row));
        }
        if (nextKeys.size() != next.size() || hasRepeatedKey()) {
            beginResetModel();
            rows_ = std::move(next);
            endResetModel();
            notifyCount(before);
            return;
        }
        // Rows that are gone, last first.
        for (int i = int(rows_.size()) - 1; i >= 0; --i) {
            if (!nextKeys.contains(key_(rows_[i]))) {
                beginRemoveRows({}, i, i);
                rows_.removeAt(i);
                endRemoveRows();
            }
        }
        // Then each new row in its place: there already, moved up from below, or inserted.
        for (int i = 0; i < int(next.size()); ++i) {
            const QString key = key_(next[i]);
            int at = -1;
            for (int j = i; j < int(rows_.size()); ++j) {
                if (key_(rows_[j]) == key) {
                    at = j;
                    break;
                }
            }
            if (at < 0) {
                beginInsertRows({}, i, i);
                rows_.insert(i, next[i]);
                endInsertRows();
                continue;
            }
            if (at != i) {
                beginMoveRows({}, at, at, {}, i);
                rows_.move(at, i);
                endMoveRows();
            }
            if (!same(rows_[i], next[i])) {
                rows_[i] = next[i];
                emit dataChanged(index(i), index(i));
            }
        }
        notifyCount(before);
    }

private:
    bool hasRepeatedKey() const {
        QSet<QString> keys;
        for (const T& row : rows_) {
            keys.insert(key_(row));
        }
        return keys.size() != rows_.size();
    }

    bool same(const T& a, const T& b) const {
        for (int i = gadget_.propertyOffset(); i < gadget_.propertyCount(); ++i) {
            const QMetaProperty p = gadget_.property(i);
            if (p.readOnGadget(&a) != p.readOnGadget(&b)) {
                return false;
            }
        }
        return true;
    }

    void notifyCount(int before) {
        if (before != int(rows_.size())) {
            emit countChanged();
        }
    }

    Key key_;
    QList<T> rows_;
};

} // namespace zuvo::ui
