/*
 * Turns the course state, and the paged review list when there is one, into the ready-made texts
 * and flags that the screen shows. The functions keep nothing between calls, so the same input can
 * be converted again after each state change. Chapter cards and review posts leave here with null
 * nested lists; the caller attaches models filled from lessonLines and replyPosts. Missing
 * optional data becomes a default, a placeholder or a left-out part of the line.
 */
#include "zuvo_feature_catalog/src/course_detail_rows.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"
#include "zuvo_feature_catalog/src/course_detail_controller.h"
#include "zuvo_feature_catalog/src/course_reviews_controller.h"

namespace zuvo::feature::catalog {

using core::Fa;
using domain::CourseCtaKind;

// Undoes key() for all three tabs. The match is case-sensitive, so "Reviews" gives chapters.
CourseDetailTab::Value CourseDetailTab::of(const QString& key) {
    if (key == QLatin1String("about")) {
        return about;
    }
    if (key == QLatin1String("reviews")) {
        return reviews;
    }
    return chapters;
}

QString CourseDetailTab::key(Value tab) {
    switch (tab) {
    case about:
        return QStringLiteral("about");
    case reviews:
        return QStringLiteral("reviews");
    case chapters:
        break;
    }
    return QStringLiteral("chapters");
}

QString CourseDetailDesktopCopy::accessDays(int days) {
    return QStringLiteral("دسترسی ") + Fa::number(days) + QStringLiteral(" روزه");
}

QString CourseDetailDesktopCopy::students(int count) {
    return Fa::counted(count, QStringLiteral("هنرجو"));
}

namespace {

QString authorName(const std::optional<QString>& name) {
    // Trimming serves only the test; a name that is not blank is returned with its spaces.
    return name && !name->trimmed().isEmpty() ? *name : QStringLiteral("کاربر زوو");
}

// Rows and reply lists are found again by this key. Milliseconds are kept so that two posts by one
// author within the same second still differ.
QString postKey(const QString& author, const QDateTime& at) {
    return author + QLatin1Char('|') + at.toString(Qt::ISODateWithMs);
}

} // namespace

CourseFace courseFace(const CourseDetailState& s, const domain::EnumLabels& labels,
                      const CourseAction& act) {
    CourseFace face;
    // The default face has ready false and previewLessonId -1.
    if (!s.detail) {
        return face;
    }
    const auto& d = *s.detail;
    const auto& c = d.summary;
    QStringList meta{Fa::counted(c.lessonsCount, QStringLiteral("درس")), c.durationLabel(),
                     CourseDetailDesktopCopy::students(c.studentsCount)};
    // Until the label table knows the level, the line simply has three parts instead of four.
    if (auto level = labels.level(c.level)) {
        meta.append(QStringLiteral("سطح ") + *level);
    }
    // The tab counts reviews, while the hero's ratingCount counts ratings. With 12 reviews and 40
    // ratings the tab says 12 and the hero 40; before the reviews are there the tab borrows the
    // 40.
    const int reviewCount = s.reviews ? s.reviews->total : c.ratingCount;
    const auto preview = d.previewLesson();
    const QString instructor = d.instructorName.value_or(QString()).trimmed();

    face.ready = true;
    face.title = c.title;
    face.coverUrl = c.coverUrl.value_or(QString()).trimmed();
    face.ratingLabel = c.ratingLabel().value_or(QString());
    face.ratingCount = QStringLiteral("(") + Fa::number(c.ratingCount) + QStringLiteral(")");
    face.metaRest = meta.join(QStringLiteral("  •  "));
    face.previewLessonId = preview ? double(preview->id) : -1;
    face.reviewsTab = QStringLiteral("نظرات (") + Fa::number(reviewCount) + QStringLiteral(")");
    face.offersBundle = !d.requiredParts.isEmpty();
    face.showPrice = act.kind != CourseCtaKind::resume;
    // fullPrice is filled whenever a compare price exists, so this flag, not an empty text, tells
    // whether it belongs to a discount.
    face.struck = act.discounted && c.compareAtPrice.has_value();
    face.fullPrice =
        c.compareAtPrice ? Fa::toman(*c.compareAtPrice, {.shortUnit = true}) : QString();
    face.price = Fa::number(c.price);
    // Lifetime wins even if a number of days is also set; with neither, the text stays empty.
    if (d.accessType == QLatin1String("lifetime")) {
        face.access = QStringLiteral("دسترسی مادام‌العمر");
    } else if (d.accessDays) {
        face.access = CourseDetailDesktopCopy::accessDays(*d.accessDays);
    }
    face.actionKind = int(CourseCtaKind::Value(act.kind));
    face.actionLabel = act.label;
    face.offersAdd = act.kind == CourseCtaKind::buy;
    face.description = d.description;
    face.instructor = instructor;
    // The name was trimmed above, so the initial is not a leading space.
    face.instructorInitial = instructor.isEmpty() ? QString() : instructor.left(1);
    return face;
}

QList<domain::CourseReview> shownReviews(const CourseDetailState& s,
                                         const CourseReviewsState* list) {
    // An open list wins even while it is empty, so the course's first reviews do not show through
    // under another sort order.
    if (list) {
        return list->reviews;
    }
    return s.reviews ? s.reviews->items : QList<domain::CourseReview>{};
}

CourseReviewsFace reviewsFace(const CourseDetailState& s, const CourseReviewsState* list,
                              bool signedIn) {
    // Takes the best total at hand: the list's, then the course's, then the number of rows. If the
    // list has just opened without meta and the course total is 25, the heading stays at 25
    // instead of dropping to 0.
    const int count = list && list->meta ? list->meta->total
                      : s.reviews        ? s.reviews->total
                                         : int(shownReviews(s, list).size());
    CourseReviewsFace face;
    face.heading =
        QStringLiteral("دیدگاه‌ها (") + Fa::number(count) + QStringLiteral(")");
    face.hasList = list != nullptr;
    face.sort = list ? list->sortIndex() : 0;
    // After a failure no further page is offered, whatever the list says about having more.
    face.hasMore = list && !list->failure && list->hasMore();
    face.loadingMore = list && list->isLoadingMore;
    face.failure = ui::ZuvoFailure(list ? list->failure : nullptr);
    if (s.myReview) {
        face.posted = true;
        face.postedRating = s.myReview->review.rating;
        face.postedStatus = s.myReview->statusLabel;
        face.postedBody = s.myReview->review.body;
    }
    // Depends on the session alone; an already posted review does not turn it off.
    face.canWrite = signedIn;
    return face;
}

CourseChapterCard chapterCard(const domain::CourseChapter& chapter) {
    CourseChapterCard card;
    card.position = chapter.position;
    card.title = chapter.title;
    // Both figures are the chapter's own fields, not sums over its lessons, so they hold even when
    // the lesson list is shorter.
    card.countLine = Fa::counted(chapter.lessonsCount, QStringLiteral("درس")) +
                     QStringLiteral("  ·  ") +
                     Fa::counted(chapter.durationMinutes, QStringLiteral("دقیقه"));
    return card;
}

QList<CourseLessonLine> lessonLines(const domain::CourseChapter& chapter) {
    QList<CourseLessonLine> lines;
    for (const auto& l : chapter.lessons) {
        // Done is tested before access: a finished lesson that is no longer accessible shows
        // check_circle, yet its accessible flag stays false.
        const bool done = l.state == domain::LessonState::done;
        const QString icon = done             ? QStringLiteral("check_circle")
                             : l.isAccessible ? QStringLiteral("play_circle")
                                              : QStringLiteral("lock");
        lines.append({double(l.id), l.title, core::PersianDigits::fa(l.duration), icon, done,
                      l.isAccessible});
    }
    return lines;
}

// Builds the meta line from what is known. Ten questions, a limit of 15 minutes and a best score
// of 60 give three parts; without limit and score only the question count remains.
CourseExamTile examTile(const domain::CourseQuiz& quiz) {
    QStringList meta{Fa::number(quiz.questionCount) + QStringLiteral(" سؤال")};
    if (quiz.timeLimitMinutes) {
        meta.append(Fa::number(*quiz.timeLimitMinutes) + QStringLiteral(" دقیقه"));
    }
    if (quiz.bestScore) {
        meta.append(QStringLiteral("بهترین نمره: ") + Fa::number(*quiz.bestScore) +
                    QStringLiteral("٪"));
    }
    // An unknown number of attempts adds nothing; only a known zero or less says that none are
    // left.
    if (quiz.attemptsRemaining && *quiz.attemptsRemaining <= 0) {
        meta.append(QStringLiteral("تلاشی باقی نمانده"));
    }
    // A pass wins, then a missing score means not taken, and a score without a pass means failed:
    // 40 and not passed gives "danger". The label below repeats the same choice, so both must
    // change together.
    const QString status = quiz.passed       ? QStringLiteral("success")
                           : !quiz.bestScore ? QStringLiteral("neutral")
                                             : QStringLiteral("danger");
    // The values follow the field order of CourseExamTile. Most are strings, so two swapped ones
    // would still compile.
    return {double(quiz.id),
            quiz.title,
            quiz.chapterId ? QStringLiteral("quiz") : QStringLiteral("emoji_events"),
            status,
            quiz.passed       ? QStringLiteral("قبول")
            : !quiz.bestScore ? QStringLiteral("داده نشده")
                              : QStringLiteral("قبول نشده"),
            meta.join(QStringLiteral(" · "))};
}

QList<CoursePartLine> partLines(const domain::CourseDetail& detail) {
    QList<CoursePartLine> lines;
    // These are the suggested parts, whereas offersBundle looks at requiredParts. The name is the
    // row key, so it has to tell the parts apart.
    for (const auto& part : detail.suggestedParts()) {
        lines.append({part.name, Fa::toman(part.price, {.shortUnit = true})});
    }
    return lines;
}

QList<CourseIncludedLine> includedLines(const domain::CourseDetail& detail) {
    QList<CourseIncludedLine> lines;
    for (const auto& text : detail.includes) {
        lines.append({text});
    }
    return lines;
}

CourseReviewPost reviewPost(const domain::CourseReview& review) {
    CourseReviewPost post;
    post.author = authorName(review.author.name);
    // Built from the shown author, placeholder included, so nameless posts differ by time alone.
    post.key = postKey(post.author, review.createdAt);
    post.body = review.body;
    post.date = review.dateLabel();
    post.instructor = review.isInstructor;
    post.rating = review.rating;
    return post;
}

QList<CourseReviewPost> replyPosts(const domain::CourseReview& review) {
    QList<CourseReviewPost> posts;
    // Goes one level deep: a reply's rating stays 0 and its nested list null. Its date is always
    // relative, while a review supplies its own label.
    for (const auto& reply : review.replies) {
        CourseReviewPost post;
        post.author = authorName(reply.author.name);
        post.key = postKey(post.author, reply.createdAt);
        post.body = reply.body;
        post.date = core::FaDate::relative(reply.createdAt);
        post.instructor = reply.isInstructor;
        posts.append(post);
    }
    return posts;
}

} // namespace zuvo::feature::catalog
