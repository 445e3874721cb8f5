// Parse + decode of large replies against the bare JSON parse of the same bytes.
//
// The records below are stand-ins with the shapes of the course detail and the parts page
// (same keys, kinds and nesting), so the benchmark does not depend on those areas' files.

#include "zuvo_api/src/model/wire_record.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

using namespace zuvo::api;

namespace bench {

struct Ref {
    qint64 id = 0;
    std::optional<QString> name{};
    ZUVO_WIRE_RECORD(Ref, w::required("id", &Ref::id), w::nullable("name", &Ref::name))
};

struct CategoryRef {
    qint64 id = 0;
    QString slug{};
    QString name{};
    ZUVO_WIRE_RECORD(CategoryRef, w::required("id", &CategoryRef::id),
                     w::required("slug", &CategoryRef::slug),
                     w::required("name", &CategoryRef::name))
};

struct AttachmentRow {
    QString id{};
    QString title{};
    QString mime{};
    qint64 sizeBytes = 0;
    ZUVO_WIRE_RECORD(AttachmentRow, w::required("id", &AttachmentRow::id),
                     w::required("title", &AttachmentRow::title),
                     w::required("mime", &AttachmentRow::mime),
                     w::required("size_bytes", &AttachmentRow::sizeBytes))
};

struct Lesson {
    qint64 id = 0;
    QString title{};
    qint64 position = 0;
    qint64 durationSeconds = 0;
    QString duration{};
    QString state{};
    bool isAccessible = false;
    bool isFreePreview = false;
    QList<AttachmentRow> attachments{};
    bool hasVideo = false;
    ZUVO_WIRE_RECORD(Lesson, w::required("id", &Lesson::id), w::required("title", &Lesson::title),
                     w::required("position", &Lesson::position),
                     w::required("duration_seconds", &Lesson::durationSeconds),
                     w::required("duration", &Lesson::duration),
                     w::required("state", &Lesson::state),
                     w::required("is_accessible", &Lesson::isAccessible),
                     w::required("is_free_preview", &Lesson::isFreePreview),
                     w::required("attachments", &Lesson::attachments),
                     w::required("has_video", &Lesson::hasVideo))
};

struct Chapter {
    qint64 id = 0;
    QString title{};
    qint64 position = 0;
    qint64 durationMinutes = 0;
    qint64 lessonsCount = 0;
    QList<Lesson> lessons{};
    ZUVO_WIRE_RECORD(Chapter, w::required("id", &Chapter::id),
                     w::required("title", &Chapter::title),
                     w::required("position", &Chapter::position),
                     w::required("duration_minutes", &Chapter::durationMinutes),
                     w::required("lessons_count", &Chapter::lessonsCount),
                     w::required("lessons", &Chapter::lessons))
};

struct QuizRow {
    qint64 id = 0;
    std::optional<qint64> chapterId{};
    QString title{};
    qint64 questionCount = 0;
    qint64 totalPoints = 0;
    qint64 passScore = 0;
    std::optional<qint64> timeLimitMinutes{};
    qint64 attemptsUsed = 0;
    std::optional<qint64> maxAttempts{};
    std::optional<qint64> attemptsRemaining{};
    std::optional<qint64> bestScore{};
    bool passed = false;
    ZUVO_WIRE_RECORD(QuizRow, w::required("id", &QuizRow::id),
                     w::nullable("chapter_id", &QuizRow::chapterId),
                     w::required("title", &QuizRow::title),
                     w::required("question_count", &QuizRow::questionCount),
                     w::required("total_points", &QuizRow::totalPoints),
                     w::required("pass_score", &QuizRow::passScore),
                     w::nullable("time_limit_minutes", &QuizRow::timeLimitMinutes),
                     w::required("attempts_used", &QuizRow::attemptsUsed),
                     w::nullable("max_attempts", &QuizRow::maxAttempts),
                     w::nullable("attempts_remaining", &QuizRow::attemptsRemaining),
                     w::nullable("best_score", &QuizRow::bestScore),
                     w::required("passed", &QuizRow::passed))
};

struct PartCard {
    qint64 id = 0;
    QString sku{};
    QString slug{};
    QString name{};
    std::optional<QString> image{};
    Ref brand{};
    CategoryRef category{};
    qint64 price = 0;
    std::optional<qint64> compareAtPrice{};
    bool isDiscounted = false;
    QString stockState{};
    bool isPurchasable = false;
    WireNumber ratingAvg{};
    qint64 ratingCount = 0;
    ZUVO_WIRE_RECORD(PartCard, w::required("id", &PartCard::id), w::required("sku", &PartCard::sku),
                     w::required("slug", &PartCard::slug), w::required("name", &PartCard::name),
                     w::nullable("image", &PartCard::image), w::required("brand", &PartCard::brand),
                     w::required("category", &PartCard::category),
                     w::required("price", &PartCard::price),
                     w::nullable("compare_at_price", &PartCard::compareAtPrice),
                     w::required("is_discounted", &PartCard::isDiscounted),
                     w::required("stock_state", &PartCard::stockState),
                     w::required("is_purchasable", &PartCard::isPurchasable),
                     w::required("rating_avg", &PartCard::ratingAvg),
                     w::required("rating_count", &PartCard::ratingCount))
};

struct CourseDetail {
    qint64 id = 0;
    QString slug{};
    QString title{};
    std::optional<QString> subtitle{};
    QString level{};
    std::optional<QString> tag{};
    qint64 price = 0;
    std::optional<qint64> compareAtPrice{};
    bool isDiscounted = false;
    WireNumber ratingAvg{};
    qint64 ratingCount = 0;
    qint64 studentsCount = 0;
    qint64 durationMinutes = 0;
    qint64 lessonsCount = 0;
    qint64 chaptersCount = 0;
    std::optional<QString> coverUrl{};
    bool isOwned = false;
    bool isInCart = false;
    QString description{};
    QString accessType{};
    std::optional<qint64> accessDays{};
    bool allowOffline = false;
    std::optional<qint64> maxPlaybackHeight{};
    std::optional<QString> publishedAt{};
    Ref instructor{};
    QList<CategoryRef> categories{};
    std::optional<qint64> previewLessonId{};
    bool isEnrolled = false;
    QList<Chapter> chapters{};
    QList<QuizRow> quizzes{};
    QList<QString> includes{};
    QList<PartCard> requiredParts{};
    QList<PartCard> kits{};
    ZUVO_WIRE_RECORD(CourseDetail, w::required("id", &CourseDetail::id),
                     w::required("slug", &CourseDetail::slug),
                     w::required("title", &CourseDetail::title),
                     w::nullable("subtitle", &CourseDetail::subtitle),
                     w::required("level", &CourseDetail::level),
                     w::nullable("tag", &CourseDetail::tag),
                     w::required("price", &CourseDetail::price),
                     w::nullable("compare_at_price", &CourseDetail::compareAtPrice),
                     w::required("is_discounted", &CourseDetail::isDiscounted),
                     w::required("rating_avg", &CourseDetail::ratingAvg),
                     w::required("rating_count", &CourseDetail::ratingCount),
                     w::required("students_count", &CourseDetail::studentsCount),
                     w::required("duration_minutes", &CourseDetail::durationMinutes),
                     w::required("lessons_count", &CourseDetail::lessonsCount),
                     w::required("chapters_count", &CourseDetail::chaptersCount),
                     w::nullable("cover_url", &CourseDetail::coverUrl),
                     w::required("is_owned", &CourseDetail::isOwned),
                     w::required("is_in_cart", &CourseDetail::isInCart),
                     w::required("description", &CourseDetail::description),
                     w::required("access_type", &CourseDetail::accessType),
                     w::nullable("access_days", &CourseDetail::accessDays),
                     w::required("allow_offline", &CourseDetail::allowOffline),
                     w::nullable("max_playback_height", &CourseDetail::maxPlaybackHeight),
                     w::nullable("published_at", &CourseDetail::publishedAt),
                     w::required("instructor", &CourseDetail::instructor),
                     w::required("categories", &CourseDetail::categories),
                     w::nullable("preview_lesson_id", &CourseDetail::previewLessonId),
                     w::required("is_enrolled", &CourseDetail::isEnrolled),
                     w::required("chapters", &CourseDetail::chapters),
                     w::required("quizzes", &CourseDetail::quizzes),
                     w::required("includes", &CourseDetail::includes),
                     w::required("required_parts", &CourseDetail::requiredParts),
                     w::required("kits", &CourseDetail::kits))
};

struct CoursesShow {
    CourseDetail data{};
    ZUVO_WIRE_RECORD(CoursesShow, w::required("data", &CoursesShow::data))
};

struct PageMeta {
    qint64 currentPage = 0;
    qint64 lastPage = 0;
    qint64 perPage = 0;
    qint64 total = 0;
    QString sort{};
    ZUVO_WIRE_RECORD(PageMeta, w::required("current_page", &PageMeta::currentPage),
                     w::required("last_page", &PageMeta::lastPage),
                     w::required("per_page", &PageMeta::perPage),
                     w::required("total", &PageMeta::total), w::required("sort", &PageMeta::sort))
};

struct PartsPage {
    QList<PartCard> data{};
    PageMeta meta{};
    ZUVO_WIRE_RECORD(PartsPage, w::required("data", &PartsPage::data),
                     w::required("meta", &PartsPage::meta))
};

} // namespace bench

