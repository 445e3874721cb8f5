/*
 * Drives the search controller, the overlay model and their title and route helpers against
 * scripted repository answers. A fixture test builds a fresh container with the repository,
 * recents store, router and labels replaced, types a term, pumps the event loop until the
 * debounced answer lands, and reads the state, the asked terms, the routes and the telemetry. An
 * answer must be queued before its request goes out, because an empty script answers with a
 * failure. Controller and overlay live in one container, so a term typed on the controller changes
 * the overlay's rows.
 */
#include "overlay_fakes.h"

#include "zuvo_core/src/telemetry.h"
#include "zuvo_data/src/prefs/app_preferences.h"
#include "zuvo_desktop/src/providers/account_providers.h"
#include "zuvo_desktop/src/shell/desktop_overlays.h"
#include "zuvo_desktop/src/shell/search/desktop_search.h"
#include "zuvo_desktop/src/shell/search/search_overlay.h"
#include "zuvo_desktop/src/shell/search/search_rows.h"
#include "zuvo_feature_catalog/src/catalog_providers.h"
#include "zuvo_testing/src/in_memory_preferences.h"
#include "zuvo_testing/support/test_kit.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace {

using zuvo::testing::u8;

using namespace zuvo::desktop;
using namespace zuvo::testing;
using zuvo::core::Err;
using zuvo::core::Ok;
using zuvo::domain::SearchGroup;
using zuvo::domain::SearchHit;
using zuvo::domain::SearchKind;
using zuvo::domain::SearchResults;

// Notes the text exactly as the controller hands it over, which is how a test sees trimming and
// repeated requests.
class FakeSearch final : public zuvo::data::SearchRepository {
public:
    Script<SearchResults> answers;
    QStringList asked;
    zuvo::data::Outcome<SearchResults> search(QString text) override {
        asked.append(text);
        return answers.next();
    }
};

SearchHit hit(SearchKind kind, const char* title) {
    SearchHit h;
    h.kind = kind;
    h.title = u8(title);
    return h;
}
// An empty slug leaves the field unset, which gives a course that has no route and cannot be
// opened.
SearchHit course(const char* slug) {
    SearchHit h = hit(SearchKind::courses, "course");
    if (*slug) {
        h.slug = QString(slug);
    }
    return h;
}

// The total goes into `returned` without being checked against the groups, so a test can make the
// two differ.
SearchResults results(const char* query, QList<SearchGroup> groups, int total) {
    SearchResults r;
    r.query = query;
    r.groups = std::move(groups);
    r.returned = total;
    return r;
}

class Search : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorder is attached before the hub is installed, so no event can reach the hub
        // while it has no sink.
        hub->setSink(telemetry);
        zuvo::core::Telemetry::install(hub);
        container =
            std::make_unique<zuvo::state::ProviderContainer>(std::vector<zuvo::state::Override>{
                searchRepositoryProvider.overrideWithValue(repo),
                recentSearchStoreProvider.overrideWithValue(prefs),
                routerProvider.overrideWithValue(router),
                zuvo::feature::catalog::enumLabelsProvider.overrideWith(
                    zuvo::state::FutureProvider<zuvo::domain::EnumLabels>::factoryOf(
                        [](zuvo::state::Ref&) -> QCoro::Task<zuvo::domain::EnumLabels> {
                            // Empty labels make headings fall back to the built-in texts, which
                            // the overlay test expects for courses.
                            co_return zuvo::domain::EnumLabels{};
                        }))});
    }
    // The hub is installed through a static call and would otherwise stay in place after this
    // fixture is gone.
    void TearDown() override { zuvo::core::Telemetry::install(nullptr); }
    // Reads the provider afresh on each use, so after an invalidation the tests reach the new
    // controller and not the one they began with.
    std::shared_ptr<DesktopSearchController> search() {
        return container->read(desktopSearchProvider);
    }
    const DesktopSearchState& state() { return search()->state(); }
    // Types `text` and lets the debounced search answer `r`.
    void searched(const char* text, SearchResults r) {
        repo->answers.push(Ok{std::move(r)});
        // Read before typing, so the wait below can tell a new request from earlier ones. The
        // loading flag alone is not enough: going back to the last query also leaves it false,
        // with no request made. An assertion that fails here ends only this helper, not the test
        // that called it.
        const int before = repo->answers.calls;
        search()->type(text);
        ASSERT_TRUE(spinUntil([&] { return repo->answers.calls > before && !state().isLoading; }));
    }

    std::shared_ptr<FakeSearch> repo = std::make_shared<FakeSearch>();
    // The real preferences class over in-memory storage, so the recents pass through the same code
    // as in the application.
    std::shared_ptr<zuvo::data::AppPreferences> prefs =
        std::make_shared<zuvo::data::AppPreferences>(
            std::make_shared<zuvo::testing::InMemoryPreferences>());
    std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
    std::shared_ptr<zuvo::core::TelemetryHub> hub = std::make_shared<zuvo::core::TelemetryHub>();
    std::shared_ptr<TelemetryRecorder> telemetry = std::make_shared<TelemetryRecorder>();
    std::unique_ptr<zuvo::state::ProviderContainer> container;
};

