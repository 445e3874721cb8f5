#include "zuvo_feature_catalog/src/course_detail_page.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"

namespace zuvo::feature::catalog {

using core::Fa;
using domain::CourseCtaKind;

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
    return name && !name->trimmed().isEmpty() ? *name : QStringLiteral("کاربر زوو");
}

QVariantMap examTile(const domain::CourseQuiz& quiz) {
    QStringList meta{Fa::number(quiz.questionCount) + QStringLiteral(" سؤال")};
    if (quiz.timeLimitMinutes) {
        meta.append(Fa::number(*quiz.timeLimitMinutes) + QStringLiteral(" دقیقه"));
    }
    if (quiz.bestScore) {
        meta.append(QStringLiteral("بهترین نمره: ") + Fa::number(*quiz.bestScore) +
                    QStringLiteral("٪"));
    }
    if (quiz.attemptsRemaining && *quiz.attemptsRemaining <= 0) {
        meta.append(QStringLiteral("تلاشی باقی نمانده"));
    }
    const QString status = quiz.passed       ? QStringLiteral("success")
                           : !quiz.bestScore ? QStringLiteral("neutral")
                                             : QStringLiteral("danger");
    return {{"id", quiz.id},
            {"title", quiz.title},
            {"icon", quiz.chapterId ? QStringLiteral("quiz") : QStringLiteral("emoji_events")},
            {"status", status},
            {"statusLabel", quiz.passed       ? QStringLiteral("قبول")
                            : !quiz.bestScore ? QStringLiteral("داده نشده")
                                              : QStringLiteral("قبول نشده")},
            {"meta", meta.join(QStringLiteral(" · "))}};
}

} // namespace

CourseDetailPage::CourseDetailPage(std::shared_ptr<CourseDetailController> controller,
                                   bool signedIn, domain::EnumLabels labels, QObject* parent)
    : QObject(parent), controller_(std::move(controller)), signedIn_(signedIn),
      labels_(std::move(labels)) {
    connect(controller_.get(), &CourseDetailController::stateChanged, this,
            &CourseDetailPage::changed);
}

void CourseDetailPage::setReviews(std::shared_ptr<CourseReviewsController> reviews) {
    if (reviews_) {
        disconnect(reviews_.get(), nullptr, this, nullptr);
    }
    reviews_ = std::move(reviews);
    if (reviews_) {
        connect(reviews_.get(), &CourseReviewsController::stateChanged, this,
                &CourseDetailPage::changed);
    }
    emit changed();
}

bool CourseDetailPage::loading() const {
    return !controller_->state().detail && !controller_->state().failure;
}

ui::ZuvoFailure CourseDetailPage::failure() const {
    return controller_->state().detail ? ui::ZuvoFailure()
                                       : ui::ZuvoFailure(controller_->state().failure);
}

CourseAction CourseDetailPage::action() const {
    const auto& s = controller_->state();
    if (!s.detail) {
        return CourseAction::of(false, false, false, signedIn_);
    }
    const auto& c = s.detail->summary;
    return CourseAction::of(c.isDiscounted, s.isInCart(), c.isOwned, signedIn_);
}

QString CourseDetailPage::notice() const {
    return controller_->state().notice.value_or(QString());
}

QString CourseDetailPage::failureText() const {
    const auto& failure = controller_->state().actionFailure;
    return failure ? failure->message() : QString();
}

