/*
 * Drives the wallet page through a router and a provider container, with a scripted repository in
 * place of the service, and checks what the page shows, requests and saves. open() builds
 * container, session and router in that order and lands on /wallet. Page actions start
 * asynchronous work, so settleDeleting() stands between an action and the checks on its outcome.
 * Requests are read back from the repository's record, exported files from a temporary folder, and
 * messages from the snack queue in the container.
 */
#include "zuvo_desktop/src/platform/desktop_downloads_sink.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_desktop/src/router/route_entry.h"
#include "zuvo_desktop/src/session/session_controller.h"
#include "zuvo_feature_orders/src/payment_page.h"
#include "zuvo_feature_wallet/src/jalali_range_picker.h"
#include "zuvo_feature_wallet/src/wallet_controller.h"
#include "zuvo_feature_wallet/src/wallet_page.h"
#include "zuvo_testing/src/in_memory_token_store.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/recording_sink.h"
#include "zuvo_testing/support/router_ref.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace zuvo::desktop;
using namespace zuvo::feature::wallet;
using zuvo::core::Err;
using zuvo::core::Ok;
using zuvo::domain::StatementPage;
using zuvo::domain::StatementQuery;
using zuvo::domain::TransactionDirection;
using zuvo::domain::WalletKind;
using zuvo::domain::WalletMovement;
using zuvo::state::Override;
using zuvo::state::Provider;
using zuvo::state::ProviderContainer;
using zuvo::state::Ref;
namespace wallet = zuvo::feature::wallet;

using zuvo::testing::RecordingSink;
using zuvo::testing::u8;

using zuvo::testing::settleDeleting;

using zuvo::testing::refProvider;

QDateTime noon(int y, int m, int d) {
    return QDateTime(QDate(y, m, d), QTime(12, 0), Qt::LocalTime);
}

// A statement of `lastPage` pages; `failOn` fails that page, `hold` waits for the gate.
struct FakeWallet final : zuvo::data::WalletRepository {
    int lastPage = 3;
    // Zero fails nothing, because the pages asked for start at 1.
    int failOn = 0;
    // Counts failed calls too, which lets a test tell a reload from a page that merely kept its
    // old figures.
    int balances = 0;
    bool hold = false;
    zuvo::core::FailurePtr balanceFailure;
    zuvo::testing::Gate gate;
    QList<StatementQuery> asked;

    zuvo::data::Outcome<zuvo::domain::WalletBalance> balance() override {
        ++balances;
        if (balanceFailure) {
            co_return Err{balanceFailure};
        }
        co_return Ok{zuvo::domain::WalletBalance{1250000, 250000}};
    }
    zuvo::data::Outcome<StatementPage> statement(StatementQuery q) override {
        // Recorded before the wait and the failure check, so held and failed requests count too.
        asked.append(q);
        // Page 1 is never held, so a first load completes while an export stops at page 2.
        if (hold && q.page > 1) {
            co_await gate.wait();
        }
        if (q.page == failOn) {
            co_return Err{zuvo::core::NoConnectivity::make()};
        }
        // The same three rows come back whatever the page or filters, and the total is lastPage *
        // 3, so 9 for 3 pages. Filter tests therefore look at the query, not at the rows.
        const QList<WalletMovement> rows{
            {TransactionDirection::debit, WalletKind::purchase, 125000, u8("خرید سفارش ZV-1090"),
             1250000, QDateTime(QDate(2025, 4, 10), QTime(10, 35))},
            {TransactionDirection::debit, WalletKind::refund, 89000, u8("بازگشت وجه"), 1375000,
             QDateTime(QDate(2025, 4, 8), QTime(9, 0))},
            {TransactionDirection::credit, WalletKind::unknown, 50000, u8("هدیه"), 1464000,
             QDateTime(QDate(2025, 4, 6), QTime(8, 0))}};
        co_return Ok{StatementPage{rows, q.page, lastPage, lastPage * 3}};
    }
    // Refused outright: the top-up test hands the page a ready PaymentIntent instead of asking for
    // one here.
    zuvo::data::Outcome<zuvo::domain::TopupIntent> topup(qint64, QString) override {
        co_return Err{zuvo::core::sharedUnknownFailure()};
    }
    zuvo::data::Outcome<zuvo::domain::Withdrawal> withdraw(qint64, QString, QString) override {
        co_return Err{zuvo::core::sharedUnknownFailure()};
    }
};