TEST_F(Search, SearchesTheTrimmedTermAfterTheDebounceAndRecordsIt) {
    // The total of 3 differs from the single hit on purpose: `result_count` below must come from
    // `returned`, not from counting hits.
    repo->answers.push(Ok{results("ab", {{SearchKind::parts, {hit(SearchKind::parts, "x")}}}, 3)});
    search()->type("  ab ");
    // Loading shows at once, before any request, and the state keeps the term with its spaces.
    // Only the request and the telemetry get the trimmed "ab".
    EXPECT_TRUE(state().isLoading);
    EXPECT_EQ(state().term, "  ab ");
    // The debounce has to outlast this wait: 150 ms after typing, the repository has not been
    // called.
    spinFor(150);
    EXPECT_EQ(repo->answers.calls, 0);
    ASSERT_TRUE(spinUntil([&] { return !state().isLoading; }));
    EXPECT_EQ(repo->asked, QStringList({"ab"}));
    EXPECT_EQ(state().hits().size(), 1);

    ASSERT_EQ(telemetry->names(), QStringList({"search.performed"}));
    const auto& props = telemetry->events[0].props;
    EXPECT_EQ(props["query"], "ab");
    EXPECT_EQ(props["types"],
              nlohmann::ordered_json({"courses", "parts", "posts", "lessons", "tickets"}));
    EXPECT_EQ(props["result_count"], 3);
    EXPECT_TRUE(props["duration_ms"].is_number_integer());
    // Fixes the property set at query, types, result_count and duration_ms, so adding one means
    // changing this test.
    EXPECT_EQ(props.size(), 4u);
}

TEST_F(Search, ReturningToTheLastQueryKeepsItsResultsWithoutARequest) {
    searched("ab", results("ab", {{SearchKind::courses, {course("c")}}}, 1));
    // "abc" is typed and taken back within the debounce, so its search is dropped and the results
    // of "ab" are still the current ones.
    search()->type("abc");
    search()->type("ab");
    EXPECT_FALSE(state().isLoading);
    // Long enough for the dropped "abc" search to have fired if it were still scheduled; the count
    // stays at 1.
    spinFor(350);
    EXPECT_EQ(repo->answers.calls, 1);
    EXPECT_EQ(state().results.query, "ab");

    // After a failure the last query is forgotten: the same text searches again.
    repo->answers.push(Err{zuvo::core::sharedUnknownFailure()});
    // The failure empties the groups but leaves the typed term, so the field still reads "abc"
    // while the error shows.
    search()->type("abc");
    ASSERT_TRUE(spinUntil([&] { return state().failure != nullptr; }));
    EXPECT_TRUE(state().results.groups.isEmpty());
    EXPECT_EQ(state().term, "abc");
    searched("ab", results("ab", {}, 0));
    EXPECT_EQ(repo->asked, QStringList({"ab", "abc", "ab"}));
}

