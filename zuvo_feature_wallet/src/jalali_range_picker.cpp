/*
 * Builds the month grid and the two-tap range selection of a Jalali date picker. Opening and month
 * changes go through show, which recomputes month_ from an anchor day; taps change only start_ and
 * end_. Both paths end in publish, which rebuilds the rows before it emits changed, so listeners
 * find the model already up to date.
 */
#include "zuvo_feature_wallet/src/jalali_range_picker.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"

namespace zuvo::feature::wallet {

using core::FaDate;

QString JalaliRangeCopy::range(const QDateTime& from, const QDateTime& to) {
    return QStringLiteral("از ") + FaDate::full(from) + QStringLiteral(" تا ") + FaDate::full(to);
}

JalaliRangePicker::JalaliRangePicker(std::optional<JalaliRange> initial, QDateTime now,
                                     QObject* parent)
    : QObject(parent) {
    // Set before show, because show publishes rows that depend on the picked days.
    if (initial) {
        start_ = initial->from;
        end_ = initial->to;
    }
    show(initial ? initial->from : now);
}

QDateTime JalaliRangePicker::shift(const QDateTime& at, int days) {
    // Noon keeps the result away from clock changes around midnight, and addDays counts calendar
    // days, not spans of 24 hours.
    return QDateTime(at.date().addDays(days), QTime(12, 0), Qt::LocalTime);
}

QList<QDateTime> JalaliRangePicker::daysOf(const QDateTime& at) {
    const QDateTime local = at.toLocalTime();
    const int key = FaDate::monthKey(local);
    QDateTime day = QDateTime(local.date(), QTime(12, 0), Qt::LocalTime);
    // From the 10th this steps back nine times to the 1st; the next loop climbs until the key
    // changes, so no month length is needed.
    while (FaDate::monthKey(shift(day, -1)) == key) {
        day = shift(day, -1);
    }
    QList<QDateTime> out;
    for (; FaDate::monthKey(day) == key; day = shift(day, 1)) {
        out.append(day);
    }
    return out;
}

bool JalaliRangePicker::sameDay(const QDateTime& a, const QDateTime& b) {
    return a.date() == b.date();
}

int JalaliRangePicker::blanksBefore(const QDateTime& firstDay) {
    // Qt numbers Monday 1 to Sunday 7: Saturday gives 7 % 7 = 0, Sunday 8 % 7 = 1 and Friday 6.
    return (firstDay.date().dayOfWeek() + 1) % 7;
}

void JalaliRangePicker::show(const QDateTime& anchor) {
    anchor_ = anchor;
    month_ = daysOf(anchor);
    publish();
}

void JalaliRangePicker::publish() {
    days_.set(dayRows());
    emit changed();
}

QString JalaliRangePicker::title() const {
    return FaDate::monthYear(anchor_);
}

int JalaliRangePicker::leadingBlanks() const {
    return month_.isEmpty() ? 0 : blanksBefore(month_.first());
}

QList<DayRow> JalaliRangePicker::dayRows() const {
    QList<DayRow> out;
    for (int i = 0; i < month_.size(); ++i) {
        const QDateTime& day = month_[i];
        const bool selected = (start_ && sameDay(day, *start_)) || (end_ && sameDay(day, *end_));
        // Both bounds are strict: taps on the 3rd and 6th put the 4th and 5th in range.
        const bool inRange = start_ && end_ && day > *start_ && day < *end_;
        DayRow row;
        row.number = core::Fa::digits(i + 1);
        row.label = FaDate::full(day);
        row.at = day;
        row.selected = selected;
        row.inRange = inRange;
        out.append(row);
    }
    return out;
}

QString JalaliRangePicker::status() const {
    if (!start_) {
        return QStringLiteral("روز شروع را انتخاب کنید");
    }
    if (!end_) {
        return QStringLiteral("روز پایان را انتخاب کنید");
    }
    return JalaliRangeCopy::range(*start_, *end_);
}

std::optional<JalaliRange> JalaliRangePicker::range() const {
    if (!canConfirm()) {
        return std::nullopt;
    }
    return JalaliRange{*start_, *end_};
}

void JalaliRangePicker::tap(const QDateTime& day) {
    if (!start_ || end_) {
        start_ = day;
        end_.reset();
    } else if (day < *start_) {
        end_ = start_;
        start_ = day;
    } else {
        // An equal day lands here too, so tapping the same day twice gives a one-day range.
        end_ = day;
    }
    publish();
}

void JalaliRangePicker::previousMonth() {
    show(shift(month_.first(), -1));
}

void JalaliRangePicker::nextMonth() {
    show(shift(month_.last(), 1));
}

} // namespace zuvo::feature::wallet