// The cashback entry is the one that must not reach the kind menu, while the unknown kind of the
// third fake row has no entry here.
zuvo::domain::EnumLabels labels() {
    zuvo::domain::EnumLabels l;
    l.groups.insert(u8("wallet_transaction_kind"), {{u8("topup"), u8("شارژ")},
                                                    {u8("purchase"), u8("خرید")},
                                                    {u8("cashback"), u8("بازگشت پول")},
                                                    {u8("refund"), u8("بازگشت وجه")}});
    l.groups.insert(u8("transaction_direction"),
                    {{u8("in"), u8("واریز")}, {u8("out"), u8("برداشت")}});
    return l;
}

class WalletPageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // Separate from SetUp so that a test can set failures first: the wallet loads as soon as the
    // page opens. Before a second call in one test, the old router has to be reset.
    void open(zuvo::domain::EnumLabels table = labels()) {
        // The fixed clock stands at 25 March 2025, which is 5 Farvardin 1404, the date in the
        // exported file's name.
        std::vector<Override> bindings{
            wallet::walletRepositoryProvider.overrideWithValue(
                std::shared_ptr<zuvo::data::WalletRepository>(repo)),
            wallet::walletLabelsProvider.overrideWithValue(std::move(table)),
            statementSinkProvider.overrideWithValue(
                std::shared_ptr<zuvo::data::AttachmentSink>(sink)),
            statementClockProvider.overrideWithValue(
                std::function<QDateTime()>([] { return noon(2025, 3, 25); })),
        };
        container = std::make_unique<ProviderContainer>(std::move(bindings));
        session = std::make_shared<SessionController>(
            std::make_shared<zuvo::testing::InMemoryTokenStore>());
        session->signedIn();
        session->profileCompleted(true);
        router =
            std::make_unique<DesktopRouter>(u8("/wallet"), session, container->read(refProvider));
        settleDeleting();
    }
    // The router was built on the session and the container's ref, so it goes while both still
    // exist.
    void TearDown() override { router.reset(); }
    // The queue the pages announce in.
    zuvo::ui::SnackQueue& snack() { return *container->read(zuvo::ui::snackQueueProvider); }
    // Looked up on each call because navigation changes the top route; null when the top page is
    // not a WalletPage.
    WalletPage* page() { return qobject_cast<WalletPage*>(router->top()->actions()); }
    StatementFilterBar filters() { return page()->filters(); }
    QStringList files() { return QDir(folder.path()).entryList(QDir::Files); }

    QTemporaryDir folder;
    std::shared_ptr<FakeWallet> repo = std::make_shared<FakeWallet>();
    // Wraps the downloads sink of the desktop, so exports write actual files into the folder while
    // reveals are recorded and failures can be switched on.
    std::shared_ptr<RecordingSink> sink =
        std::make_shared<RecordingSink>(std::make_shared<DesktopDownloadsSink>(folder.path()));
    std::unique_ptr<ProviderContainer> container;
    std::shared_ptr<SessionController> session;
    std::unique_ptr<DesktopRouter> router;
};