QVariantMap CourseDetailPage::course() const {
    const auto& s = controller_->state();
    if (!s.detail) {
        return {};
    }
    const auto& d = *s.detail;
    const auto& c = d.summary;
    QStringList meta{Fa::counted(c.lessonsCount, QStringLiteral("درس")), c.durationLabel(),
                     CourseDetailDesktopCopy::students(c.studentsCount)};
    if (auto level = labels_.level(c.level)) {
        meta.append(QStringLiteral("سطح ") + *level);
    }
    const int reviewCount = s.reviews ? s.reviews->total : c.ratingCount;

    QVariantList chapters;
    for (const auto& chapter : d.chapters) {
        QVariantList lessons;
        for (const auto& l : chapter.lessons) {
            const bool done = l.state == domain::LessonState::done;
            lessons.append(QVariantMap{{"id", l.id},
                                       {"title", l.title},
                                       {"duration", l.duration},
                                       {"icon", done             ? QStringLiteral("check_circle")
                                                : l.isAccessible ? QStringLiteral("play_circle")
                                                                 : QStringLiteral("lock")},
                                       {"done", done},
                                       {"accessible", l.isAccessible}});
        }
        chapters.append(QVariantMap{
            {"title", chapter.title},
            {"countLine", Fa::counted(chapter.lessonsCount, QStringLiteral("درس")) +
                              QStringLiteral("  ·  ") +
                              Fa::counted(chapter.durationMinutes, QStringLiteral("دقیقه"))},
            {"lessons", lessons}});
    }
    QVariantList exams;
    for (const auto& quiz : d.quizzes) {
        exams.append(examTile(quiz));
    }
    QVariantList parts;
    for (const auto& part : d.suggestedParts()) {
        parts.append(QVariantMap{{"name", part.name},
                                 {"price", Fa::toman(part.price, {.shortUnit = true})}});
    }
    QString access;
    if (d.accessType == QLatin1String("lifetime")) {
        access = QStringLiteral("دسترسی مادام‌العمر");
    } else if (d.accessDays) {
        access = CourseDetailDesktopCopy::accessDays(*d.accessDays);
    }
    const auto act = action();
    const auto preview = d.previewLesson();
    const QString instructor = d.instructorName.value_or(QString()).trimmed();
    return {
        {"title", c.title},
        {"coverUrl", c.coverUrl.value_or(QString()).trimmed()},
        {"ratingLabel", c.ratingLabel().value_or(QString())},
        {"ratingCount", QStringLiteral("(") + Fa::number(c.ratingCount) + QStringLiteral(")")},
        {"metaRest", meta.join(QStringLiteral("  •  "))},
        {"previewLessonId", preview ? preview->id : qint64(-1)},
        {"tabs",
         QStringList{QStringLiteral("سرفصل‌ها"), QStringLiteral("معرفی"),
                     QStringLiteral("نظرات (") + Fa::number(reviewCount) + QStringLiteral(")")}},
        {"chapters", chapters},
        {"exams", exams},
        {"parts", parts},
        {"offersBundle", !d.requiredParts.isEmpty()},
        {"showPrice", act.kind != CourseCtaKind::resume},
        {"struck", act.discounted && c.compareAtPrice.has_value()},
        {"fullPrice",
         c.compareAtPrice ? Fa::toman(*c.compareAtPrice, {.shortUnit = true}) : QString()},
        {"price", Fa::number(c.price)},
        {"access", access},
        {"actionKind", int(CourseCtaKind::Value(act.kind))},
        {"actionLabel", act.label},
        {"offersAdd", act.kind == CourseCtaKind::buy},
        {"includes", d.includes},
        {"description", d.description},
        {"instructor", instructor},
        {"instructorInitial", instructor.isEmpty() ? QString() : instructor.left(1)},
    };
}

QVariantMap CourseDetailPage::reviews() const {
    const auto& s = controller_->state();
    const CourseReviewsState* list = reviews_ ? &reviews_->state() : nullptr;
    QList<domain::CourseReview> shown;
    if (list) {
        shown = list->reviews;
    } else if (s.reviews) {
        shown = s.reviews->items;
    }
    const int count = list && list->meta ? list->meta->total
                      : s.reviews        ? s.reviews->total
                                         : int(shown.size());
    QVariantList entries;
    for (const auto& r : shown) {
        QVariantList replies;
        for (const auto& reply : r.replies) {
            replies.append(QVariantMap{{"author", authorName(reply.author.name)},
                                       {"body", reply.body},
                                       {"date", core::FaDate::relative(reply.createdAt)},
                                       {"instructor", reply.isInstructor}});
        }
        entries.append(QVariantMap{{"author", authorName(r.author.name)},
                                   {"body", r.body},
                                   {"date", r.dateLabel()},
                                   {"instructor", r.isInstructor},
                                   {"rating", r.rating},
                                   {"replies", replies}});
    }
    QVariantMap posted;
    if (s.myReview) {
        posted = {{"rating", s.myReview->review.rating},
                  {"status", s.myReview->statusLabel},
                  {"body", s.myReview->review.body}};
    }
    return {
        {"heading",
         QStringLiteral("دیدگاه‌ها (") + Fa::number(count) + QStringLiteral(")")},
        {"hasList", list != nullptr},
        {"sort", list ? list->sortIndex() : 0},
        {"entries", entries},
        {"hasMore", list && !list->failure && list->hasMore()},
        {"loadingMore", list && list->isLoadingMore},
        {"failure", QVariant::fromValue(ui::ZuvoFailure(list ? list->failure : nullptr))},
        {"posted", posted},
        {"canWrite", signedIn_},
    };
}

} // namespace zuvo::feature::catalog
