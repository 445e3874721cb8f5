/*
 * Opens certificate, order and profile pages through a real router and provider container, with
 * fakes in place of the repositories. A test binds its fakes, opens a location, takes the page's
 * actions object from the top of the router and works on that. Calls start asynchronous work, so
 * the event loop is settled before results are checked, except where the state right after a call
 * is the point. Several tests invalidate or change a provider under an open page and check that
 * the page moves to the object made in its place.
 */
#include "zuvo_core/src/fa.h"
#include "zuvo_desktop/src/platform/desktop_downloads_sink.h"
#include "zuvo_desktop/src/providers/account_providers.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_desktop/src/session/session_controller.h"
#include "zuvo_feature_auth/src/auth_providers.h"
#include "zuvo_feature_auth/src/profile_form_page.h"
#include "zuvo_feature_orders/src/order_controller.h"
#include "zuvo_feature_orders/src/order_page.h"
#include "zuvo_feature_orders/src/order_providers.h"
#include "zuvo_feature_orders/src/orders_controller.h"
#include "zuvo_feature_orders/src/orders_page.h"
#include "zuvo_feature_profile/src/certificates_controller.h"
#include "zuvo_feature_profile/src/certificates_page.h"
#include "zuvo_feature_profile/src/certificates_providers.h"
#include "zuvo_testing/src/in_memory_token_store.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/recording_sink.h"
#include "zuvo_testing/support/router_ref.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_testing/support/wait_for.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace zuvo::desktop;
using zuvo::core::Err;
using zuvo::core::Ok;
using zuvo::domain::Certificate;
using zuvo::feature::profile::CertificateDownloads;
using zuvo::feature::profile::CertificatesPage;
using zuvo::state::Override;
using zuvo::state::Provider;
using zuvo::state::ProviderContainer;
using zuvo::state::Ref;

using zuvo::testing::RecordingSink;
using zuvo::testing::u8;

using zuvo::testing::settleDeleting;

using zuvo::testing::refProvider;

// Writes a small PDF to the path it is given; while `hold` is set it waits for the gate.
class FakeCertificates final : public zuvo::data::CertificateRepository {
public:
    QList<Certificate> list;
    // A serial listed here still counts as a download, but no file is written for it.
    QStringList failing; // serials whose download fails
    int downloads = 0;
    // Read once as a download begins, so it must be set before start().
    bool hold = false;
    zuvo::testing::Gate gate;

    zuvo::data::Outcome<QList<Certificate>> certificates() override { co_return Ok{list}; }
    zuvo::data::Outcome<void> download(QString serial, QString savePath) override {
        // Counted before the wait and the failure check. A count of 0 therefore means the
        // repository was never asked, not that the download failed.
        ++downloads;
        if (hold) {
            co_await gate.wait();
        }
        if (failing.contains(serial)) {
            co_return Err{zuvo::core::NotFound::make()};
        }
        // The file is a local, so it is closed and its bytes flushed as the coroutine returns,
        // before the caller goes on with the saved path.
        QFile file(savePath);
        file.open(QIODevice::WriteOnly);
        file.write("%PDF-1.4\n");
        co_return Ok{};
    }
};

// The PDF address is built from the serial, so "VA-1" gives one ending in "VA-1.pdf". Without a
// PDF the address stays empty.
Certificate certificate(const char* serial, const char* title, bool withPdf = true) {
    Certificate c;
    c.serial = u8(serial);
    c.courseTitle = u8(title);
    c.holderName = u8("سارا احمدی");
    if (withPdf) {
        c.pdfUrl = u8("https://cdn.example/") + c.serial + u8(".pdf");
    }
    return c;
}

// A signed-in router over a container with the given bindings.
class PageObjectTest : public ::testing::Test {
protected:
    // The order matters: the container must exist before the router can take its ref from it, and
    // the session is signed in with a completed profile before the router resolves the first
    // location.
    void open(std::vector<Override> bindings, const char* location) {
        container = std::make_unique<ProviderContainer>(std::move(bindings));
        session = std::make_shared<SessionController>(
            std::make_shared<zuvo::testing::InMemoryTokenStore>());
        session->signedIn();
        session->profileCompleted(true);
        router =
            std::make_unique<DesktopRouter>(u8(location), session, container->read(refProvider));
        settleDeleting();
    }
    // The router goes first, by hand. Members of a derived fixture, such as the temporary folder
    // and the repository, are destroyed before those of this class, so without this the pages
    // would outlive them.
    void TearDown() override { router.reset(); }
    // The queue the pages announce in.
    zuvo::ui::SnackQueue& snack() { return *container->read(zuvo::ui::snackQueueProvider); }
    // Gives null when the top page's actions are not a T. The object belongs to the page shown
    // now, so fetch it again after navigating.
    template <class T> T* actions() { return qobject_cast<T*>(router->top()->actions()); }