TEST_F(WalletPageTest, TheViewOfALoadedWallet) {
    open();
    ASSERT_NE(page(), nullptr);
    EXPECT_FALSE(page()->status().loading);
    const WalletBalanceFace balance = page()->balance();
    EXPECT_EQ(balance.available, 1250000);
    EXPECT_EQ(balance.heldText, u8("۲۵۰٬۰۰۰ تومان در انتظار انتقال"));
    const auto& rows =
        static_cast<zuvo::ui::GadgetListModel<TransactionRow>*>(page()->rows())->rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].amount, u8("-۱۲۵٬۰۰۰"));
    // 1 Farvardin 1404 is 21 March 2025, so 10 April, 20 days later, is the 21st.
    EXPECT_EQ(rows[0].date, u8("۲۱ فروردین ۱۴۰۴"));
    EXPECT_EQ(rows[0].kind, u8("خرید"));
    // A refund shows its own icon whatever its direction; an unknown kind has no label.
    EXPECT_EQ(rows[1].icon, u8("replay"));
    EXPECT_EQ(rows[2].kind, QString());
    EXPECT_EQ(rows[2].amount, u8("+۵۰٬۰۰۰"));
    const StatementPagerFace pager = page()->pager();
    EXPECT_EQ(pager.text, u8("صفحهٔ ۱ از ۳"));
    EXPECT_FALSE(pager.canPrevious);
    EXPECT_TRUE(pager.canNext);
    // Codes that are no known kind are left out of the menu.
    QStringList kinds;
    for (const auto& k :
         static_cast<zuvo::ui::GadgetListModel<KindChoice>*>(page()->kinds())->rows()) {
        kinds << k.kind;
    }
    EXPECT_EQ(kinds, QStringList({u8("topup"), u8("purchase"), u8("refund")}));
    // The statement's total (3 pages of 3), not the 3 rows on screen.
    EXPECT_EQ(filters().status, u8("۹ تراکنش"));
    EXPECT_EQ(filters().rangeText, u8("بازهٔ زمانی"));
}

TEST_F(WalletPageTest, EachFilterStartsAtPageOneAndKeepsTheOthers) {
    open();
    page()->showPage(2);
    settleDeleting();
    EXPECT_EQ(repo->asked.last().page, 2);
    // These four changes run without settling in between, so the last request must carry them all.
    page()->setRange(noon(2025, 3, 25), noon(2025, 3, 30));
    page()->toggleKind(u8("topup"));
    page()->toggleKind(u8("refund"));
    page()->setDirection(u8("in"));
    settleDeleting();
    const StatementQuery q = repo->asked.last();
    EXPECT_EQ(q.page, 1);
    EXPECT_EQ(q.from->date(), QDate(2025, 3, 25));
    EXPECT_EQ(q.kinds.size(), 2);
    EXPECT_EQ(q.direction, TransactionDirection::credit);
    EXPECT_EQ(filters().rangeText, u8("۵ فروردین ۱۴۰۴ — ۱۰ فروردین ۱۴۰۴"));
    EXPECT_EQ(filters().kindText, u8("نوع تراکنش (۲)"));
    // Two chosen kinds count as one filter: range, kinds and direction make 3.
    EXPECT_EQ(filters().clearText, u8("حذف فیلترها (۳)"));
    EXPECT_EQ(filters().status, u8("۹ تراکنش مطابق فیلترها"));

    // The picker opens on the range on screen.
    auto* picker = qobject_cast<JalaliRangePicker*>(page()->rangePicker());
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->canConfirm());
    EXPECT_EQ(picker->title(), u8("فروردین ۱۴۰۴"));

    // Toggling a chosen kind again drops it, which leaves only refund.
    page()->toggleKind(u8("topup"));
    page()->clearRange();
    settleDeleting();
    EXPECT_FALSE(repo->asked.last().from.has_value());
    EXPECT_EQ(repo->asked.last().kinds.size(), 1);
    page()->clearFilters();
    settleDeleting();
    EXPECT_EQ(repo->asked.last().activeFilterCount(), 0);
    EXPECT_EQ(filters().active, 0);
}

TEST_F(WalletPageTest, AnExpiredSessionAsksForSignInAndOtherFailuresOfferRetry) {
    // Set before open(), because opening the page already asks for the balance.
    repo->balanceFailure = zuvo::core::SessionExpired::make();
    open();
    EXPECT_TRUE(page()->status().signedOut);
    EXPECT_FALSE(page()->status().failed);

    repo->balanceFailure = zuvo::core::NoConnectivity::make();
    page()->retry();
    settleDeleting();
    EXPECT_FALSE(page()->status().signedOut);
    EXPECT_TRUE(page()->status().failed);
    EXPECT_EQ(repo->balances, 2);
}