TEST_F(Search, AShortTermShowsTheRecentsAndDropsALateAnswer) {
    searched("ab", results("ab", {{SearchKind::courses, {course("c")}}}, 1));
    // The held answer carries a course, so the groups would stop being empty if it were applied
    // after the term became too short.
    const auto held =
        repo->answers.push(Ok{results("abd", {{SearchKind::courses, {course("d")}}}, 1)}, true);
    search()->type("abd");
    ASSERT_TRUE(spinUntil([&] { return repo->answers.calls == 2; }));
    // One letter is too short to search. The recents appear, loading ends and the "ab" results go,
    // without waiting for the "abd" request that is still open.
    search()->type("a");
    EXPECT_TRUE(state().showsRecents());
    EXPECT_FALSE(state().isLoading);
    EXPECT_TRUE(state().results.groups.isEmpty());
    held->open();
    EXPECT_TRUE(state().results.groups.isEmpty());
    // The last query is forgotten too: "ab" searches again.
    repo->answers.push(Ok{results("ab", {}, 0)});
    // The third request, after "ab" and "abd". Had "ab" still counted as the last query, the count
    // would stay at 2.
    search()->type("ab");
    EXPECT_TRUE(spinUntil([&] { return repo->answers.calls == 3; }));
}

// No hits count as a zero result only while `pending` is empty. A pending section means the term
// may belong to something not built yet, so the second search records no `search.zero_results` and
// gets a different empty title.
TEST_F(Search, NothingFoundRecordsZeroResultsUnlessSectionsArePending) {
    searched("zz", results("zz", {}, 0));
    EXPECT_EQ(telemetry->names(), QStringList({"search.performed", "search.zero_results"}));
    EXPECT_TRUE(state().isZeroResult());
    EXPECT_EQ(searchEmptyTitle(state()), u8("چیزی برای «zz» پیدا نشد"));

    // Cleared so that the names compared below come from the second search alone.
    telemetry->events.clear();
    SearchResults pending = results(u8("کارگاه").toUtf8().constData(), {}, 0);
    pending.pending.insert("workshops", u8("به‌زودی"));
    // The UTF-8 buffer is a temporary that lives until this whole statement ends, which covers the
    // wait inside searched().
    searched(u8("کارگاه").toUtf8().constData(), pending);
    EXPECT_EQ(telemetry->names(), QStringList({"search.performed"}));
    EXPECT_EQ(searchEmptyTitle(state()), u8("این بخش هنوز ساخته نشده است"));
}