    std::unique_ptr<ProviderContainer> container;
    std::shared_ptr<SessionController> session;
    std::unique_ptr<DesktopRouter> router;
};

// Opens the certificates page with two certificates and a sink that writes into a temporary
// folder, so the saved files can be looked for on disk.
class CertificateDownloadsTest : public PageObjectTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // folder and on `downloads`.
        ASSERT_TRUE(folder.isValid());
        repo->list = {certificate("VA-2026-000418", "مبانی الکترونیک برای همه"),
                      certificate("VA-2026-000377", "پروژه‌های بی‌سیم")};
        open({zuvo::feature::profile::certificateRepositoryProvider.overrideWithValue(
                  std::shared_ptr<zuvo::data::CertificateRepository>(repo)),
              zuvo::feature::profile::certificateSinkProvider.overrideWithValue(
                  std::shared_ptr<zuvo::data::AttachmentSink>(sink))},
             "/certificates");
        // The page shows the list before anything can be downloaded.
        container->read(zuvo::feature::profile::certificatesProvider);
        // The list has to arrive before a test starts a download by its serial.
        settleDeleting();
        downloads = qobject_cast<CertificateDownloads*>(actions<CertificatesPage>()->downloads());
        ASSERT_NE(downloads, nullptr);
    }
    // Declared before `sink`, whose initializer uses this folder's path.
    QTemporaryDir folder;
    std::shared_ptr<FakeCertificates> repo = std::make_shared<FakeCertificates>();
    // The real desktop sink does the saving, while the wrapper notes which files were asked to be
    // revealed.
    std::shared_ptr<RecordingSink> sink =
        std::make_shared<RecordingSink>(std::make_shared<DesktopDownloadsSink>(folder.path()));
    CertificateDownloads* downloads = nullptr;
};

TEST_F(CertificateDownloadsTest, SavesUnderTheTitleAndSerialWithACounterTheSecondTime) {
    auto& snack = this->snack();
    // The name is the title, a dash and the serial. The counter for a repeated file starts at 2,
    // and its digit comes from Fa::number so the expected name matches the digits the app writes.
    const QString first = u8("مبانی الکترونیک برای همه — VA-2026-000418.pdf");
    const QString second =
        u8("مبانی الکترونیک برای همه — VA-2026-000418 (") + zuvo::core::Fa::number(2) + u8(").pdf");
    downloads->start(u8("VA-2026-000418"));
    settleDeleting();
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(first)));
    EXPECT_EQ(snack.text(), u8("فایل ذخیره شد"));
    EXPECT_EQ(snack.actionLabel(), u8("نمایش در پوشه"));
    EXPECT_TRUE(snack.sticky());
    // Runs the snack's action, which must pass on the full path of the file just saved.
    snack.act();
    settleDeleting();
    EXPECT_EQ(sink->revealed, QStringList{folder.filePath(first)});

    // The first file is still in the folder, so the same name is taken and the counter is needed.
    downloads->start(u8("VA-2026-000418"));
    settleDeleting();
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(second)));
}

TEST_F(CertificateDownloadsTest, OneDownloadAtATimeForThePage) {
    // The first download waits at the gate, which leaves the page busy while the second is tried.
    repo->hold = true;
    downloads->start(u8("VA-2026-000418"));
    settleDeleting();
    EXPECT_EQ(downloads->downloading(), u8("VA-2026-000418"));
    downloads->start(u8("VA-2026-000377"));
    settleDeleting();
    // The second start did not reach the repository while the first was still out.
    EXPECT_EQ(repo->downloads, 1);
    repo->gate.open();
    settleDeleting();
    EXPECT_EQ(downloads->downloading(), QString());
}

