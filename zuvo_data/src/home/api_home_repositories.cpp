/*
 * Turns the service's replies for the dashboard, banners, search and enrolled courses into domain
 * values. Each repository method hands `fetched` a call to make and a function to apply to its
 * reply. The functions in the unnamed namespace do the mapping and keep no state, so they can be
 * changed one by one. Rows are appended in the reply's order, and an absent optional part leaves
 * the target's default in place.
 */
#include "zuvo_data/src/home/api_home_repositories.h"
#include "zuvo_data/src/repository_frame.h"

#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::data {

namespace {

domain::HomeSummary toHome(const api::MeHome200ResponseData& r) {
    domain::HomeSummary h;
    // Without this part `continueLearning` keeps the value a new `HomeSummary` has.
    if (r.continue_) {
        const auto& c = *r.continue_;
        domain::ContinueLearning card;
        card.courseSlug = c.course.slug;
        card.courseTitle = c.course.title;
        card.courseSubtitle = c.course.subtitle;
        card.progressPct = int(c.progressPct);
        // A course can come without a last lesson; the card is still made, with its lesson fields
        // at their defaults.
        if (c.lastLesson) {
            card.lastLessonId = c.lastLesson->id;
            card.lastLessonTitle = c.lastLesson->title;
        }
        h.continueLearning = card;
    }
    h.dailyGoal = r.dailyGoal;
    h.streak = r.streak;
    if (r.nextWorkshop) {
        const auto& w = *r.nextWorkshop;
        h.upcomingWorkshop =
            domain::UpcomingWorkshop{w.id, w.title, localDateOrEpoch(w.startsAt), w.hasReminder};
    }
    h.stats = r.stats;
    for (const auto& c : r.recommended) {
        // Braced values go to the fields by position, so this order must match the struct's:
        // swapping two of the same type would still compile. The int() casts are there because
        // braces refuse a narrowing conversion.
        h.recommended.append({c.id, c.slug, c.title, c.price, c.compareAtPrice, int(c.lessonsCount),
                              c.tag, c.coverUrl, c.reason.label});
    }
    for (const auto& c : r.enrolled) {
        h.enrolled.append({c.slug, c.title, int(c.progressPct), c.isCompleted});
    }
    for (const auto& c : r.popular) {
        h.popular.append({c.id, c.slug, c.title, c.coverUrl, int(c.studentsCount)});
    }
    h.shop = r.shop;
    for (const auto& b : r.blog) {
        // Only the answer of `isVideoType` is kept, not the type code itself.
        h.blog.append({b.slug, b.title, b.coverUrl, int(b.readingMinutes),
                       domain::BlogPick::isVideoType(b.type)});
    }
    for (const auto& a : r.activity) {
        h.activity.append({a.icon, a.tint, a.title, localDateOrEpoch(a.occurredAt)});
    }
    // "badges" is not carried: the achievements page reads its own.
    return h;
}

// One flat record serves the different kinds of hit. `toResults` passes the kind, since it knows
// which group the row was listed under.
domain::SearchHit toHit(domain::SearchKind kind, const api::SearchHit& r) {
    domain::SearchHit hit;
    hit.kind = kind; // the hit's own "type" is not read
    hit.title = r.title;
    hit.slug = r.slug;
    hit.id = r.id;
    hit.subtitle = r.subtitle;
    hit.excerpt = r.excerpt;
    hit.coverUrl = r.coverUrl;
    hit.price = r.price;
    hit.sku = r.sku;
    hit.inStock = r.inStock;
    // The optional must be unwrapped before the cast; when it is absent the hit keeps its default.
    if (r.readingMinutes) {
        hit.readingMinutes = int(*r.readingMinutes);
    }
    hit.courseSlug = r.courseSlug;
    hit.courseTitle = r.courseTitle;
    hit.number = r.number;
    hit.status = r.status;
    return hit;
}

// An object's members as texts (a text kept, anything else in its printed form); any
// other value gives an empty map.
domain::OrderedMap<QString, QString> pendingOf(const api::Json& pending) {
    domain::OrderedMap<QString, QString> out;
    // `items()` also walks arrays, with the index as key: without this check [5] would come out as
    // "0" with the text "5".
    if (!pending.is_object()) {
        return out;
    }
    for (const auto& [key, value] : pending.items()) {
        // `dump` would put quotes round a text, so texts are taken directly:
        // {"a":"x","b":3,"c":[1,2]} gives x, 3 and [1,2]. The -1 prints on one line, and `replace`
        // substitutes invalid UTF-8, where the default handler would throw.
        const QString text = value.is_string()
                                 ? QString::fromStdString(value.get<std::string>())
                                 : QString::fromStdString(value.dump(
                                       -1, ' ', false, api::Json::error_handler_t::replace));
        out.insert(QString::fromStdString(key), text);
    }
    return out;
}

domain::SearchResults toResults(const api::Search200Response& reply) {
    using Results = domain::SearchResults;
    Results out;
    out.query = reply.meta.query;
    // Rows are looked up by the kind's name, so a kind the reply leaves out gives an empty list,
    // and a group under an unknown name is not carried.
    out.groups = Results::groupsFrom([&reply](domain::SearchKind kind) {
        QList<domain::SearchHit> hits;
        if (const auto* rows = reply.data.find(kind.name())) {
            hits.reserve(rows->size());
            for (const auto& row : *rows) {
                hits.append(toHit(kind, row));
            }
        }
        return hits;
    });
    out.returned = int(reply.meta.returned);
    out.pending = pendingOf(reply.meta.pending);
    return out;
}

// Flattens two levels: title, cover and duration belong to the course, while progress, watched
// minutes and last lesson belong to the enrolment around it.
domain::EnrolledCourses toEnrolled(const api::MeCourses200Response& reply) {
    domain::EnrolledCourses out;
    out.items.reserve(reply.data.size());
    for (const auto& e : reply.data) {
        domain::EnrolledCourse c;
        c.slug = e.course.slug;
        c.title = e.course.title;
        c.subtitle = e.course.subtitle;
        c.coverUrl = e.course.coverUrl;
        c.progressPct = int(e.progressPct);
        c.watchedMinutes = int(e.watchedMinutes);
        c.durationMinutes = int(e.course.durationMinutes);
        c.lastLessonId = e.lastLessonId;
        c.lastLessonTitle = e.lastLessonTitle;
        out.items.append(c);
    }
    // Taken from the reply's meta, not counted from the items, which are those of one filter only.
    out.counts = reply.meta.counts;
    return out;
}

} // namespace

