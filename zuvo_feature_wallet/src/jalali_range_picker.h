#pragma once

#include "zuvo_ui/src/gadget_list_model.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zuvo::feature::wallet {

// Both days count.
struct JalaliRange {
    QDateTime from;
    QDateTime to;
};

struct JalaliRangeCopy {
    // "از <from> تا <to>"
    static QString range(const QDateTime& from, const QDateTime& to);
};

// One day of the month grid, by its date: a tap changes rows in place.
class DayRow {
    Q_GADGET
    // The day of the month, in Persian digits.
    ZUVO_ROW_FIELD(QString, number);
    // Its full date.
    ZUVO_ROW_FIELD(QString, label);
    ZUVO_ROW_FIELD(QDateTime, at);
    ZUVO_ROW_FIELD(bool, selected) = false;
    ZUVO_ROW_FIELD(bool, inRange) = false;

public:
    QString rowKey() const { return at.date().toString(Qt::ISODate); }
};

// A month grid of the Jalali calendar on which two taps pick a range. Days are local noons.
class JalaliRangePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the wallet page")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int leadingBlanks READ leadingBlanks NOTIFY changed)
    // The shown month's days (DayRow).
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* days READ days CONSTANT)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)
    Q_PROPERTY(QDateTime from READ from NOTIFY changed)
    Q_PROPERTY(QDateTime to READ to NOTIFY changed)

public:
    // Opens on the initial start's month, else on `now`'s.
    explicit JalaliRangePicker(std::optional<JalaliRange> initial = std::nullopt,
                               QDateTime now = QDateTime::currentDateTime(),
                               QObject* parent = nullptr);

    // Noon of the calendar day `days` after `at`'s own date.
    static QDateTime shift(const QDateTime& at, int days);
    // Every day of the Jalali month holding `at`, first to last.
    static QList<QDateTime> daysOf(const QDateTime& at);
    static bool sameDay(const QDateTime& a, const QDateTime& b);
    // Empty cells before `firstDay` in a week from Saturday to Friday.
    static int blanksBefore(const QDateTime& firstDay);

    QString title() const;
    int leadingBlanks() const;
    ui::GadgetListModelBase* days() { return &days_; }
    QList<DayRow> dayRows() const;
    QString status() const;
    bool canConfirm() const { return start_.has_value() && end_.has_value(); }
    QDateTime from() const { return start_.value_or(QDateTime()); }
    QDateTime to() const { return end_.value_or(QDateTime()); }
    // The picked range, once both days are set.
    std::optional<JalaliRange> range() const;

    // A first tap starts a range, a second ends it (either order), a third starts anew.
    Q_INVOKABLE void tap(const QDateTime& day);
    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();

signals:
    void changed();

private:
    QDateTime anchor_;
    QList<QDateTime> month_;
    std::optional<QDateTime> start_;
    std::optional<QDateTime> end_;
    ui::GadgetListModel<DayRow> days_;

    void show(const QDateTime& anchor);
    void publish();
};

} // namespace zuvo::feature::wallet