TEST_F(CertificateDownloadsTest, AFailureStaysUnderItsRowUntilTheNextDownload) {
    repo->failing = {u8("VA-2026-000377")};
    downloads->start(u8("VA-2026-000377"));
    settleDeleting();
    EXPECT_EQ(downloads->errorSerial(), u8("VA-2026-000377"));
    EXPECT_EQ(downloads->errorMessage(), zuvo::core::NotFound::make()->message());
    // The failure is shown under its row alone, with nothing announced in the snack queue.
    EXPECT_FALSE(snack().showing());
    downloads->start(u8("VA-2026-000418"));
    // Checked before settling, which shows that start() clears the old error itself and does not
    // wait for the new download to end.
    EXPECT_EQ(downloads->errorSerial(), QString()) << "cleared as the next one starts";
    settleDeleting();
    EXPECT_EQ(downloads->errorSerial(), QString());
}

TEST_F(CertificateDownloadsTest, AFolderThatCannotBeMadeIsAnUnknownFailureUnderTheRow) {
    // The sink now fails to provide a place for the file.
    sink->broken = true;
    downloads->start(u8("VA-2026-000418"));
    settleDeleting();
    EXPECT_EQ(downloads->downloading(), QString());
    EXPECT_EQ(downloads->errorSerial(), u8("VA-2026-000418"));
    EXPECT_EQ(downloads->errorMessage(), zuvo::core::UnknownFailure::make()->message());
    // The place to save is settled before the repository is asked, so a failure there costs no
    // download.
    EXPECT_EQ(repo->downloads, 0);
}

TEST_F(CertificateDownloadsTest, AnAccountResetWhileShownShowsTheNewAccountsList) {
    auto* page = actions<CertificatesPage>();
    // Kept only for comparing addresses. The old controller may be gone after the invalidation, so
    // it must not be used.
    QObject* before = page->certificates();
    int changes = 0;
    QObject::connect(page, &CertificatesPage::certificatesChanged, [&] { ++changes; });
    container->invalidate(zuvo::feature::profile::certificatesProvider);
    settleDeleting();
    auto* now = qobject_cast<zuvo::feature::profile::CertificatesController*>(page->certificates());
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, before);
    // The page announces the new controller once, although that controller also goes through a
    // load of its own.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(now->state().loading);
    // The new controller has loaded again from the same fake, hence the same two certificates.
    EXPECT_EQ(now->state().items.size(), 2);
}

// No sink is bound here, so the page has nowhere to save. The certificate does have a PDF, which
// leaves the sink as the only reason for the refusal.
TEST_F(PageObjectTest, WithoutASinkNothingCanBeDownloaded) {
    auto repo = std::make_shared<FakeCertificates>();
    repo->list = {certificate("VA-1", "الف")};
    open({zuvo::feature::profile::certificateRepositoryProvider.overrideWithValue(
             std::shared_ptr<zuvo::data::CertificateRepository>(repo))},
         "/certificates");
    container->read(zuvo::feature::profile::certificatesProvider);
    settleDeleting();
    auto* downloads = qobject_cast<CertificateDownloads*>(actions<CertificatesPage>()->downloads());
    EXPECT_FALSE(downloads->canDownload());
    // Called in spite of canDownload() being false, to show that start() itself refuses and does
    // not rely on the page hiding the button.
    downloads->start(u8("VA-1"));
    settleDeleting();
    EXPECT_EQ(repo->downloads, 0);
}

// Answers page 1 at once, counting the requests.
class CountingOrders final : public zuvo::data::OrderRepository {
public:
    int pages = 0;
    // The page number is ignored and the answer is an empty page, so the count depends only on how
    // often the list is asked for.
    zuvo::data::Outcome<zuvo::domain::OrdersPage> orders(int) override {
        ++pages;
        co_return Ok{zuvo::domain::OrdersPage{}};
    }
    zuvo::data::Outcome<zuvo::domain::Order> order(QString number) override {
        zuvo::domain::Order o;
        // The number asked for is echoed back, which lets a test check that the one in the
        // location reached the order.
        o.summary.number = number;
        co_return Ok{o};
    }
    zuvo::data::Outcome<zuvo::domain::Order> place(zuvo::domain::OrderDraft) override {
        co_return Err{zuvo::core::sharedUnknownFailure()};
    }
    zuvo::data::Outcome<zuvo::domain::Order> cancel(QString) override {
        co_return Err{zuvo::core::sharedUnknownFailure()};
    }
};

TEST_F(PageObjectTest, TheOrdersListLoadsAnewEachTimeItIsShown) {
    auto repo = std::make_shared<CountingOrders>();
    open({zuvo::feature::orders::orderRepositoryProvider.overrideWithValue(
             std::shared_ptr<zuvo::data::OrderRepository>(repo))},
         "/orders");
    auto* list = actions<zuvo::feature::orders::OrdersPage>();
    // The test plays the part of the page being shown. Opening the location and entering for the
    // first time must add up to one request, not two.
    list->enter();
    settleDeleting();
    EXPECT_EQ(repo->pages, 1) << "the first entry is the first load";
    list->enter();
    settleDeleting();
    EXPECT_EQ(repo->pages, 2);
}

