/*
 * Maps catalogue and review replies to domain types and sends the matching requests. Lists, course
 * pages and reviews each have a mapper in the unnamed namespace, and `fetched` applies it to the
 * reply. `toSummary` serves both the list and the course page, so a course looks the same in
 * either. Paged replies go through `pageOf`, which takes the mapper for a single row.
 */
#include "zuvo_data/src/catalog/api_catalog_repository.h"
#include "zuvo_data/src/repository_frame.h"

namespace zuvo::data {

namespace {

// The eighteen keys a course card and a course page share.
template <typename R> domain::CourseSummary toSummary(const R& r) {
    // A template because cards and course pages are separate types that share field names; a type
    // lacking one of them does not compile.
    domain::CourseSummary s;
    s.id = r.id;
    s.slug = r.slug;
    s.title = r.title;
    s.price = r.price;
    s.ratingAvg = r.ratingAvg.toDouble();
    s.ratingCount = int(r.ratingCount);
    s.durationMinutes = int(r.durationMinutes);
    s.lessonsCount = int(r.lessonsCount);
    s.isOwned = r.isOwned;
    s.isInCart = r.isInCart;
    s.level = r.level;
    s.tag = r.tag;
    s.compareAtPrice = r.compareAtPrice;
    s.isDiscounted = r.isDiscounted;
    s.studentsCount = int(r.studentsCount);
    s.coverUrl = r.coverUrl;
    return s;
}

domain::CourseLesson toLesson(const api::LessonResource& r) {
    domain::CourseLesson lesson;
    lesson.id = r.id;
    lesson.title = r.title;
    lesson.duration = r.duration;
    lesson.state = domain::LessonState::fromWire(r.state);
    lesson.isAccessible = r.isAccessible;
    lesson.isFreePreview = r.isFreePreview;
    lesson.attachments = r.attachments;
    return lesson;
}

// Serves both the required parts and the kits, which arrive as the same kind of card. Only name
// and price are kept, in the order received.
QList<domain::CoursePartOffer> toOffers(const QList<api::PartCardResource>& cards) {
    QList<domain::CoursePartOffer> offers;
    offers.reserve(cards.size());
    for (const auto& card : cards) {
        offers.append({card.name, card.price});
    }
    return offers;
}

domain::CourseDetail toDetail(const api::CourseDetailResource& r) {
    domain::CourseDetail d;
    // The detail resource has the card's fields at its top level, so it can be passed whole.
    d.summary = toSummary(r);
    d.description = r.description;
    d.instructorName = r.instructor.name;
    d.accessType = r.accessType;
    d.accessDays = narrowed(r.accessDays);
    d.previewLessonId = r.previewLessonId;
    // Chapters and their lessons keep the order of the reply. `position` is copied for the reader
    // and not used to sort.
    for (const auto& c : r.chapters) {
        domain::CourseChapter chapter;
        chapter.title = c.title;
        chapter.position = int(c.position);
        chapter.durationMinutes = int(c.durationMinutes);
        chapter.lessonsCount = int(c.lessonsCount);
        for (const auto& l : c.lessons) {
            chapter.lessons.append(toLesson(l));
        }
        d.chapters.append(chapter);
    }
    // Quizzes form one list for the course and point to their chapter by `chapterId`, unlike
    // lessons, which are nested in theirs.
    for (const auto& q : r.quizzes) {
        domain::CourseQuiz quiz;
        quiz.id = q.id;
        quiz.chapterId = q.chapterId;
        quiz.title = q.title;
        quiz.questionCount = int(q.questionCount);
        quiz.timeLimitMinutes = narrowed(q.timeLimitMinutes);
        quiz.attemptsRemaining = narrowed(q.attemptsRemaining);
        quiz.bestScore = narrowed(q.bestScore);
        quiz.passed = q.passed;
        d.quizzes.append(quiz);
    }
    d.includes = QStringList(r.includes.begin(), r.includes.end());
    d.requiredParts = toOffers(r.requiredParts);
    d.kits = toOffers(r.kits);
    return d;
}

// A review's date is left as parsed; one that does not read is now.
domain::CourseReview toReview(const api::CommentResource& r) {
    domain::CourseReview review;
    review.author = {r.author.name};
    review.body = r.body;
    // A missing rating becomes 0, so a reader must take 0 as no rating and leave it out of any
    // average; a rating of 4 stays 4.
    review.rating = r.rating ? int(*r.rating) : 0;
    review.createdAt = dateOrNow(r.createdAt);
    review.isInstructor = r.isInstructor;
    // Replies are filled by position, so the order of the values has to follow the fields of the
    // domain type.
    for (const auto& reply : r.replies) {
        // The replies of a reply are not carried.
        review.replies.append(
            {{reply.author.name}, reply.body, dateOrNow(reply.createdAt), reply.isInstructor});
    }
    return review;
}

api::CourseSort serviceSort(domain::CourseSort sort) {
    // There is no default label, so a compiler that checks enum switches can point out a new sort
    // order. `popular` leaves the switch and shares the final return, which also catches a value
    // outside the enum.
    switch (sort) {
    case domain::CourseSort::newest:
        return api::CourseSort::newest;
    case domain::CourseSort::cheap:
        return api::CourseSort::cheap;
    case domain::CourseSort::expensive:
        return api::CourseSort::expensive;
    case domain::CourseSort::rating:
        return api::CourseSort::rating;
    case domain::CourseSort::popular:
        break;
    }
    return api::CourseSort::popular;
}

} // namespace

Outcome<domain::CoursePage> ApiCatalogRepository::courses(domain::CourseQuery query) {
    return fetched<domain::CoursePage>(
        [this, query] {
            return courseApi_.call(api::CourseApi::coursesIndex,
                                   api::CourseApi::coursesIndexQuery(
                                       query.category, serviceSort(query.sort), query.page));
        },
        [](const auto& reply) {
            // `toSummary` is a template and its name alone cannot be passed as a function, hence
            // the lambda; `toReview` below needs none.
            return pageOf(reply, [](const auto& row) { return toSummary(row); });
        });
}

Outcome<domain::CourseDetail> ApiCatalogRepository::course(QString slug) {
    return fetched<domain::CourseDetail>(calling(courseApi_, api::CourseApi::coursesShow, slug),
                                         [](const auto& reply) { return toDetail(reply.data); });
}

// Top level only.
Outcome<QList<domain::CourseCategory>> ApiCatalogRepository::categories() {
    return fetched<QList<domain::CourseCategory>>(
        calling(categoryApi_, api::CourseCategoryApi::courseCategoriesIndex),
        [](const auto& reply) {
            // Only slug and title are read from a node, which keeps the result a flat list.
            return mapEach(reply.data, [](const api::CourseCategoryNode& node) {
                return domain::CourseCategory{node.slug, node.title};
            });
        });
}

Outcome<domain::ReviewPage> ApiReviewRepository::reviews(QString slug, int page,
                                                         domain::ReviewSort sort) {
    return fetched<domain::ReviewPage>(
        [this, slug, page, sort] {
            // The review order already holds the value to send, so it needs no translation like
            // the one `serviceSort` does for courses.
            return api_.call(api::ReviewApi::coursesReviewsIndex, slug,
                             api::ReviewApi::coursesReviewsIndexQuery(sort.value(), page));
        },
        [](const auto& reply) { return pageOf(reply, toReview); });
}

Outcome<domain::SubmittedReview> ApiReviewRepository::submit(QString slug,
                                                             domain::ReviewDraft draft) {
    return fetched<domain::SubmittedReview>(
        [this, slug, draft] {
            // The body is built afresh from the captured draft, so moving it into the call leaves
            // the draft intact. The rating goes out as it is, without a range check.
            api::ReviewRequest body;
            body.rating = draft.rating;
            body.body = draft.trimmed();
            return api_.call(api::ReviewApi::coursesReviewsStore, slug, std::move(body));
        },
        [](const auto& reply) {
            // The stored review is mapped like those in the list, so it can be shown beside them.
            // A missing status label becomes an empty string, and callers get no separate sign
            // that it was absent.
            const auto& stored = reply.data;
            return domain::SubmittedReview{toReview(stored),
                                           stored.statusLabel.value_or(QString())};
        });
}

} // namespace zuvo::data