// The kind decides which field makes the route: course slug and id for a lesson, sku for a part,
// number for a ticket, slug for a post or course. Path pieces are percent-encoded, so "ARD/UNO"
// becomes "ARD%2FUNO" and its slash does not split the path, while the id stays raw. A lesson
// without a course slug has no route but still reports its id, "7".
TEST_F(Search, HitRoutesAndIds) {
    SearchHit lesson = hit(SearchKind::lessons, "l");
    lesson.courseSlug = "c ++";
    lesson.id = 42;
    SearchHit part = hit(SearchKind::parts, "p");
    part.sku = "ARD/UNO";
    SearchHit ticket = hit(SearchKind::tickets, "t");
    ticket.number = "TK-1052";
    SearchHit post = hit(SearchKind::posts, "b");
    post.slug = "ten-ideas";
    SearchHit noCourse = hit(SearchKind::lessons, "l");
    noCourse.id = 7;
    const struct {
        SearchHit hit;
        std::optional<QString> route;
        QString id;
    } cases[] = {
        {lesson, "/learn/c%20%2B%2B/42", "42"},
        {part, "/parts/ARD%2FUNO", "ARD/UNO"},
        {ticket, "/support/TK-1052", "TK-1052"},
        {post, "/blog/ten-ideas", "ten-ideas"},
        {course("arduino"), "/courses/arduino", "arduino"},
        {course(""), std::nullopt, ""},
        {noCourse, std::nullopt, "7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(searchHitRoute(c.hit), c.route) << c.hit.kind.name().toStdString();
        EXPECT_EQ(searchHitId(c.hit), c.id) << c.hit.kind.name().toStdString();
    }
}

TEST(SearchOverlay, MarksTheFirstMatchInTheTitlesOwnCase) {
    // Flattens the three runs into a list, with the match in brackets and empty runs left out.
    const auto runs = [](const QString& title, const QString& term) {
        const SearchTitleRuns r = searchTitleRuns(title, term);
        QStringList out;
        for (const QString& run :
             {r.before, r.match.isEmpty() ? QString() : "[" + r.match + "]", r.after}) {
            if (!run.isEmpty()) {
                out << run;
            }
        }
        return out;
    };
    // The term is trimmed and matched without regard to case, and only the first occurrence is
    // marked.
    EXPECT_EQ(runs("Arduino and ARDUINO", " arduino "), QStringList({"[Arduino]", " and ARDUINO"}));
    EXPECT_EQ(runs("the UNO board", "uno"), QStringList({"the ", "[UNO]", " board"}));
    EXPECT_EQ(runs("abc", "  "), QStringList({"abc"}));
    EXPECT_EQ(runs("abc", "zz"), QStringList({"abc"}));
    // Lower-casing changes the length: no safe position to mark.
    EXPECT_EQ(runs(QString::fromUtf8("\u0130stanbul"), "stan"),
              QStringList({QString::fromUtf8("\u0130stanbul")}));

    SearchHit course = hit(SearchKind::courses, "c");
    course.subtitle = "sub";
    EXPECT_EQ(searchSecondary(course, {}), "sub");
    // A price takes the place of the subtitle. Zero is a price too and reads as free, so a set
    // price must be told apart from an unset one and not tested for being non-zero.
    course.price = 0;
    EXPECT_EQ(searchSecondary(course, {}), u8("رایگان"));
    course.price = 1490000;
    EXPECT_EQ(searchSecondary(course, {}), u8("۱٬۴۹۰٬۰۰۰ تومان"));
    SearchHit ticket = hit(SearchKind::tickets, "t");
    // A status with no label gives an empty text, not the raw key "closed".
    ticket.status = "closed";
    EXPECT_EQ(searchSecondary(ticket, {}), "");
    zuvo::domain::EnumLabels labels;
    labels.groups.insert("ticket_status", {{"closed", u8("بسته")}});
    labels.groups.insert("search_type", {{"tickets", u8("درخواست‌ها")}});
    EXPECT_EQ(searchSecondary(ticket, labels), u8("بسته"));
    EXPECT_EQ(searchHeading(SearchKind::tickets, labels), u8("درخواست‌ها"));
    // The labels hold a `search_type` group but no entry for lessons, so this heading comes from
    // the built-in text.
    EXPECT_EQ(searchHeading(SearchKind::lessons, labels), u8("درس‌های شما"));
}

TEST_F(Search, ArrowsSkipHitsWithoutALocationAndWrap) {
    // Rows: 0 no slug, 1 "b", 2 no slug, 3 "d".
    searched("ab", results("ab",
                           {{SearchKind::courses, {course(""), course("b")}},
                            {SearchKind::posts, {hit(SearchKind::posts, "no slug")}},
                            {SearchKind::lessons, {[] {
                                 SearchHit h = hit(SearchKind::lessons, "l");
                                 h.courseSlug = "d";
                                 h.id = 1;
                                 return h;
                             }()}}},
                           4));
    // The first row starts out active even though it has no location; only the arrows skip such
    // rows.
    EXPECT_EQ(state().activeIndex, 0);
    // Pairs of step and expected row. From 0, down goes to 1, then over 2 to 3, then wraps past 0
    // to 1; up from 1 passes 0 and wraps to 3, then skips 2 back to 1.
    const int steps[][2] = {{+1, 1}, {+1, 3}, {+1, 1}, {-1, 3}, {-1, 1}};
    for (const auto& s : steps) {
        search()->moveActive(s[0]);
        EXPECT_EQ(state().activeIndex, s[1]);
    }
    // Setting the row directly accepts one without a location. Index 9 lies beyond the four rows
    // and is ignored, so 2 stays active.
    search()->setActive(2);
    EXPECT_EQ(state().activeIndex, 2);
    search()->setActive(9);
    EXPECT_EQ(state().activeIndex, 2);
}

TEST_F(Search, OpeningAHitRecordsItRemembersTheTermAndGoesThere) {
    auto overlays = container->read(desktopOverlaysProvider);
    overlays->openSearch();
    SearchOverlayModel* model = overlays->search();
    ASSERT_NE(model, nullptr);
    int closed = 0;
    QObject::connect(model, &SearchOverlayModel::done, [&] { ++closed; });

    SearchHit part = hit(SearchKind::parts, "UNO");
    part.sku = "ARD-UNO";
    searched(" uno ",
             results("uno", {{SearchKind::courses, {course("")}}, {SearchKind::parts, {part}}}, 2));
    model->open(0, false); // no location: nothing
    EXPECT_TRUE(router->went.isEmpty());
    // Rows are numbered across the groups, so 1 is the part in the second group. With true the
    // overlay goes there but does not emit `done`; with false it does both. Either way an opened
    // event is recorded.
    model->open(1, true);
    EXPECT_EQ(router->went, QStringList({"/parts/ARD-UNO"}));
    EXPECT_EQ(closed, 0);
    model->open(1, false);
    EXPECT_EQ(closed, 1);
    const auto opened = telemetry->named("search.result.opened");
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].props,
              nlohmann::ordered_json(
                  {{"query", "uno"}, {"type", "parts"}, {"id", "ARD-UNO"}, {"position", 1}}));
    // The term is remembered asynchronously, so the recents need a wait. Opening twice leaves one
    // "uno" in the list, without the spaces that were typed.
    ASSERT_TRUE(spinUntil([&] { return !state().recents.isEmpty(); }));
    EXPECT_EQ(state().recents, QStringList({"uno"}));

    // A picked recent term searches at once and fills the field.
    repo->answers.push(Ok{results("uno", {}, 0)});
    search()->type("u");
    // No event loop runs between this call and the check, so the second request goes out without
    // the debounce, and the search for "u" has not been sent.
    search()->searchNow("uno");
    EXPECT_EQ(repo->answers.calls, 2);
    EXPECT_EQ(state().term, "uno");

    waitFor(search()->clearRecents());
    EXPECT_TRUE(state().recents.isEmpty());
}

