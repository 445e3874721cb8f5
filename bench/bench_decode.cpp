// Parse + decode of large replies against the bare JSON parse of the same bytes: 15
// repetitions of each, the four benchmarks' repetitions interleaved in a random order, each
// reported as its median and spread (the lowest and highest repetition), and each pair's
// ratio of medians.
//
// The replies are the local service's fixtures grown to size: a course detail with 20
// chapters of 15 lessons, and a parts page of 24 items. Decoding goes through the registry.

#include "zuvo_api/src/deserialize.h"
#include "zuvo_api/src/model/learn_catalogue_records.h"
#include "zuvo_api/src/model/part_records.h"

#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace zuvo::api;

namespace {

// Returns only the "body" member of a recorded reply, so what is measured is the payload alone.
// The folder is fixed at compile time by literal concatenation. A file that does not open throws,
// and since main catches nothing, the program ends there before a benchmark is registered.
Json fixtureBody(const char* relative) {
    QFile file(QStringLiteral(ZUVO_FIXTURES_DIR "/") + QString::fromLatin1(relative));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(std::string("cannot read fixture ") + relative);
    }
    const QByteArray bytes = file.readAll();
    return Json::parse(bytes.constBegin(), bytes.constEnd()).at("body");
}

// Grows the reply by cloning its first chapter and first lesson, so every copy has the same shape
// as the fixture and only ids, positions and counts differ. The fixture must therefore hold at
// least one chapter with one lesson.
std::string courseDetailText() {
    Json body = fixtureBody("GET/api/v1/courses/arduino-basics.json");
    Json& course = body["data"];
    const Json chapter = course["chapters"][0];
    const Json lesson = chapter["lessons"][0];
    Json chapters = Json::array();
    for (int c = 0; c < 20; ++c) {
        Json grown = chapter;
        grown["id"] = 100 + c;
        grown["position"] = c + 1;
        // The cloned chapter still carries the fixture's own lessons; emptying the list first
        // keeps it to exactly the 15 added below.
        grown["lessons"] = Json::array();
        for (int l = 0; l < 15; ++l) {
            Json one = lesson;
            // Numbers lessons across chapters without overlap: chapter index 2, lesson index 3
            // gives 1000 + 30 + 3 = 1033, and the ids run from 1000 to 1299.
            one["id"] = 1000 + c * 15 + l;
            one["position"] = l + 1;
            grown["lessons"].push_back(std::move(one));
        }
        grown["lessons_count"] = 15;
        chapters.push_back(std::move(grown));
    }
    course["chapters"] = std::move(chapters);
    course["chapters_count"] = 20;
    // 20 chapters of 15 lessons; change this together with the loop bounds.
    course["lessons_count"] = 300;
    return body.dump();
}

std::string partsPageText() {
    Json body = fixtureBody("GET/api/v1/parts.json");
    // Must be a copy, not a reference: the next statement replaces the array that holds it.
    const Json card = body["data"][0];
    body["data"] = Json::array();
    for (int i = 0; i < 24; ++i) {
        Json one = card;
        one["id"] = 1000 + i;
        one["sku"] = "SKU-" + std::to_string(i);
        body["data"].push_back(std::move(one));
    }
    return body.dump();
}

// Built on the first call and kept until the program ends, so the address main hands to the
// benchmarks stays valid while they run.
const std::string& courseDetail() {
    static const std::string text = courseDetailText();
    return text;
}
const std::string& partsPage() {
    static const std::string text = partsPageText();
    return text;
}

// The bare side of each pair. The parsed value is a temporary, so freeing it is timed along with
// building it.
void parseOnly(benchmark::State& state, const std::string* text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Json::parse(*text));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text->size()));
}

template <typename R>
void parseAndDecode(benchmark::State& state, const std::string* text, const char* name) {
    // Converted once, outside the timed loop, so the cost of making the name does not count as
    // decoding.
    const QString typeName = QString::fromLatin1(name);
    for (auto _ : state) {
        // Parses again in every iteration, so this time includes what parseOnly measures and the
        // ratio of the two shows what decoding adds.
        benchmark::DoNotOptimize(deserialize<R>(Json::parse(*text), typeName));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text->size()));
}

// Prints the repetitions' aggregates, then each benchmark's median and spread and each pair's
// ratio of medians.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Keeps single repetitions for Finalize and passes only the aggregates on to the console, so
    // the repetitions are not listed one by one.
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> aggregates;
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Aggregate) {
                aggregates.push_back(run);
            } else {
                // In the benchmarks' own unit (microseconds).
                times_[run.run_name.str()].push_back(run.GetAdjustedRealTime());
            }
        }
        if (!aggregates.empty()) {
            ConsoleReporter::ReportRuns(aggregates);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (auto& [name, times] : times_) {
            // Sorting here is what makes front and back the lowest and highest times. No list is
            // empty at this point, as entries are so far created only by adding a time.
            std::sort(times.begin(), times.end());
            std::printf("%-28s median %.1f us, spread %.1f-%.1f us (%zu repetitions)\n",
                        name.c_str(), median(name), times.front(), times.back(), times.size());
        }
        // These names must match the part after the slash in the names main registers.
        for (const char* name : {"course_detail", "parts_page"}) {
            const double parse = median(std::string("parse/") + name);
            const double decode = median(std::string("parse+decode/") + name);
            // A parse benchmark left out by a command-line filter has a median of 0, which would
            // be divided by. With medians of 100 and 250 us the line shows ratio 2.50 and 150%
            // added.
            if (parse > 0) {
                std::printf("%-14s parse %.1f us, parse+decode %.1f us, ratio %.2f (decoding adds "
                            "%.0f%%; no goal set)\n",
                            name, parse, decode, decode / parse, (decode / parse - 1) * 100);
            }
        }
    }

private:
    // Takes the element at half the size after sorting: index 7 of 15 is the true middle, while an
    // even count gives the upper of the two middle values. An unknown name yields 0 and leaves an
    // empty entry in the map.
    double median(const std::string& name) {
        auto& times = times_[name];
        std::sort(times.begin(), times.end());
        return times.empty() ? 0 : times[times.size() / 2];
    }

    std::map<std::string, std::vector<double>> times_;
};

} // namespace

int main(int argc, char** argv) {
    // Also builds both texts, before any timing starts.
    std::printf("course detail: %zu bytes; parts page: %zu bytes\n", courseDetail().size(),
                partsPage().size());
    benchmark::RegisterBenchmark("parse/course_detail", parseOnly, &courseDetail())
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("parse+decode/course_detail",
                                 parseAndDecode<CoursesShow200Response>, &courseDetail(),
                                 "CoursesShow200Response")
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("parse/parts_page", parseOnly, &partsPage())
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("parse+decode/parts_page", parseAndDecode<PartsIndex200Response>,
                                 &partsPage(), "PartsIndex200Response")
        ->Unit(benchmark::kMicrosecond);
    // Interleaved repetitions unless the command line says otherwise (its flags come later
    // and win).
    std::vector<char*> args{argv[0]};
    // Named variables because args keeps pointers into their buffers, which have to outlive the
    // call to Initialize.
    std::string repetitions = "--benchmark_repetitions=15";
    std::string interleaved = "--benchmark_enable_random_interleaving=true";
    args.push_back(repetitions.data());
    args.push_back(interleaved.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
