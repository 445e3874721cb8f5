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

CourseExamTile examTile(const domain::CourseQuiz& quiz) {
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
    return {double(quiz.id),
            quiz.title,
            quiz.chapterId ? QStringLiteral("quiz") : QStringLiteral("emoji_events"),
            status,
            quiz.passed       ? QStringLiteral("قبول")
            : !quiz.bestScore ? QStringLiteral("داده نشده")
                              : QStringLiteral("قبول نشده"),
            meta.join(QStringLiteral(" · "))};
}

} // namespace

CourseDetailPage::CourseDetailPage(std::shared_ptr<CourseDetailController> controller,
                                   bool signedIn, domain::EnumLabels labels, QObject* parent)
    : QObject(parent), controller_(std::move(controller)), signedIn_(signedIn),
      labels_(std::move(labels)),
      chapters_([](const CourseChapterCard& c) { return QString::number(c.position); }, this),
      exams_([](const CourseExamTile& e) { return QString::number(qint64(e.quizId)); }, this),
      parts_([](const CoursePartLine& p) { return p.name; }, this),
      reviewEntries_([](const CourseReviewPost& r) { return r.key; }, this) {
    showLists();
    connect(controller_.get(), &CourseDetailController::stateChanged, this, [this] {
        showLists();
        emit changed();
    });
}

void CourseDetailPage::setSignedIn(bool signedIn) {
    if (signedIn != signedIn_) {
        signedIn_ = signedIn;
        emit changed();
    }
}

void CourseDetailPage::setLabels(domain::EnumLabels labels) {
    labels_ = std::move(labels);
    emit changed();
}

void CourseDetailPage::setReviews(std::shared_ptr<CourseReviewsController> reviews) {
    if (reviews_) {
        disconnect(reviews_.get(), nullptr, this, nullptr);
    }
    reviews_ = std::move(reviews);
    if (reviews_) {
        connect(reviews_.get(), &CourseReviewsController::stateChanged, this, [this] {
            showLists();
            emit changed();
        });
    }
    showLists();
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
    const int count = list && list->meta ? list->meta->total
                      : s.reviews        ? s.reviews->total
                                         : int(shownReviews().size());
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
        {"hasMore", list && !list->failure && list->hasMore()},
        {"loadingMore", list && list->isLoadingMore},
        {"failure", QVariant::fromValue(ui::ZuvoFailure(list ? list->failure : nullptr))},
        {"posted", posted},
        {"canWrite", signedIn_},
    };
}

QList<domain::CourseReview> CourseDetailPage::shownReviews() const {
    if (reviews_) {
        return reviews_->state().reviews;
    }
    const auto& s = controller_->state();
    return s.reviews ? s.reviews->items : QList<domain::CourseReview>{};
}

void CourseDetailPage::showLists() {
    QList<CourseChapterCard> chapters;
    QList<CourseExamTile> exams;
    QList<CoursePartLine> parts;
    if (const auto& d = controller_->state().detail) {
        for (const auto& chapter : d->chapters) {
            QVariantList lessons;
            for (const auto& l : chapter.lessons) {
                const bool done = l.state == domain::LessonState::done;
                const QString icon = done             ? QStringLiteral("check_circle")
                                     : l.isAccessible ? QStringLiteral("play_circle")
                                                      : QStringLiteral("lock");
                lessons.append(QVariant::fromValue(
                    CourseLessonLine{double(l.id), l.title, core::PersianDigits::fa(l.duration),
                                     icon, done, l.isAccessible}));
            }
            chapters.append({chapter.position, chapter.title,
                             Fa::counted(chapter.lessonsCount, QStringLiteral("درس")) +
                                 QStringLiteral("  ·  ") +
                                 Fa::counted(chapter.durationMinutes, QStringLiteral("دقیقه")),
                             lessons});
        }
        for (const auto& quiz : d->quizzes) {
            exams.append(examTile(quiz));
        }
        for (const auto& part : d->suggestedParts()) {
            parts.append({part.name, Fa::toman(part.price, {.shortUnit = true})});
        }
    }
    QList<CourseReviewPost> entries;
    for (const auto& r : shownReviews()) {
        QVariantList replies;
        for (const auto& reply : r.replies) {
            CourseReviewPost post;
            post.author = authorName(reply.author.name);
            post.body = reply.body;
            post.date = core::FaDate::relative(reply.createdAt);
            post.instructor = reply.isInstructor;
            replies.append(QVariant::fromValue(post));
        }
        const QString author = authorName(r.author.name);
        entries.append({author + QLatin1Char('|') + r.createdAt.toString(Qt::ISODateWithMs), author,
                        r.body, r.dateLabel(), r.isInstructor, r.rating, replies});
    }
    chapters_.set(chapters);
    exams_.set(exams);
    parts_.set(parts);
    reviewEntries_.set(entries);
}

} // namespace zuvo::feature::catalog
