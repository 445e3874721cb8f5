#pragma once

#include <QHash>
#include <QString>
#include <compare>

namespace zuvo::feature::learn {

// The key of a lesson player: a course slug and a lesson id.
struct LessonRef {
    QString course{};
    qint64 lessonId = 0;

    friend bool operator==(const LessonRef&, const LessonRef&) = default;
    friend std::strong_ordering operator<=>(const LessonRef& a, const LessonRef& b) {
        if (auto c = QString::compare(a.course, b.course); c != 0) {
            return c < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
        }
        return a.lessonId <=> b.lessonId;
    }

    // "LessonRef(intro/12)"
    QString toString() const;
};

inline size_t qHash(const LessonRef& ref, size_t seed = 0) noexcept {
    return qHashMulti(seed, ref.course, ref.lessonId);
}

} // namespace zuvo::feature::learn