TEST_F(WalletPageTest, TheExportSavesEveryPageAndOffersToShowTheFile) {
    open();
    // With the gate shut the export gets page 1 and stops at page 2, which keeps it running while
    // the flag is read and a second export is tried.
    repo->hold = true;
    page()->exportStatement();
    settleDeleting();
    EXPECT_TRUE(filters().exporting);
    page()->exportStatement(); // ignored while the first runs
    repo->gate.open();
    settleDeleting();
    ASSERT_EQ(files(), QStringList({u8("گزارش کیف پول — ۵ فروردین ۱۴۰۴.csv")}));
    EXPECT_FALSE(filters().exporting);
    // Pages 1 to 3 once each, after the first load's page 1.
    EXPECT_EQ(repo->asked.size(), 4);
    QFile file(folder.filePath(files().first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // One line besides the 9 rows (3 pages of 3), so a lost or repeated page changes the count.
    EXPECT_EQ(file.readAll().count("\r\n"), 1 + 9);

    // The explicit this-> is needed: the new variable hides the method of the same name in its own
    // initialiser.
    auto& snack = this->snack();
    EXPECT_EQ(snack.text(), u8("گزارش در پوشهٔ دانلودها ذخیره شد"));
    EXPECT_EQ(snack.actionLabel(), u8("نمایش در پوشه"));
    EXPECT_TRUE(snack.sticky());
    snack.act();
    settleDeleting();
    EXPECT_EQ(sink->revealed, QStringList({folder.filePath(files().first())}));
}

TEST_F(WalletPageTest, AFailedExportSaysWhyAndWritesNothing) {
    struct Case {
        int failOn;
        bool broken;
        const char* message;
    };
    // The first case fails after page 1 has arrived, so it shows that a partial statement is not
    // saved; the second gets its pages and fails at the sink.
    for (const Case& c :
         {Case{2, false, "اتصال اینترنت برقرار نیست"},
          Case{0, true,
               "ذخیرهٔ گزارش ممکن نشد. فضای دیسک یا دسترسی پوشهٔ دانلودها را بررسی کنید."}}) {
        // Both are set on each pass, since the repository and sink outlive open() and would
        // otherwise keep the last case's failure.
        repo->failOn = c.failOn;
        sink->broken = c.broken;
        open();
        page()->exportStatement();
        settleDeleting();
        EXPECT_TRUE(files().isEmpty()) << c.message;
        EXPECT_TRUE(snack().text().startsWith(u8(c.message))) << snack().text().toStdString();
        EXPECT_FALSE(filters().exporting);
        // The next open() replaces the container this router was built from, so the router has to
        // go first.
        router.reset();
    }
}

TEST_F(WalletPageTest, LeavingATopUpPaymentLoadsTheWalletAgain) {
    open();
    EXPECT_EQ(repo->balances, 1);
    zuvo::domain::PaymentIntent intent;
    intent.paymentUuid = u8("7c4e9a21-3b6d-4f80-9e15-a2d8c6b0f347");
    page()->topUp(intent, u8("WT-1404-0021"));
    settleDeleting();
    EXPECT_EQ(router->location(), u8("/checkout/pay/7c4e9a21-3b6d-4f80-9e15-a2d8c6b0f347"));
    auto* payment = qobject_cast<zuvo::feature::orders::PaymentActions*>(router->top()->actions());
    ASSERT_NE(payment, nullptr);
    EXPECT_TRUE(payment->isTopUp());
    // For a top-up this leads back to the wallet, and the second balance request shows that the
    // return reloads it.
    payment->backToShop();
    settleDeleting();
    EXPECT_EQ(router->location(), u8("/wallet"));
    EXPECT_EQ(repo->balances, 2);
}

} // namespace