// The overlay's group rows, and the list of the hits of group `g`.
const QList<SearchGroupRow>& groupRows(SearchOverlayModel& model) {
    return static_cast<zuvo::ui::GadgetListModel<SearchGroupRow>*>(model.groups())->rows();
}
// The casts are unchecked: the row type must match the one the overlay builds, and `g` must be an
// index into the current groups.
zuvo::ui::GadgetListModel<SearchHitRow>* hitList(SearchOverlayModel& model, int g) {
    return static_cast<zuvo::ui::GadgetListModel<SearchHitRow>*>(groupRows(model)[g].rows);
}

TEST_F(Search, TheOverlaysGroupsFollowTheResults) {
    auto overlays = container->read(desktopOverlaysProvider);
    overlays->openSearch();
    SearchOverlayModel* model = overlays->search();
    ASSERT_NE(model, nullptr);
    // In this mode the tester aborts as soon as a model breaks the item-model rules, so row
    // signals are checked during the searches as well.
    const auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
    QAbstractItemModelTester groupsTester(model->groups(), fatal);

    SearchHit part = hit(SearchKind::parts, "Uno board");
    part.sku = "ARD-UNO";
    SearchHit nano = hit(SearchKind::parts, "Nano");
    nano.sku = "ARD-NANO";
    searched("uno", results("uno",
                            {{SearchKind::courses, {course("a"), course("")}},
                             {SearchKind::parts, {part}}},
                            3));
    ASSERT_EQ(groupRows(*model).size(), 2);
    EXPECT_EQ(groupRows(*model)[0].heading, u8("دوره‌ها"));
    EXPECT_EQ(groupRows(*model)[1].kind, "parts");
    auto* parts = hitList(*model, 1);
    // Stays attached through the later searches, so the parts list is checked while its rows
    // change.
    QAbstractItemModelTester partsTester(parts, fatal);
    {
        // Kept in its own block because the next search has no courses group, and this tester
        // should not outlast the list it watches.
        QAbstractItemModelTester coursesTester(hitList(*model, 0), fatal);
        const auto& courses = hitList(*model, 0)->rows();
        ASSERT_EQ(courses.size(), 2);
        EXPECT_EQ(courses[1].position, 1);
        EXPECT_TRUE(courses[0].openable);
        EXPECT_FALSE(courses[1].openable);
    }
    ASSERT_EQ(parts->rows().size(), 1);
    // Positions run on across groups: the two courses take 0 and 1, so the first part is 2.
    EXPECT_EQ(parts->rows()[0].position, 2);
    EXPECT_EQ(parts->rows()[0].runs.match, "Uno");
    EXPECT_EQ(parts->rows()[0].runs.after, " board");

    // A group that stays keeps its list; positions count from the first hit shown.
    searched("ab", results("ab", {{SearchKind::parts, {nano, part}}}, 2));
    ASSERT_EQ(groupRows(*model).size(), 1);
    // The same list object as before, although the group moved from index 1 to index 0.
    EXPECT_EQ(hitList(*model, 0), parts);
    ASSERT_EQ(parts->rows().size(), 2);
    EXPECT_EQ(parts->rows()[0].title, "Nano");
    EXPECT_EQ(parts->rows()[1].position, 1);
    // The term is now "ab", which this title lacks, so the match found for "uno" is gone and the
    // whole title is in `before`.
    EXPECT_EQ(parts->rows()[1].runs.before, "Uno board");

    // Two groups of one kind each show their own hits.
    searched("uno", results("uno", {{SearchKind::parts, {part}}, {SearchKind::parts, {nano}}}, 2));
    // The kind alone cannot identify a list here: both groups are parts, yet the second has its
    // own list, starting at position 1.
    ASSERT_EQ(groupRows(*model).size(), 2);
    EXPECT_EQ(hitList(*model, 0)->rows()[0].title, "Uno board");
    EXPECT_EQ(hitList(*model, 1)->rows()[0].title, "Nano");
    EXPECT_EQ(hitList(*model, 1)->rows()[0].position, 1);
}

TEST_F(Search, SigningInOrOutForgetsTheResultsButKeepsTheRecents) {
    waitFor(prefs->rememberSearch(u8("تیکت")));
    searched("ab", results("ab", {{SearchKind::courses, {course("c")}}}, 1));
    // Holding the old controller keeps its address in use, so the comparison below cannot be
    // fooled by a new one allocated in the same place.
    const auto before = search();
    invalidateAccountScoped(*container);
    EXPECT_NE(search(), before);
    EXPECT_TRUE(state().results.groups.isEmpty());
    EXPECT_EQ(state().term, "");
    // The recents come from the preferences, which are not tied to the account, so the new
    // controller shows them again.
    EXPECT_EQ(state().recents, QStringList({u8("تیکت")}));
    // "ab" is no longer the last query: it is asked again.
    searched("ab", results("ab", {}, 0));
    EXPECT_EQ(repo->answers.calls, 2);
}

} // namespace
