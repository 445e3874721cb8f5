/*
 * Checks the value types behind learning: reviews, playback, downloads, certificates, quizzes,
 * workshops, home, the course list and streaks. Most tests run a table of inputs through one
 * method, with the rows set on either side of a limit. Other tests take a modified copy and
 * confirm that the remaining fields came along, which is how these types are changed.
 * Time-dependent workshop methods receive the current time as an argument, so their tests use
 * fixed instants; only the review date label is tested against the real clock.
 */
#include "zuvo_domain/src/achievements/achievements.h"
#include "zuvo_domain/src/certificates/certificates.h"
#include "zuvo_domain/src/home/home.h"
#include "zuvo_domain/src/my_courses/my_courses.h"
#include "zuvo_domain/src/offline/offline.h"
#include "zuvo_domain/src/playback/playback.h"
#include "zuvo_domain/src/quizzes/quizzes.h"
#include "zuvo_domain/src/reviews/reviews.h"
#include "zuvo_domain/src/study/study.h"
#include "zuvo_domain/src/workshops/workshops.h"
#include "zuvo_testing/src/qt_print.h"

#include <gtest/gtest.h>

using namespace zuvo::domain;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

TEST(ReviewDraftTest, ValidityByRatingAndTrimmedLength) {
    // A draft is valid with a rating from 1 to 5 and a text of 10 to 2000 characters, counted
    // after trimming. So 2000 letters with a space at each end pass although the raw length is
    // 2002, and ten spaces with one letter fail because only 1 character is left. The Persian row
    // is cut to 10 characters and ends in a letter, so trimming takes nothing off it.
    const struct {
        const char* name;
        int rating;
        QString text;
        bool valid;
    } cases[] = {
        {"12 characters between spaces", 5, u"  abcdefghijkl  "_s, true},
        {"exactly 10 after trimming", 5, u"\n abcdefghij \t"_s, true},
        {"9 after trimming", 5, u"  abcdefghi  "_s, false},
        {"2000", 5, QString(2000, u'x'), true},
        {"2001", 5, QString(2001, u'x'), false},
        {"2000 plus outer spaces", 1, u" "_s + QString(2000, u'x') + u" "_s, true},
        {"rating 0", 0, u"a perfectly good review"_s, false},
        {"rating 6", 6, u"a perfectly good review"_s, false},
        {"ten spaces and a letter", 4, QString(10, u' ') + u"a"_s, false},
        {"Persian text of 10", 3, u"خیلی خوب بود"_s.left(10), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((ReviewDraft{c.rating, c.text}.isValid()), c.valid) << c.name;
    }
    EXPECT_EQ((ReviewDraft{5, u"  body text here \n"_s}.trimmed()), u"body text here"_s);
}

TEST(ReviewSortTest, ValuesAndLabelsInTabOrder) {
    // The size is asserted first, so that the test stops before indexing into a list that is too
    // short.
    ASSERT_EQ(ReviewSort::all.size(), 2u);
    EXPECT_EQ(ReviewSort(ReviewSort::all[0]).value(), u"helpful"_s);
    EXPECT_EQ(ReviewSort(ReviewSort::all[0]).label(), u"مفیدترین"_s);
    EXPECT_EQ(ReviewSort(ReviewSort::all[1]).value(), u"newest"_s);
    EXPECT_EQ(ReviewSort(ReviewSort::all[1]).label(), u"جدیدترین"_s);
    EXPECT_EQ(ReviewSort(), ReviewSort::helpful);
}

TEST(CourseReviewTest, DateLabelIsRelative) {
    CourseReview review;
    // The label depends on the time that has passed when it is asked for, so createdAt is set from
    // the clock just before each check. The moments that pass in between add a little to the five
    // minutes, not enough to reach a sixth.
    review.createdAt = QDateTime::currentDateTime();
    EXPECT_EQ(review.dateLabel(), u"هم\u200Cاکنون"_s);
    review.createdAt = QDateTime::currentDateTime().addSecs(-5 * 60);
    EXPECT_EQ(review.dateLabel(), u"۵ دقیقه پیش"_s);
}

TEST(PlaybackSessionTest, PreferredHeightIsTheLargestUpTo720) {
    // The largest height not above 720 wins, wherever it stands in the list: 1440, 721, 720 gives
    // 720. When every height is above 720 the lowest one is used, as with 721 and 1080, so a
    // session with renditions still gets a height. Only an empty list gives none.
    const struct {
        QList<int> renditions;
        std::optional<int> preferred;
    } cases[] = {
        {{360, 480, 720, 1080}, 720}, {{1080, 720, 480}, 720}, {{480, 360}, 480},
        {{1080, 1440}, 1080},         {{}, std::nullopt},      {{721, 1080}, 721},
        {{1440, 721, 720}, 720},
    };
    for (const auto& c : cases) {
        PlaybackSession s;
        s.renditions = c.renditions;
        EXPECT_EQ(s.preferredHeight(), c.preferred) << testing::PrintToString(c.renditions);
    }
}

TEST(PlaybackSessionTest, HeartbeatIntervalCopyKeepsEverythingElse) {
    PlaybackSession s;
    // The fields get values of their own so that one lost in the copy would show up as a
    // difference below.
    s.sessionId = u"s1"_s;
    s.lessonId = 7;
    s.token = u"tok"_s;
    s.masterUrl = QUrl(u"https://cdn.test/master.m3u8"_s);
    s.heartbeatInterval = 30s;
    s.renditions = {480, 720};
    s.watermark = PlaybackWatermark{u"user"_s, 0.3, 20s};
    s.policy.maxHeight = 480;
    const PlaybackSession next = s.withHeartbeatInterval(15s);
    EXPECT_EQ(next.heartbeatInterval, 15s);
    EXPECT_EQ(next.sessionId, s.sessionId);
    EXPECT_EQ(next.lessonId, 7);
    EXPECT_EQ(next.token, s.token);
    EXPECT_EQ(next.masterUrl, s.masterUrl);
    EXPECT_EQ(next.renditions, s.renditions);
    // The watermark is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(next.watermark);
    EXPECT_EQ(next.watermark->text, u"user"_s);
    EXPECT_EQ(next.policy.maxHeight, 480);
    // The source session keeps its 30 seconds: the new interval exists only in the returned copy.
    EXPECT_EQ(s.heartbeatInterval, 30s);
}

TEST(PlaybackWatermarkTest, StoredFormReadsBackFromTheRight) {
    // The stored form is text, opacity and period in whole seconds, joined by bars.
    const PlaybackWatermark plain{u"09121234567"_s, 0.35, 45s};
    EXPECT_EQ(plain.stored(), u"09121234567|0.35|45"_s);

    // The text may itself contain bars. Reading from the right takes the last field as the period
    // and the one before it as the opacity, and whatever is left is the text, so a|b|c comes back
    // whole. Splitting from the left would take b for the opacity. An empty text with zero values
    // must also survive the round trip.
    const struct {
        PlaybackWatermark mark;
    } cases[] = {
        {plain}, {{u"a|b|c"_s, 1, 1s}}, {{QString(), 0, 0s}}, {{u"علی | ۰۹۱۲"_s, 0.5, 90s}}};
    for (const auto& c : cases) {
        const auto back = PlaybackWatermark::fromStored(c.mark.stored());
        ASSERT_TRUE(back) << c.mark.stored().toStdString();
        EXPECT_EQ(back->text, c.mark.text);
        // The opacity has been through decimal text, so it is compared with the small tolerance
        // for doubles rather than bit for bit.
        EXPECT_DOUBLE_EQ(back->opacity, c.mark.opacity);
        EXPECT_EQ(back->period, c.mark.period);
    }
}

TEST(PlaybackWatermarkTest, MalformedStoredTextReadsAsNone) {
    // The rows cover too few fields, an opacity or a period that is not a number, and an empty
    // period. None of them gives a watermark with partly filled or zero values; the whole text is
    // rejected.
    for (const QString& stored :
         {u""_s, u"text"_s, u"text|0.5"_s, u"text|x|10"_s, u"text|0.5|ten"_s, u"text|0.5|"_s}) {
        EXPECT_EQ(PlaybackWatermark::fromStored(stored).has_value(), false) << stored.toStdString();
    }
}

TEST(DownloadStatusTest, StoredNamesReadBackAndUnknownIsFailed) {
    for (DownloadStatus::Value v : {DownloadStatus::queued, DownloadStatus::downloading,
                                    DownloadStatus::ready, DownloadStatus::failed}) {
        // Each status is turned into its name and back, so a name changed on one side only would
        // fail here.
        EXPECT_EQ(DownloadStatus::fromName(DownloadStatus(v).name()), v);
    }
    // An unknown name, a different case and an empty name read as failed, so an unreadable record
    // is not taken for a finished or running download.
    EXPECT_EQ(DownloadStatus::fromName(u"paused"), DownloadStatus::failed);
    EXPECT_EQ(DownloadStatus::fromName(u"Ready"), DownloadStatus::failed);
    EXPECT_EQ(DownloadStatus::fromName(u""), DownloadStatus::failed);
}

TEST(OfflineDownloadTest, StartsDownloadingAndProgressesByCopies) {
    // A new download is already downloading, not queued, with both counters at zero and the given
    // total of 40.
    const OfflineDownload d =
        OfflineDownload::started({5, u"intro"_s, u"arduino"_s, u"arduino"_s}, 40);
    EXPECT_EQ(d.status, DownloadStatus::downloading);
    EXPECT_EQ(d.bytes, 0);
    EXPECT_EQ(d.done, 0);
    EXPECT_EQ(d.total, 40);
    // withProgress takes the bytes first and then the finished count; the total and the lesson are
    // carried over through both copies.
    const OfflineDownload later = d.withProgress(1024, 3).withStatus(DownloadStatus::ready);
    EXPECT_EQ(later.bytes, 1024);
    EXPECT_EQ(later.done, 3);
    EXPECT_EQ(later.total, 40);
    EXPECT_EQ(later.status, DownloadStatus::ready);
    EXPECT_EQ(later.lesson.lessonId, 5);
}

TEST(CertificateTest, DownloadableOnlyUnrevokedWithALink) {
    // Two conditions must hold together: the certificate is not revoked and the link is not empty.
    // A link that is present but empty counts the same as a missing one, so testing the optional
    // alone would not be enough.
    const struct {
        bool revoked;
        std::optional<QString> pdf;
        bool downloadable;
    } cases[] = {
        {false, u"https://x.test/c.pdf"_s, true},
        {true, u"https://x.test/c.pdf"_s, false},
        {false, u""_s, false},
        {false, std::nullopt, false},
    };
    for (const auto& c : cases) {
        Certificate cert;
        cert.revoked = c.revoked;
        cert.pdfUrl = c.pdf;
        EXPECT_EQ(cert.isDownloadable(), c.downloadable)
            << c.revoked << c.pdf.value_or(u"-"_s).toStdString();
    }
}

TEST(QuizTest, QuestionKindComparesExactly) {
    EXPECT_EQ(QuizQuestionKind::fromWire(u"multiple"), QuizQuestionKind::multiple);
    // Only the exact lower-case text gives multiple. Unknown kinds such as essay are treated as
    // single.
    EXPECT_EQ(QuizQuestionKind::fromWire(u"MULTIPLE"), QuizQuestionKind::single);
    EXPECT_EQ(QuizQuestionKind::fromWire(u"single"), QuizQuestionKind::single);
    EXPECT_EQ(QuizQuestionKind::fromWire(u"essay"), QuizQuestionKind::single);
    EXPECT_FALSE(Quiz{}.openAttempt.has_value());
}

TEST(QuizTest, SubmissionKeepsQuestionOrder) {
    // Keys keep the order in which they were first inserted, so 30 stays ahead of 10 and is not
    // sorted by number. The second insert for 30 replaces the list {2} with {3} instead of adding
    // to it.
    QuizSubmission s;
    s.insert(30, {2});
    s.insert(10, {5, 6});
    s.insert(30, {3}); // a changed answer stays in its place
    EXPECT_EQ(s.keys(), (QList<qint64>{30, 10}));
    EXPECT_EQ(s.value(30), (QList<qint64>{3}));
}

TEST(QuestionPageTest, AppendingKeepsShownItemsAndTakesTheNewNumbers) {
    LessonQuestion q1;
    q1.body = u"one"_s;
    LessonQuestion q2;
    q2.body = u"two"_s;
    // The second question carries a reply, to show that appending keeps nested answers.
    q2.answers = {q1};
    const QuestionPage first{{q1}, 1, 3, 5};
    // The items are joined with the shown ones first, while the page number and total come from
    // the newer page: the total goes from 5 to 6, because questions may be added between two
    // requests.
    const QuestionPage both = first.appended(QuestionPage{{q2}, 2, 3, 6});
    ASSERT_EQ(both.items.size(), 2);
    EXPECT_EQ(both.items[1].body, u"two"_s);
    EXPECT_EQ(both.items[1].answers.size(), 1);
    EXPECT_EQ(both.currentPage, 2);
    EXPECT_EQ(both.total, 6);
}

namespace {
// This is 18:00 in local time, as no time zone is given. The workshop times below are offsets from
// it.
const QDateTime kSix = QDateTime(QDate(2026, 12, 18), QTime(18, 0));

Workshop workshop(WorkshopStatus status, int minutes = 90) {
    Workshop w;
    w.startsAt = kSix;
    w.durationMinutes = minutes;
    w.status = status;
    // Joining opens 15 minutes before the start, at 17:45.
    w.joinOpensAt = kSix.addSecs(-15 * 60);
    return w;
}
} // namespace

TEST(WorkshopTest, EndsAfterItsDuration) {
    EXPECT_EQ(workshop(WorkshopStatus::scheduled).endsAt(),
              QDateTime(QDate(2026, 12, 18), QTime(19, 30)));
}

TEST(WorkshopTest, CountsDownUntilTheEndWhileNoJoinLink) {
    const QDateTime anHourBefore = kSix.addSecs(-3600);
    // Counting needs three things: a scheduled or live status, no join link, and a time before the
    // end. The start does not stop it, so a live workshop without a link still counts an hour in.
    // The end is exclusive: with 90 minutes, second 5399 after the start counts and second 5400
    // does not. Ended, cancelled and unknown workshops do not count even an hour before the start.
    const struct {
        const char* name;
        WorkshopStatus status;
        bool withLink;
        QDateTime now;
        bool counting;
    } cases[] = {
        {"scheduled, an hour before", WorkshopStatus::scheduled, false, anHourBefore, true},
        {"link published", WorkshopStatus::scheduled, true, anHourBefore, false},
        {"live after the start", WorkshopStatus::live, false, kSix.addSecs(60 * 60), true},
        {"live a second before the end", WorkshopStatus::live, false, kSix.addSecs(90 * 60 - 1),
         true},
        {"live at the end", WorkshopStatus::live, false, kSix.addSecs(90 * 60), false},
        {"live after the end", WorkshopStatus::live, false, kSix.addSecs(100 * 60), false},
        {"ended", WorkshopStatus::ended, false, anHourBefore, false},
        {"cancelled", WorkshopStatus::cancelled, false, anHourBefore, false},
        {"unknown", WorkshopStatus::unknown, false, anHourBefore, false},
    };
    for (const auto& c : cases) {
        Workshop w = workshop(c.status);
        if (c.withLink) {
            w.joinUrl = u"https://meet.test/w"_s;
        }
        EXPECT_EQ(w.isCountingDown(c.now), c.counting) << c.name;
    }
}

TEST(WorkshopTest, UntilJoinableStopsAtZero) {
    const Workshop w = workshop(WorkshopStatus::scheduled);
    // At 17:00 there are 45 minutes until 17:45, so the wait runs to the opening of the room and
    // not to the start at 18:00.
    EXPECT_EQ(w.untilJoinable(kSix.addSecs(-3600)), std::chrono::milliseconds(45min));
    EXPECT_EQ(w.untilJoinable(w.joinOpensAt), 0ms);
    // One second after the opening the difference would be negative; it is held at zero.
    EXPECT_EQ(w.untilJoinable(w.joinOpensAt.addSecs(1)), 0ms);
    // The same instant in UTC gives the same answer.
    EXPECT_EQ(w.untilJoinable(kSix.addSecs(-3600).toUTC()), std::chrono::milliseconds(45min));
}

TEST(WorkshopTest, StatusFromWireAndJoinLinkCheck) {
    EXPECT_EQ(WorkshopStatus::fromWire(u"scheduled"), WorkshopStatus::scheduled);
    EXPECT_EQ(WorkshopStatus::fromWire(u"live"), WorkshopStatus::live);
    EXPECT_EQ(WorkshopStatus::fromWire(u"ended"), WorkshopStatus::ended);
    EXPECT_EQ(WorkshopStatus::fromWire(u"cancelled"), WorkshopStatus::cancelled);
    // New or differently cased states become unknown, which has no wire text of its own, so it
    // cannot be written back as a state the service would know.
    EXPECT_EQ(WorkshopStatus::fromWire(u"postponed"), WorkshopStatus::unknown);
    EXPECT_EQ(WorkshopStatus::fromWire(u"Live"), WorkshopStatus::unknown);
    EXPECT_EQ(WorkshopStatus(WorkshopStatus::unknown).wire(), std::nullopt);

    Workshop w = workshop(WorkshopStatus::live);
    w.joinUrl = u"https://meet.test/room"_s;
    EXPECT_EQ(w.joinLink(), QUrl(u"https://meet.test/room"_s));
    // A filled address is not enough for a link: this one has a scheme other than a web address,
    // and joinLink returns nothing for it.
    w.joinUrl = u"javascript:alert(1)"_s;
    EXPECT_EQ(w.joinLink(), std::nullopt);
}

TEST(WorkshopTest, ReminderCopyKeepsTheRest) {
    Workshop w = workshop(WorkshopStatus::scheduled);
    w.title = u"Soldering"_s;
    const Workshop reminded = w.withReminder(true);
    EXPECT_TRUE(reminded.hasReminder);
    EXPECT_EQ(reminded.title, w.title);
    EXPECT_EQ(reminded.startsAt, w.startsAt);
    // The flag can be cleared the same way, starting from the copy that has it set.
    EXPECT_FALSE(reminded.withReminder(false).hasReminder);
}

TEST(ContinueLearningTest, ProgressIsClampedToOne) {
    // The percentage is divided by 100 and held between 0 and 1, so 130 gives 1.0 and -5 gives 0.0
    // instead of running past either end.
    const struct {
        int pct;
        double progress;
    } cases[] = {{45, 0.45}, {0, 0.0}, {100, 1.0}, {130, 1.0}, {-5, 0.0}};
    for (const auto& c : cases) {
        ContinueLearning cl;
        cl.progressPct = c.pct;
        EXPECT_DOUBLE_EQ(cl.progress(), c.progress) << c.pct;
    }
}

TEST(HomeValuesTest, BlogPickVideoTypeAndDefaults) {
    EXPECT_TRUE(BlogPick::isVideoType(u"video"));
    EXPECT_FALSE(BlogPick::isVideoType(u"article"));
    // The type is compared case-sensitively, as the wire texts are.
    EXPECT_FALSE(BlogPick::isVideoType(u"Video"));
    // A summary that has not been filled has neither a course to continue nor a workshop, so both
    // must be checked before use.
    const HomeSummary empty;
    EXPECT_FALSE(empty.continueLearning);
    EXPECT_FALSE(empty.upcomingWorkshop);
}

TEST(MyCoursesTest, FiltersInTabOrderWithServiceNames) {
    QStringList names;
    // The list is reached through members here, and all is the name of the first filter.
    for (MyCoursesFilter f : MyCoursesFilter::members) {
        names.append(f.name());
    }
    EXPECT_EQ(names, (QStringList{u"all"_s, u"learning"_s, u"completed"_s}));
}

TEST(StreakDetailTest, GoalCopyKeepsTheRest) {
    StreakDetail d;
    d.currentDays = 4;
    // The week holds one day, so its size shows whether the list was carried into the copy along
    // with the day count.
    d.week = {StreakDay{1, 20, 1, true, false, false}};
    const StreakDetail next = d.withGoalMinutes(45);
    EXPECT_EQ(next.goalMinutes, 45);
    EXPECT_EQ(next.currentDays, 4);
    EXPECT_EQ(next.week.size(), 1);
}