namespace {

Json partCard(int i) {
    return {{"id", 1000 + i},
            {"sku", "SKU-" + std::to_string(i)},
            {"slug", "part-" + std::to_string(i)},
            {"name", "برد آردوینو اونو مدل " + std::to_string(i)},
            {"image", "https://cdn.example/parts/" + std::to_string(i) + ".webp"},
            {"brand", {{"id", 7}, {"name", "آردوینو"}}},
            {"category", {{"id", 3}, {"slug", "boards"}, {"name", "بردها"}}},
            {"price", 1250000 + i},
            {"compare_at_price", i % 2 ? Json(1500000) : Json(nullptr)},
            {"is_discounted", i % 2 == 1},
            {"stock_state", "in_stock"},
            {"is_purchasable", true},
            {"rating_avg", 4.5},
            {"rating_count", 120 + i}};
}

std::string courseDetailText() {
    Json chapters = Json::array();
    for (int c = 0; c < 20; ++c) {
        Json lessons = Json::array();
        for (int l = 0; l < 15; ++l) {
            Json attachments = Json::array();
            if (l % 3 == 0) {
                attachments.push_back({{"id", "att-" + std::to_string(c * 100 + l)},
                                       {"title", "فایل تمرین"},
                                       {"mime", "application/pdf"},
                                       {"size_bytes", 204800}});
            }
            lessons.push_back({{"id", c * 100 + l},
                               {"title", "درس " + std::to_string(l + 1) + ": مبانی طراحی مدار"},
                               {"position", l + 1},
                               {"duration_seconds", 615},
                               {"duration", "۱۰:۱۵"},
                               {"state", l < 3 ? "done" : "locked"},
                               {"is_accessible", l < 5},
                               {"is_free_preview", l == 0},
                               {"attachments", attachments},
                               {"has_video", true}});
        }
        chapters.push_back({{"id", c + 1},
                            {"title", "فصل " + std::to_string(c + 1)},
                            {"position", c + 1},
                            {"duration_minutes", 150},
                            {"lessons_count", 15},
                            {"lessons", lessons}});
    }
    Json quizzes = Json::array();
    for (int q = 0; q < 5; ++q) {
        quizzes.push_back({{"id", q},
                           {"chapter_id", q},
                           {"title", "آزمون"},
                           {"question_count", 10},
                           {"total_points", 100},
                           {"pass_score", 60},
                           {"time_limit_minutes", nullptr},
                           {"attempts_used", 1},
                           {"max_attempts", 3},
                           {"attempts_remaining", 2},
                           {"best_score", 80},
                           {"passed", true}});
    }
    Json detail = {{"id", 42},
                   {"slug", "electronics-101"},
                   {"title", "الکترونیک مقدماتی"},
                   {"subtitle", nullptr},
                   {"level", "beginner"},
                   {"tag", "bestseller"},
                   {"price", 2900000},
                   {"compare_at_price", 3500000},
                   {"is_discounted", true},
                   {"rating_avg", 4.7},
                   {"rating_count", 812},
                   {"students_count", 5120},
                   {"duration_minutes", 3000},
                   {"lessons_count", 300},
                   {"chapters_count", 20},
                   {"cover_url", "https://cdn.example/c/42.webp"},
                   {"is_owned", false},
                   {"is_in_cart", false},
                   {"description", std::string(2000, 'x')},
                   {"access_type", "lifetime"},
                   {"access_days", nullptr},
                   {"allow_offline", true},
                   {"max_playback_height", 1080},
                   {"published_at", "2025-01-10T08:00:00Z"},
                   {"instructor", {{"id", 9}, {"name", "مهندس رضایی"}}},
                   {"categories", {{{"id", 1}, {"slug", "electronics"}, {"name", "الکترونیک"}}}},
                   {"preview_lesson_id", 0},
                   {"is_enrolled", false},
                   {"chapters", chapters},
                   {"quizzes", quizzes},
                   {"includes", {"۵۰ ساعت ویدیو", "گواهی پایان دوره", "پشتیبانی"}},
                   {"required_parts", {partCard(1), partCard(2), partCard(3)}},
                   {"kits", {partCard(4)}}};
    return Json{{"data", detail}}.dump();
}

std::string partsPageText() {
    Json data = Json::array();
    for (int i = 0; i < 24; ++i) {
        data.push_back(partCard(i));
    }
    return Json{{"data", data},
                {"meta",
                 {{"current_page", 1},
                  {"last_page", 9},
                  {"per_page", 24},
                  {"total", 210},
                  {"sort", "popular"}}}}
        .dump();
}

const std::string& courseDetail() {
    static const std::string text = courseDetailText();
    return text;
}
const std::string& partsPage() {
    static const std::string text = partsPageText();
    return text;
}

void parseOnly(benchmark::State& state, const std::string* text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Json::parse(*text));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text->size()));
}

template <typename R> void parseAndDecode(benchmark::State& state, const std::string* text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(R::fromJson(Json::parse(*text)));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text->size()));
}

// Prints each pair's ratio after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            // In the benchmarks' own unit (microseconds).
            times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* name : {"course_detail", "parts_page"}) {
            const double parse = times_[std::string("parse/") + name];
            const double decode = times_[std::string("parse+decode/") + name];
            if (parse > 0) {
                std::printf("%-14s parse %.1f us, parse+decode %.1f us, ratio %.2f (decoding adds "
                            "%.0f%%)\n",
                            name, parse, decode, decode / parse, (decode / parse - 1) * 100);
            }
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    std::printf("course detail: %zu bytes; parts page: %zu bytes\n", courseDetail().size(),
                partsPage().size());
    benchmark::RegisterBenchmark("parse/course_detail", parseOnly, &courseDetail())
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("parse+decode/course_detail", parseAndDecode<bench::CoursesShow>,
                                 &courseDetail())
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("parse/parts_page", parseOnly, &partsPage())
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("parse+decode/parts_page", parseAndDecode<bench::PartsPage>,
                                 &partsPage())
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
