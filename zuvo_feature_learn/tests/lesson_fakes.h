/*
 * Gives the player ready-made answers, with public fields as the test's controls: a test fills or
 * changes them, then opens a lesson. Only the course can be delayed, by pointing `hold` at a gate.
 */
#pragma once

// The lesson player's repositories for tests: a course as set, a playback session for any
// lesson, and progress that goes nowhere.

#include "zuvo_data/src/catalog/catalog_repository.h"
#include "zuvo_data/src/playback/playback_repository.h"
#include "zuvo_data/src/queue/progress_repository.h"
#include "zuvo_testing/support/held_answers.h"

#include <coroutine>
#include <optional>

namespace zuvo::testing::learn {

struct FakeCatalog final : data::CatalogRepository {
    domain::CourseDetail detail;
    // Null answers at once. The gate is not owned and must outlive a call that waits on it.
    Gate* hold = nullptr;
    data::Outcome<domain::CoursePage> courses(domain::CourseQuery) override {
        co_return core::Err{core::NotFound::make()};
    }
    data::Outcome<domain::CourseDetail> course(QString) override {
        if (hold) {
            co_await hold->wait();
        }
        // Read after the wait, so changes made to `detail` while the gate was shut are included.
        co_return core::Ok{detail};
    }
    data::Outcome<QList<domain::CourseCategory>> categories() override {
        co_return core::Ok{QList<domain::CourseCategory>{}};
    }
};

struct FakePlayback final : data::PlaybackRepository {
    // Reset it to get sessions without a watermark.
    std::optional<domain::PlaybackWatermark> watermark =
        domain::PlaybackWatermark{"0912***4567", 0.3, std::chrono::seconds(30)};
    int opened = 0;
    data::Outcome<domain::PlaybackSession> open(qint64 lessonId) override {
        ++opened;
        domain::PlaybackSession s;
        // Only the id differs between sessions; token and address are the same for each lesson.
        s.lessonId = lessonId;
        s.token = "pt-demo-1";
        s.masterUrl = QUrl("https://127.0.0.1/master.m3u8");
        s.heartbeatInterval = std::chrono::seconds(30);
        s.watermark = watermark;
        co_return core::Ok{s};
    }
    data::Outcome<domain::PlaybackHeartbeat>
    beat(domain::PlaybackSession, std::chrono::milliseconds, std::chrono::milliseconds) override {
        // Repeats the interval that `open` gave, so a beat leaves the rhythm unchanged.
        co_return core::Ok{domain::PlaybackHeartbeat{.interval = std::chrono::seconds(30)}};
    }
};

struct FakeProgress final : data::ProgressRepository {
    QCoro::Task<> record(qint64, std::chrono::milliseconds, std::chrono::milliseconds) override {
        co_return;
    }
};

} // namespace zuvo::testing::learn
