/*
 * Builds the Persian sentences of the quiz by joining fixed words with numbers formatted by
 * Fa::number. It keeps no state, so the callers choose which text applies and pass in finished
 * counts.
 */
#include "zuvo_feature_learn/src/quiz_copy.h"

#include "zuvo_core/src/fa.h"

namespace zuvo::feature::learn {

using core::Fa;

QString QuizCopy::questionOf(qint64 number, qint64 total) {
    return QStringLiteral("سؤال ") + Fa::number(number) + QStringLiteral(" از ") +
           Fa::number(total);
}

// QuizPaper::confirmText calls this only for a count above zero; zero has no wording of its own
// here.
QString QuizCopy::unanswered(qint64 count) {
    return Fa::number(count) +
           QStringLiteral(" سؤال بی‌پاسخ مانده. ثبت شود؟");
}

QString QuizCopy::minutes(qint64 minutes) {
    return Fa::number(minutes) + QStringLiteral(" دقیقه");
}

QString QuizCopy::questions(qint64 count) {
    return Fa::number(count) + QStringLiteral(" سؤال");
}

// The clock is inserted as it comes, so the caller turns its digits into Persian ones first, as
// QuizPaper::timeText does.
QString QuizCopy::remaining(const QString& clock) {
    return QStringLiteral("زمان باقی‌مانده: ") + clock;
}

QString QuizCopy::answeredOf(qint64 answered, qint64 total) {
    return Fa::number(answered) + QStringLiteral(" از ") + Fa::number(total) +
           QStringLiteral(" پاسخ داده شد");
}

// Takes the attempts still left, not those used: 2 and 3 give "۲ از ۳ تلاش باقی مانده".
QString QuizCopy::attemptsLeft(qint64 left, qint64 maximum) {
    return Fa::number(left) + QStringLiteral(" از ") + Fa::number(maximum) +
           QStringLiteral(" تلاش باقی مانده");
}

QString QuizCopy::passMark(qint64 percent) {
    return QStringLiteral("نمرهٔ قبولی: ") + Fa::number(percent) + QStringLiteral("٪");
}

QString QuizCopy::points(qint64 earned, qint64 total) {
    return Fa::number(earned) + QStringLiteral(" از ") + Fa::number(total) +
           QStringLiteral(" امتیاز");
}

QString QuizCopy::percent(qint64 percent) {
    return Fa::number(percent) + QStringLiteral("٪");
}

} // namespace zuvo::feature::learn