// Only `data` is needed here, so the lambda unwraps it; `toResults` and `toEnrolled` take the
// whole reply because they also read its meta.
Outcome<domain::HomeSummary> ApiHomeRepository::home() {
    return fetched<domain::HomeSummary>(calling(api_, api::HomeApi::meHome),
                                        [](const auto& reply) { return toHome(reply.data); });
}

// Taken as listed, whatever their placement.
Outcome<QList<domain::CampaignBanner>> ApiBannerRepository::banners(QString placement) {
    return fetched<QList<domain::CampaignBanner>>(
        calling(api_, api::BannerApi::bannersIndex, api::BannerApi::bannersIndexQuery(placement)),
        replyData);
}

Outcome<domain::SearchResults> ApiSearchRepository::search(QString text) {
    return fetched<domain::SearchResults>(
        calling(api_, api::SearchApi::search, api::SearchApi::searchQuery(text)), toResults);
}

// The closure holds its own copy of the filter and works out the query text when it runs. It also
// holds `this`, so the repository must still exist then.
Outcome<domain::EnrolledCourses> ApiMyCoursesRepository::enrolled(domain::MyCoursesFilter filter) {
    return fetched<domain::EnrolledCourses>(
        [this, filter] {
            return api_.call(api::MyCoursesApi::meCourses,
                             api::MyCoursesApi::meCoursesQuery(filter.name()));
        },
        toEnrolled);
}

} // namespace zuvo::data