// A sign-in that resumes "/orders" resets the account's providers after the page is made: the
// page shows the list of the controller made anew, not the one that was let go mid-load.
TEST_F(PageObjectTest, TheOrdersPageFollowsTheListMadeAnewForTheAccount) {
    auto repo = std::make_shared<CountingOrders>();
    open({zuvo::feature::orders::orderRepositoryProvider.overrideWithValue(
             std::shared_ptr<zuvo::data::OrderRepository>(repo))},
         "/orders");
    auto* list = actions<zuvo::feature::orders::OrdersPage>();
    QObject* first = list->orders();
    // Attached after the page is open, so it counts only what the invalidation below brings about.
    QSignalSpy changed(list, &zuvo::feature::orders::OrdersPage::changed);
    container->invalidate(zuvo::feature::orders::ordersProvider);
    settleDeleting();
    // The number of signals is left open; what matters is that there was one and which controller
    // the page holds afterwards.
    ASSERT_GE(changed.count(), 1);
    EXPECT_NE(static_cast<QObject*>(list->orders()), first);
    // Being different from the old one is not enough: the page must share the container's current
    // controller, or it would show a list that nobody else updates.
    EXPECT_EQ(list->orders(), container->read(zuvo::feature::orders::ordersProvider).get());
}

TEST_F(PageObjectTest, TheOrderLivesWhileItsPageIsShownAndCopiesItsTrackingCode) {
    auto repo = std::make_shared<CountingOrders>();
    open({zuvo::feature::orders::orderRepositoryProvider.overrideWithValue(
             std::shared_ptr<zuvo::data::OrderRepository>(repo))},
         "/orders/ZV-2041");
    auto* detail = actions<zuvo::feature::orders::OrderPage>();
    settleDeleting();
    auto* order = qobject_cast<zuvo::feature::orders::OrderController*>(detail->controller());
    ASSERT_NE(order, nullptr);
    // The number is the last part of the location opened above.
    EXPECT_EQ(order->state().number(), u8("ZV-2041"));
    // Asked through contains(), because read() would make the provider and hide whether the page
    // was keeping it alive.
    EXPECT_TRUE(container->contains(zuvo::feature::orders::orderProvider(u8("ZV-2041"))));

    detail->copyTrackingCode(u8("TRK-58127734"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u8("TRK-58127734"));
    EXPECT_EQ(snack().text(), u8("کد رهگیری کپی شد"));

    // Leaving for the list drops the order page, and once that has settled its provider must be
    // gone from the container.
    router->go(u8("/orders"));
    settleDeleting();
    EXPECT_FALSE(container->contains(zuvo::feature::orders::orderProvider(u8("ZV-2041"))));
}

// The form is rebuilt with each new profile; the page must show the one a save writes to.
TEST_F(PageObjectTest, TheProfileFormPageFollowsTheFormOfTheCurrentProfile) {
    namespace auth = zuvo::feature::auth;
    // Watching profileProvider ties the two together: a state set on it below rebuilds the current
    // profile and with it the form.
    open({auth::currentProfileProvider.overrideWith(
             [](Ref& ref) { return ref.watch(profileProvider)->state(); })},
         "/profile/edit");
    auto* page = actions<auth::ProfileFormPage>();
    ASSERT_NE(page, nullptr);
    QObject* first = page->form();
    QSignalSpy changed(page, &auth::ProfileFormPage::changed);
    zuvo::domain::UserProfile sara;
    sara.name = u8("سارا");
    // Stands for a profile that arrives while the form page is already open.
    container->read(profileProvider)->setState(sara);
    settleDeleting();
    EXPECT_GE(changed.count(), 1);
    auto* form = qobject_cast<auth::ProfileFormController*>(page->form());
    ASSERT_NE(form, nullptr);
    EXPECT_NE(static_cast<QObject*>(form), first);

    // A one-letter name is refused. The error is looked up in the new form, so it shows that
    // submit() writes to the form the page now shows and not to the first one.
    page->submit(u8("س"), QString());
    settleDeleting();
    EXPECT_EQ(form->state().inlineErrorFor(u8("name")), u8("نام را وارد کنید"));
}

} // namespace
