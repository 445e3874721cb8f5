#pragma once

#include <QString>
#include <QtGlobal>

namespace zuvo::feature::learn {

// The texts of the quiz screens; every number in Persian digits with "٬" between thousands.
struct QuizCopy {
    static QString questionOf(qint64 number, qint64 total);
    static QString unanswered(qint64 count);
    static QString minutes(qint64 minutes);
    static QString questions(qint64 count);
    static QString remaining(const QString& clock);
    static QString answeredOf(qint64 answered, qint64 total);
    static QString attemptsLeft(qint64 left, qint64 maximum);
    static QString passMark(qint64 percent);
    static QString points(qint64 earned, qint64 total);
    static QString percent(qint64 percent);
};

} // namespace zuvo::feature::learn
