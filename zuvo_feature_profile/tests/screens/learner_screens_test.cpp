/*
 * Checks the desktop views for a learner's courses and certificates by loading them in QML with
 * hand-built states. Small builders make the courses, certificates and states; the fixture
 * converts their items to row cards, puts the cards in list models and passes models and states to
 * the view together. Tests then read labels, click items found by object name and spy on the
 * view's signals. No controller runs here, so a signal changes nothing on screen until a test
 * loads the view again with another state.
 */
#include "profile_screen_test.h"
#include "zuvo_feature_profile/src/certificates_controller.h"
#include "zuvo_feature_profile/src/my_courses_controller.h"

#include <QAbstractItemModelTester>

#include <QSignalSpy>

namespace {

using namespace zuvo::feature::profile;
using zuvo::domain::Certificate;
using zuvo::domain::EnrolledCourse;
using zuvo::domain::MyCoursesFilter;
using zuvo::testing::u8;

// The percentage is given and not worked out from the minutes, so the two can be set apart.
// Subtitle and last lesson stay unset for the caller to fill in.
EnrolledCourse course(const char* slug, const char* title, int pct, int watched, int duration) {
    EnrolledCourse c;
    c.slug = u8(slug);
    c.title = u8(title);
    c.progressPct = pct;
    c.watchedMinutes = watched;
    c.durationMinutes = duration;
    return c;
}

MyCoursesState allCourses() {
    MyCoursesState s;
    s.loading = false;
    // In the order of the tabs: all, learning, completed. Entered by hand, they must agree with
    // the list below, where three courses are under 100 percent and two are at 100.
    s.counts = {5, 3, 2};
    EnrolledCourse soldering =
        course("soldering-repair", "لحیم‌کاری و تعمیر بردها", 45, 68, 150);
    soldering.subtitle = u8("از هویه تا تعویض قطعه");
    // A last lesson with both id and title: the row's second line names the lesson, and the
    // subtitle above gives way to it.
    soldering.lastLessonId = 214;
    soldering.lastLessonTitle = u8("تعویض خازن‌های برد");
    EnrolledCourse motors = course("motors-drivers", "موتورها و درایورها", 0, 0, 45);
    motors.subtitle = u8("موتور DC، پله‌ای و سروو");
    // An id without a title. The row falls back to the subtitle, yet resuming still opens lesson
    // 301.
    motors.lastLessonId = 301;
    // Has neither subtitle nor last lesson, so its second line is hidden and resuming leads to the
    // course page. At 99 percent it still counts as being learned.
    EnrolledCourse printing =
        course("3d-printing", "چاپ سه‌بعدی از صفر", 99, 300, 310);
    EnrolledCourse basics = course("electronics-basics", "مبانی الکترونیک برای همه", 100, 240, 240);
    EnrolledCourse wireless =
        course("wireless-projects", "پروژه‌های بی‌سیم", 100, 200, 200);
    s.courses = {soldering, motors, printing, basics, wireless};
    return s;
}

// Without further changes a certificate has no PDF link. The date is given in ASCII digits, and
// the page is expected to show it in Persian ones.
Certificate certificate(const char* serial, const char* title, bool revoked = false) {
    Certificate c;
    c.serial = u8(serial);
    c.courseTitle = u8(title);
    c.holderName = u8("سارا احمدی");
    c.courseSlug = u8("electronics-basics");
    c.issuedOnJalali = u8("1405/08/23");
    c.revoked = revoked;
    return c;
}

// Produces a finished load, so certificates({}) means an empty result and not a pending one.
CertificatesState certificates(QList<Certificate> items) {
    CertificatesState s;
    s.loading = false;
    s.items = std::move(items);
    return s;
}

// One certificate for each kind of row: valid with a PDF, valid without one, and revoked with a
// reason. Two of the three are valid, which the courses banner relies on.
CertificatesState threeCertificates() {
    Certificate first = certificate("VA-2026-000418", "مبانی الکترونیک برای همه");
    first.pdfUrl = u8("https://cdn.example/VA-2026-000418.pdf");
    Certificate revoked = certificate("VA-2026-000102", "آردوینو برای شروع", true);
    revoked.revocationReason =
        u8("به‌دلیل تکرار نتیجهٔ آزمون باطل شد");
    return certificates(
        {first, certificate("VA-2026-000377", "پروژه‌های بی‌سیم"), revoked});
}

class LearnerScreens : public zuvo::testing::ProfileScreenTest {
protected:
    // The views take their rows as the controllers give them: models, kept until the engine
    // goes.
    QQuickItem* courses(const MyCoursesState& s, const CertificatesState& c = certificates({})) {
        auto* rows = new EnrolledCourseList(&harness.engine());
        // Watches the model from before it is filled, so a fault in set() is caught too; Fatal
        // mode then ends the run.
        new QAbstractItemModelTester(rows, QAbstractItemModelTester::FailureReportingMode::Fatal,
                                     rows);
        // The list shown comes from these cards, while the view reads the tabs, filter and failure
        // from the state passed beside them. Both are built from the same s, so they can't
        // disagree.
        rows->set(enrolledCards(s.courses));
        return view("MyCoursesDesktopView",
                    {{"coursesState", QVariant::fromValue(s)},
                     {"courses", QVariant::fromValue(static_cast<QObject*>(rows))},
                     {"certificatesState", QVariant::fromValue(c)}});
    }
    QQuickItem* certificatesPage(const CertificatesState& s, QVariantMap more = {}) {
        auto* rows = new CertificateList(&harness.engine());
        new QAbstractItemModelTester(rows, QAbstractItemModelTester::FailureReportingMode::Fatal,
                                     rows);
        rows->set(certificateCards(s.items));
        // Inserting replaces an existing key, so a certificatesState or certificates entry in more
        // is overwritten. The map is for the extra properties, such as canDownload.
        more.insert("certificatesState", QVariant::fromValue(s));
        more.insert("certificates", QVariant::fromValue(static_cast<QObject*>(rows)));
        return view("CertificatesDesktopView", more);
    }
};

TEST_F(LearnerScreens, MyCoursesTabsRowsAndTheBanner) {
    // The certificates are passed as well because the banner is drawn from their state and not
    // from the completed courses.
    ASSERT_NE(courses(allCourses(), threeCertificates()), nullptr);
    EXPECT_EQ(text(in(u8("filter-all"), "tabLabel")), u8("همه (۵)"));
    EXPECT_EQ(text(in(u8("filter-learning"), "tabLabel")), u8("در حال یادگیری (۳)"));
    EXPECT_EQ(text(in(u8("filter-completed"), "tabLabel")), u8("تکمیل‌شده (۲)"));
    EXPECT_EQ(text(in(u8("course:soldering-repair"), "secondLine")),
              u8("درس تعویض خازن‌های برد"));
    // Minutes become whole hours: 68 is about 1.1 and reads 1, 150 is 2.5 and reads 3. In the
    // motors course 45 minutes read as 1 hour, so a short course doesn't show a length of zero.
    EXPECT_EQ(text(in(u8("course:soldering-repair"), "watched")), u8("۱ از ۳ ساعت"));
    EXPECT_EQ(text(in(u8("course:soldering-repair"), "percent")), u8("۴۵٪"));
    EXPECT_EQ(text(in(u8("course:motors-drivers"), "watched")), u8("۰ از ۱ ساعت"));
    EXPECT_EQ(text(in(u8("course:motors-drivers"), "secondLine")),
              u8("موتور DC، پله‌ای و سروو"))
        << "a last lesson without a title shows the subtitle";
    EXPECT_FALSE(shows(in(u8("course:3d-printing"), "secondLine")));
    // At 99 percent the button still says continue; the change to review comes with the finished
    // course checked next.
    EXPECT_EQ(label(in(u8("course:3d-printing"), "resume")), u8("ادامه"));
    EXPECT_EQ(label(in(u8("course:electronics-basics"), "resume")), u8("مرور"));
    // Three certificates go in and the revoked one is left out, giving two. The line below names
    // the first valid course and counts the remaining one as "1 other".
    EXPECT_EQ(text(find(u8("bannerIssued"))), u8("۲ گواهی پایان دوره صادر شده است"));
    EXPECT_EQ(text(find(u8("bannerReady"))), u8("«مبانی الکترونیک برای همه» و ۱ دورهٔ دیگر"));
    harness.shoot(u8("my-courses"));
}

TEST_F(LearnerScreens, ResumeOpensTheLastLessonEvenWithoutItsTitle) {
    QQuickItem* root = courses(allCourses());
    ASSERT_NE(root, nullptr);
    // The signatures are matched as text against the view's signals, so a changed parameter type
    // there makes the spy invalid and its count stays 0.
    QSignalSpy lessons(root, SIGNAL(lessonOpened(QString, int)));
    QSignalSpy opened(root, SIGNAL(courseOpened(QString)));
    QSignalSpy selected(root, SIGNAL(filterSelected(int)));
    // This course has a lesson id and no title, so the click proves that the id alone decides
    // where resuming goes.
    click(in(u8("course:motors-drivers"), "resume"));
    ASSERT_EQ(lessons.count(), 1);
    EXPECT_EQ(lessons[0][0].toString(), u8("motors-drivers"));
    EXPECT_EQ(lessons[0][1].toInt(), 301);
    click(in(u8("course:3d-printing"), "resume"));
    ASSERT_EQ(opened.count(), 1) << "no last lesson: the course page";
    // Two clicks, one signal. The test doesn't feed the choice back into the state, so "all"
    // remains the current tab and clicking it is ignored.
    click(find(u8("filter-learning")));
    click(find(u8("filter-all")));
    ASSERT_EQ(selected.count(), 1) << "the tab shown selects nothing";
    EXPECT_EQ(selected[0][0].toInt(), 1);
}

TEST_F(LearnerScreens, OneIssuedCertificateIsReadyAndRevokedOnesAreNotCounted) {
    // With one valid certificate the banner uses its singular wording and drops the part about
    // other courses.
    ASSERT_NE(courses(allCourses(), certificates({certificate("A", "مبانی الکترونیک برای همه"),
                                                  certificate("B", "ب", true)})),
              nullptr);
    EXPECT_EQ(text(find(u8("bannerIssued"))), u8("۱ گواهی پایان دوره صادر شده است"));
    EXPECT_EQ(text(find(u8("bannerReady"))), u8("«مبانی الکترونیک برای همه» آمادهٔ دریافت است"));
    // A revoked certificate alone leaves nothing to announce, so the whole banner goes away.
    ASSERT_NE(courses(allCourses(), certificates({certificate("B", "ب", true)})), nullptr);
    EXPECT_FALSE(shows(find(u8("certificateBanner"))));
}

TEST_F(LearnerScreens, MyCoursesEmptyAndSignInStates) {
    MyCoursesState none;
    none.loading = false;
    ASSERT_NE(courses(none), nullptr);
    EXPECT_EQ(find(u8("coursesEmpty"))->property("title").toString(),
              u8("هنوز دوره‌ای نخریده‌اید"));
    EXPECT_EQ(find(u8("coursesEmpty"))->property("actionLabel").toString(), u8("مشاهدهٔ فروشگاه"));
    // The empty state depends on the filter. With no courses at all it offers the shop, while an
    // empty category has its own title and no action.
    none.filter = MyCoursesFilter::learning;
    ASSERT_NE(courses(none), nullptr);
    EXPECT_EQ(find(u8("coursesEmpty"))->property("title").toString(),
              u8("دوره‌ای در این دسته نیست"));
    EXPECT_EQ(find(u8("coursesEmpty"))->property("actionLabel").toString(), QString());

    MyCoursesState expired;
    expired.loading = false;
    // An expired session asks the learner to sign in again and hides the filter tabs, instead of
    // claiming that there are no courses.
    expired.failure = zuvo::core::SessionExpired::make();
    ASSERT_NE(courses(expired), nullptr);
    EXPECT_TRUE(shows(find(u8("coursesSignIn"))));
    EXPECT_FALSE(shows(find(u8("filterTabs"))));
    EXPECT_EQ(find(u8("coursesSignIn"))->property("title").toString(),
              u8("برای دیدن دوره‌هایتان دوباره وارد شوید"));
    harness.shoot(u8("my-courses-signin"));
}

TEST_F(LearnerScreens, CertificatesRowsWithTheirActionAndNote) {
    ASSERT_NE(certificatesPage(threeCertificates(), {{"canDownload", true}}), nullptr);
    EXPECT_EQ(text(find(u8("certificatesHeld"))), u8("۳ گواهی صادرشده"));
    EXPECT_EQ(label(find(u8("refreshCertificates"))), u8("بازخوانی"));
    const QString valid = u8("certificate:VA-2026-000418");
    // Skips the label's first character, so the comparison covers the serial that follows it.
    EXPECT_EQ(text(in(valid, "ltrLabel")).mid(1), u8("VA-2026-000418"));
    EXPECT_EQ(text(in(valid, "issuedOn")), u8("۱۴۰۵/۰۸/۲۳"));
    EXPECT_EQ(label(in(valid, "download")), u8("دریافت گواهی"));
    const QString noPdf = u8("certificate:VA-2026-000377");
    // A valid certificate without a PDF stays silent: no button, no remark about the device and no
    // note, even though downloads are possible here.
    EXPECT_FALSE(shows(in(noPdf, "download")));
    EXPECT_FALSE(shows(in(noPdf, "noDownload")));
    EXPECT_FALSE(shows(in(noPdf, "note")));
    const QString revoked = u8("certificate:VA-2026-000102");
    EXPECT_TRUE(shows(in(revoked, "revokedBadge")));
    EXPECT_FALSE(shows(in(revoked, "download")));
    // For a revoked row the note carries the revocation reason; in the second load below the same
    // item shows a download error instead.
    EXPECT_EQ(text(in(revoked, "note")),
              u8("به‌دلیل تکرار نتیجهٔ آزمون باطل شد"));
    harness.shoot(u8("certificates"));

    // The two serials each pick out one row: the first gets a disabled button with progress text,
    // the second gets the error as its note. The other rows must stay unaffected.
    ASSERT_NE(certificatesPage(threeCertificates(), {{"canDownload", true},
                                                     {"downloading", u8("VA-2026-000418")},
                                                     {"errorSerial", u8("VA-2026-000377")},
                                                     {"errorMessage", u8("خطا")}}),
              nullptr);
    EXPECT_EQ(label(in(valid, "download")), u8("در حال دریافت…"));
    EXPECT_FALSE(in(valid, "download")->isEnabled());
    EXPECT_EQ(text(in(noPdf, "note")), u8("خطا")) << "only under its own row";
    EXPECT_FALSE(shows(in(valid, "note")));
    harness.shoot(u8("certificates-downloading"));

    // canDownload is left out this time. The row that has a PDF then explains that this device
    // can't download it, in place of the button.
    ASSERT_NE(certificatesPage(threeCertificates()), nullptr);
    EXPECT_TRUE(shows(in(valid, "noDownload")));
    EXPECT_EQ(text(in(valid, "noDownload")), u8("دریافت گواهی روی این دستگاه در دسترس نیست"));
}

TEST_F(LearnerScreens, CertificatesEmptySignInAndFailure) {
    ASSERT_NE(certificatesPage(certificates({})), nullptr);
    // clang-format off
    EXPECT_EQ(find(u8("certificatesEmpty"))->property("title").toString(),
              u8("هنوز گواهی‌ای نگرفته‌اید.\nبا تمام کردن دوره و قبولی در آزمون‌هایش، گواهی صادر می‌شود."));
    // clang-format on
    CertificatesState expired = certificates({});
    // The sign-in request reuses the certificatesEmpty item with a different title, so finding
    // that item doesn't tell the two cases apart; the title does.
    expired.failure = zuvo::core::SessionExpired::make();
    ASSERT_NE(certificatesPage(expired), nullptr);
    EXPECT_EQ(find(u8("certificatesEmpty"))->property("title").toString(),
              u8("برای دیدن گواهی‌هایتان دوباره وارد شوید"));
    CertificatesState failed = certificates({});
    // Any items are absent here too, but an unreachable server must not read as "no certificates
    // yet", so the empty state stays hidden while the header still counts 0.
    failed.failure = zuvo::core::ServerUnreachable::make();
    ASSERT_NE(certificatesPage(failed), nullptr);
    EXPECT_FALSE(shows(find(u8("certificatesEmpty"))));
    EXPECT_EQ(text(find(u8("certificatesHeld"))), u8("۰ گواهی صادرشده"));
}

} // namespace
