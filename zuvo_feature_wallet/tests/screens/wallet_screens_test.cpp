/*
 * Drives the wallet screens in a window over fake repositories, from clicks in QML down to the
 * queries the repository receives. open() builds a container, a page host and a WalletPage, and
 * show() loads the desktop screen bound to that page. The tests then find items by object name,
 * act on them, and check properties, signals and what the fakes recorded. Requests and QML updates
 * need turns of the event loop, so settleState() or harness.settle() comes before a check that
 * depends on them. A fake has to be set up before open() if the first load should see it.
 */
#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/payments/payment_repository.h"
#include "zuvo_data/src/wallet/wallet_repository.h"
#include "zuvo_feature_wallet/src/jalali_range_picker.h"
#include "zuvo_feature_wallet/src/register.h"
#include "zuvo_feature_wallet/src/wallet_controller.h"
#include "zuvo_feature_wallet/src/wallet_page.h"
#include "zuvo_feature_wallet/src/wallet_providers.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

namespace {

using namespace zuvo;
using feature::wallet::JalaliRangePicker;
using feature::wallet::WalletPage;
using zuvo::domain::StatementQuery;
using zuvo::domain::TransactionDirection;
using zuvo::domain::WalletKind;
using zuvo::domain::WalletMovement;
using zuvo::testing::clippedBy;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

namespace wallet = zuvo::feature::wallet;

WalletMovement movement(TransactionDirection direction, WalletKind kind, qint64 amount,
                        qint64 balance, const char* description, QDate day) {
    return {direction, kind, amount, u8(description), balance, QDateTime(day, QTime(10, 0))};
}

// Six movements of the first of three pages.
QList<WalletMovement> demoRows() {
    // Newest first, with balances that follow from the row below: 1,375,000 less the purchase of
    // 125,000 gives 1,250,000. The last movement has an unknown kind, which the label table does
    // not name, so that its empty kind cell can be checked.
    const auto in = TransactionDirection::credit;
    const auto out = TransactionDirection::debit;
    return {
        movement(out, WalletKind::purchase, 125000, 1250000, "خرید سفارش ZV-1090", {2025, 4, 10}),
        movement(in, WalletKind::topup, 1000000, 1375000, "شارژ کیف پول از درگاه نارون",
                 {2025, 4, 8}),
        movement(in, WalletKind::refund, 89000, 375000, "بازگشت وجه سفارش ZV-1085", {2025, 4, 6}),
        movement(out, WalletKind::withdrawal, 500000, 286000, "انتقال به حساب بانکی آبنوس",
                 {2025, 4, 4}),
        movement(in, WalletKind::gift, 50000, 786000, "هدیهٔ تکمیل دورهٔ مبانی آردوینو",
                 {2025, 4, 1}),
        movement(out, WalletKind::unknown, 340000, 736000, "خرید سفارش ZV-1079", {2025, 3, 18}),
    };
}

// The same statement page whatever the filters; the queries are kept.
struct Statement final : zuvo::data::WalletRepository {
    // The spendable amount comes first, then the held one. The spendable figure equals the balance
    // after the newest demo movement.
    zuvo::domain::WalletBalance funds{1250000, 250000};
    // Refuses only the balance; the statement still answers. This lets a test show that one failed
    // half is enough to replace the whole page.
    zuvo::core::FailurePtr balanceFailure;
    QList<WalletMovement> rows = demoRows();
    int lastPage = 3;
    // Not derived from `rows`: a test that changes the rows sets the total and the last page
    // itself where they matter.
    int total = 60;
    QList<StatementQuery> asked;

    zuvo::data::Outcome<zuvo::domain::WalletBalance> balance() override {
        if (balanceFailure) {
            co_return zuvo::core::Err{balanceFailure};
        }
        co_return zuvo::core::Ok{funds};
    }
    zuvo::data::Outcome<zuvo::domain::StatementPage> statement(StatementQuery q) override {
        // Recorded before the answer, so the size of `asked` counts requests, the first load
        // included.
        asked.append(q);
        // The asked page is echoed as the current one. The pager therefore moves on a page turn
        // although the rows stay the same.
        co_return zuvo::core::Ok{zuvo::domain::StatementPage{rows, q.page, lastPage, total}};
    }
    zuvo::data::Outcome<zuvo::domain::TopupIntent> topup(qint64, QString) override {
        co_return zuvo::core::Err{zuvo::core::sharedUnknownFailure()};
    }
    // Refused with `withdrawFailure` when set; else queued as pending.
    zuvo::core::FailurePtr withdrawFailure;
    QList<qint64> withdrawn;
    zuvo::data::Outcome<zuvo::domain::Withdrawal> withdraw(qint64 amount, QString,
                                                           QString iban) override {
        // Recorded before the refusal is considered, so `withdrawn` counts refused attempts as
        // well as queued ones.
        withdrawn.append(amount);
        if (withdrawFailure) {
            co_return zuvo::core::Err{withdrawFailure};
        }
        // The status keeps its default, which the dialog shows as awaiting approval. Of the
        // account only the end is returned: 050170000000123456789012 gives 9012.
        co_return zuvo::core::Ok{zuvo::domain::Withdrawal{amount, {}, iban.right(4)}};
    }
};

// The gateways, answered with a failure once the gate opens; the asks are counted.
struct HeldPayments final : zuvo::data::PaymentRepository {
    // Starts open, so the gateways answer without delay until a test closes it to look at the
    // dialog in the middle of a payment.
    zuvo::testing::Gate gate = zuvo::testing::Gate::opened();
    int asked = 0;

    zuvo::data::Outcome<zuvo::domain::GatewayOptions>
    gateways(zuvo::domain::GatewayPurpose) override {
        // Counted before the wait, so a request that is still held is already visible to the test.
        ++asked;
        co_await gate.wait();
        co_return zuvo::core::Err{zuvo::core::sharedUnknownFailure()};
    }
    zuvo::data::Outcome<zuvo::domain::PaymentIntent> initPayment(QString, QString) override {
        co_return zuvo::core::Err{zuvo::core::sharedUnknownFailure()};
    }
    zuvo::data::Outcome<zuvo::domain::PaymentState> paymentState(QString) override {
        co_return zuvo::core::Err{zuvo::core::sharedUnknownFailure()};
    }
    zuvo::data::Outcome<zuvo::domain::PaymentState> verifyPayment(QString) override {
        co_return zuvo::core::Err{zuvo::core::sharedUnknownFailure()};
    }
};

using Kinds = QList<std::pair<const char*, const char*>>;
const Kinds allKinds{{"topup", "شارژ"},
                     {"purchase", "خرید"},
                     {"refund", "بازگشت وجه"},
                     {"gift", "هدیه"},
                     {"withdrawal", "برداشت"}};

// Builds the table the page reads its captions from. With `directions` false the whole direction
// group is left out, which makes filterBar() hide the in and out choice; leaving a kind out of
// `kinds` removes it from the menu and empties the kind cell of its movements.
zuvo::domain::EnumLabels labels(const Kinds& kinds = allKinds, bool directions = true) {
    zuvo::domain::EnumLabels l;
    zuvo::domain::EnumLabels::Group entries;
    for (const auto& [key, label] : kinds) {
        entries.insert(u8(key), u8(label));
    }
    l.groups.insert(u8("wallet_transaction_kind"), entries);
    if (directions) {
        l.groups.insert(u8("transaction_direction"),
                        {{u8("in"), u8("واریز")}, {u8("out"), u8("برداشت")}});
    }
    return l;
}

// Fixture that keeps the page objects, the fakes behind them and the window's helpers together for
// one test. The repositories are shared with the containers, so a test can change an answer while
// a page is open, and the next request sees it.
class WalletScreens : public ScreenTest {
protected:
    WalletScreens() : ScreenTest({&wallet::registerQmlModule}) {}

    // The item inside the page box the shell gives it (the sidebar on the right).
    QQuickItem* load(const QByteArray& item, const QVariantMap& props = {},
                     const QByteArray& defs = {}) {
        // `defs` goes into the outer Rectangle, whose required properties take `props` and are
        // reached as frame.page or frame.form, while `item` goes into the inner box. The left
        // margin follows the window: from 1100 wide it is 26 + 246 = 272, below that 26 + 64 = 90.
        const QByteArray qml =
            QByteArray("import QtQuick\nimport Zuvo.Tokens\nimport Zuvo.Feature.Wallet\n"
                       "Rectangle {\n    id: frame\n    color: ZuvoTheme.neutral.page\n") +
            defs +
            "    Item {\n"
            "        anchors.fill: parent\n"
            "        anchors.topMargin: 26\n"
            "        anchors.bottomMargin: 26\n"
            "        anchors.rightMargin: 26\n"
            "        anchors.leftMargin: 26 + (Window.width >= 1100 ? 246 : 64)\n" +
            item + "\n    }\n}\n";
        QQuickItem* loaded = harness.loadQml(qml, props);
        harness.settle();
        return loaded;
    }
    void settleState() {
        // Handling one event may post the next, as when a finished request resumes a coroutine
        // that then updates the page, so a single pass would not be enough.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }
    // A wallet page over `repo` and `table`, before its screen is shown; `prepare` may set
    // its filters.
    WalletPage* open(zuvo::domain::EnumLabels table = labels()) {
        // Each call adds to the vectors and replaces nothing. A test can open several pages in
        // turn, and the earlier ones stay alive until it ends.
        containers.push_back(
            std::make_unique<zuvo::state::ProviderContainer>(std::vector<zuvo::state::Override>{
                wallet::walletRepositoryProvider.overrideWithValue(
                    std::shared_ptr<zuvo::data::WalletRepository>(repo)),
                wallet::paymentRepositoryProvider.overrideWithValue(
                    std::shared_ptr<zuvo::data::PaymentRepository>(payments)),
                wallet::walletLabelsProvider.overrideWithValue(std::move(table))}));
        hosts.push_back(std::make_unique<zuvo::testing::FakePageHost>(containers.back().get()));
        // Signed in before the page is built, because the page reads its state in its constructor.
        hosts.back()->account.in = true;
        pages.push_back(std::make_unique<WalletPage>(*hosts.back()));
        WalletPage* page = pages.back().get();
        settleState();
        // Made after the first load, the testers watch the later row changes. In Fatal mode a
        // broken model rule, such as a wrong row count during an insert, aborts the test at the
        // point where it happens.
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            page->rows(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            page->kinds(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        return page;
    }
    // The page's screen.
    QQuickItem* show(WalletPage* page) {
        // Filters set between open() and this call get to land before the screen binds to the
        // page.
        settleState();
        return load("WalletDesktopScreen { anchors.fill: parent; actions: frame.page }",
                    {{QStringLiteral("page"), QVariant::fromValue<QObject*>(page)}},
                    "    required property QtObject page\n");
    }
    // Popups live in the window's overlay, outside the loaded item.
    QQuickItem* find(const char* name) {
        // Also returns items that are hidden, which is what lets a test find one and then assert
        // that it is not visible. Nothing of that name gives null.
        return findItem(harness.window().contentItem(), u8(name));
    }
    // The item of that name that is on screen, when several share it.
    static QQuickItem* shownIn(QQuickItem* root, const QString& name) {
        // A hidden item ends the search of its whole branch, so the result is the first match,
        // depth first, whose ancestors are visible too.
        if (!root || !root->isVisible()) {
            return nullptr;
        }
        if (root->objectName() == name) {
            return root;
        }
        for (QQuickItem* child : root->childItems()) {
            if (QQuickItem* found = shownIn(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    QQuickItem* shown(const char* name) {
        return shownIn(harness.window().contentItem(), u8(name));
    }
    QString text(const char* name) {
        QQuickItem* item = find(name);
        // A missing item reads as an empty string, so a test that expects an empty text has to
        // look the item up itself.
        return item ? item->property("text").toString() : QString();
    }
    void click(QQuickItem* item) {
        // A fatal assertion returns only from this helper. The failure is recorded and the calling
        // test goes on.
        ASSERT_NE(item, nullptr);
        harness.click(item);
    }
    // The view that raises the screen's signals, for the signal spies to listen to.
    QObject* view() { return find("wallet"); }

    std::shared_ptr<Statement> repo = std::make_shared<Statement>();
    std::shared_ptr<HeldPayments> payments = std::make_shared<HeldPayments>();
    // The order of these four matters: members are destroyed in reverse, so the testers go before
    // the pages' models, the pages before their hosts, and the hosts before the containers they
    // point to.
    std::vector<std::unique_ptr<zuvo::state::ProviderContainer>> containers;
    std::vector<std::unique_ptr<zuvo::testing::FakePageHost>> hosts;
    std::vector<std::unique_ptr<WalletPage>> pages;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(WalletScreens, TheBalanceTheStatementAndItsPager) {
    ASSERT_NE(show(open()), nullptr);
    EXPECT_EQ(find("walletBalance")->property("text").toString(), u8("۱٬۲۵۰٬۰۰۰"));
    EXPECT_EQ(text("walletHeld"), u8("۲۵۰٬۰۰۰ تومان در انتظار انتقال"));
    QStringList header;
    for (const char* name : {"header-0", "header-1", "header-2", "header-3", "header-4"}) {
        header << text(name);
    }
    EXPECT_EQ(header.join(u8(" | ")), u8("تاریخ | شرح | نوع | مبلغ | موجودی پس از"));
    // A debit in red, a credit in green; the amounts and balances sit at the end side (left).
    QQuickItem* debit = findItem(find("movement-0"), u8("cell-3"));
    QQuickItem* credit = findItem(find("movement-1"), u8("cell-3"));
    ASSERT_TRUE(debit && credit);
    // The right-to-left mark in front keeps the minus sign in its place beside the digits in
    // right-to-left text.
    EXPECT_EQ(debit->property("text").toString(), u8("\u200F-۱۲۵٬۰۰۰"));
    EXPECT_EQ(debit->property("color").value<QColor>(), QColor("#D9534F"));
    EXPECT_EQ(credit->property("color").value<QColor>(), QColor("#2E9E5B"));
    QQuickItem* date = findItem(find("movement-0"), u8("cell-0"));
    // The layout runs from right to left, so the first column has the larger x.
    EXPECT_GT(date->mapToScene({0, 0}).x(), debit->mapToScene({0, 0}).x());
    EXPECT_EQ(text("filterStatus"), u8("۶۰ تراکنش"));
    // A kind without a label leaves its cell empty.
    EXPECT_EQ(findItem(find("movement-5"), u8("cell-2"))->property("text").toString(), QString());
    EXPECT_EQ(text("pagerText"), u8("صفحهٔ ۱ از ۳"));
    EXPECT_FALSE(find("pagerPrevious")->property("actionable").toBool());
    harness.shoot(u8("wallet"), {1380, 1099});

    // On page 1 this press must not reach the repository. Only the next press adds a query to the
    // first load, hence the two asked below.
    click(find("pagerPrevious"));
    click(find("pagerNext"));
    settleState();
    ASSERT_EQ(repo->asked.size(), 2) << "the first load and the next page only";
    EXPECT_EQ(repo->asked.last().page, 2);
}

TEST_F(WalletScreens, LoadingShowsOnlyTheSkeleton) {
    // No page stands behind this view, so it shows its default status, in which loading is true.
    ASSERT_NE(load("WalletDesktopView { objectName: \"wallet\"; anchors.fill: parent }"), nullptr);
    EXPECT_TRUE(find("walletSkeleton")->isVisible());
    EXPECT_FALSE(find("walletScroll")->isVisible());
    harness.shoot(u8("wallet-skeleton"));
}

TEST_F(WalletScreens, ASignedOutLearnerIsAskedToSignIn) {
    // Set before open() so that the first load already meets the expired session.
    repo->balanceFailure = zuvo::core::SessionExpired::make();
    ASSERT_NE(show(open()), nullptr);
    QQuickItem* prompt = find("walletSignedOut");
    ASSERT_TRUE(prompt && prompt->isVisible());
    EXPECT_EQ(prompt->property("title").toString(), u8("برای دیدن کیف پول خود وارد شوید. موجودی و "
                                                       "تراکنش‌ها به حساب شما "
                                                       "گره "
                                                       "خورده‌اند."));
    EXPECT_FALSE(find("walletPage")->isVisible());
    harness.shoot(u8("wallet-signed-out"));
    QSignalSpy signIn(view(), SIGNAL(signIn()));
    // Raises the prompt's signal directly, which tests that the view passes it on as signIn and
    // does so once.
    QMetaObject::invokeMethod(prompt, "actionTriggered");
    EXPECT_EQ(signIn.size(), 1);
}

TEST_F(WalletScreens, TheKindMenuStaysOpenWhileKindsAreToggled) {
    // The menu names three kinds: the rows of the two others show no kind.
    repo->lastPage = 1;
    // The fake still returns all six demo rows; the filter status below reads this figure. The
    // single page set above is what hides the pager.
    repo->total = 4;
    WalletPage* page =
        open(labels({{"topup", "شارژ"}, {"purchase", "خرید"}, {"refund", "بازگشت وجه"}}));
    page->setRange(QDateTime(QDate(2025, 3, 25), QTime(12, 0)),
                   QDateTime(QDate(2025, 3, 30), QTime(12, 0)));
    // Every filter call starts from a copy of the current query, so each is given time to settle
    // before the next one builds on it.
    settleState();
    page->toggleKind(u8("topup"));
    settleState();
    page->toggleKind(u8("refund"));
    settleState();
    page->setDirection(u8("in"));
    ASSERT_NE(show(page), nullptr);
    EXPECT_EQ(find("rangeChip")->property("label").toString(),
              u8("۵ فروردین ۱۴۰۴ — ۱۰ فروردین ۱۴۰۴"));
    // Two kinds are chosen, so this chip reads 2. The clear chip below counts the kinds once,
    // beside the range and the direction, and reads 3.
    EXPECT_EQ(find("kindChip")->property("label").toString(), u8("نوع تراکنش (۲)"));
    EXPECT_EQ(find("clearFilters")->property("label").toString(), u8("حذف فیلترها (۳)"));
    EXPECT_EQ(text("filterStatus"), u8("۴ تراکنش مطابق فیلترها"));
    EXPECT_TRUE(find("rangeClear")->isVisible());
    EXPECT_FALSE(find("pagerText")->isVisible());

    QSignalSpy kinds(view(), SIGNAL(kindToggled(QString)));
    click(find("kindChip"));
    QQuickItem* purchase = find("kind-purchase");
    ASSERT_TRUE(purchase && purchase->isVisible());
    harness.shoot(u8("wallet-filters"));
    click(purchase);
    // The click changes the query and with it the menu's rows. The next click then has to find its
    // row in the same open menu.
    settleState();
    click(find("kind-topup"));
    settleState();
    ASSERT_EQ(kinds.size(), 2);
    EXPECT_EQ(kinds.at(0).at(0).toString(), u8("purchase"));
    EXPECT_EQ(kinds.at(1).at(0).toString(), u8("topup"));
    EXPECT_TRUE(find("kind-topup")->isVisible());
    // Purchase in, top-up out: the same two kinds, each toggled in its row.
    const auto& asked = repo->asked.last();
    EXPECT_TRUE(asked.kinds.contains(WalletKind::purchase));
    EXPECT_FALSE(asked.kinds.contains(WalletKind::topup));
    // Refund was chosen before the menu opened and is not clicked, so it has to survive both
    // toggles.
    EXPECT_TRUE(asked.kinds.contains(WalletKind::refund));

    QSignalSpy directions(view(), SIGNAL(directionPicked(QString)));
    QSignalSpy cleared(view(), SIGNAL(rangeCleared()));
    click(find("kindChip")); // closes the menu
    click(find("direction-all"));
    click(find("direction-out"));
    click(find("rangeClear"));
    ASSERT_EQ(directions.size(), 2);
    // "All" is sent as an empty string, which setDirection() takes as no direction.
    EXPECT_EQ(directions.at(0).at(0).toString(), QString());
    EXPECT_EQ(directions.at(1).at(0).toString(), u8("out"));
    EXPECT_EQ(cleared.size(), 1);
}

TEST_F(WalletScreens, EmptyStatementsAndWhatTheBarOffers) {
    // After the name come four inputs, funds, labels, rows and filter, and then what the bar
    // should offer. noRows is also the expected visibility of the empty message, since that
    // message appears exactly when the page has no movement.
    struct Case {
        const char* name;
        bool noFunds;
        bool noLabels;
        bool noRows;
        bool filtered;
        bool action;
        bool exportEnabled;
        bool directionShown;
        bool withdrawEnabled;
    } cases[] = {
        {"nothing yet", true, true, true, false, false, false, false, false},
        {"nothing matches", false, false, true, true, true, false, true, true},
        {"a statement", false, false, false, false, false, true, true, true},
    };
    for (const auto& c : cases) {
        // The repository is shared by the pages of all cases, so it is changed before the next one
        // opens.
        repo->funds = c.noFunds ? zuvo::domain::WalletBalance{0, 0}
                                : zuvo::domain::WalletBalance{1250000, 250000};
        repo->rows = c.noRows ? QList<WalletMovement>{} : demoRows();
        repo->total = int(repo->rows.size());
        // An empty table takes away the directions and the kinds at once, which is why
        // directionShown serves for both controls below.
        WalletPage* page = open(c.noLabels ? zuvo::domain::EnumLabels{} : labels());
        if (c.filtered) {
            page->setDirection(u8("out"));
        }
        ASSERT_NE(show(page), nullptr) << c.name;
        QQuickItem* empty = find("statementEmpty");
        EXPECT_EQ(empty->isVisible(), c.noRows) << c.name;
        // The action is offered only under a filter. Without one there is nothing to clear, and
        // its label stays empty.
        EXPECT_EQ(!empty->property("actionLabel").toString().isEmpty(), c.action) << c.name;
        EXPECT_EQ(find("exportButton")->isEnabled(), c.exportEnabled) << c.name;
        EXPECT_EQ(find("directionSegment")->isVisible(), c.directionShown) << c.name;
        EXPECT_EQ(find("kindChip")->isVisible(), c.directionShown) << c.name;
        EXPECT_EQ(find("walletWithdraw")->isEnabled(), c.withdrawEnabled) << c.name;
        EXPECT_TRUE(find("walletTopUp")->isEnabled()) << c.name;
        // One flag covers both here because the cases have either no money at all or both
        // spendable and held money.
        EXPECT_EQ(find("walletHeld")->isVisible(), c.withdrawEnabled) << c.name;
        if (c.action) {
            // Triggering the offered action has to send a query with the direction removed.
            QMetaObject::invokeMethod(empty, "actionTriggered");
            settleState();
            EXPECT_EQ(repo->asked.last().activeFilterCount(), 0) << c.name;
        }
    }
}

TEST_F(WalletScreens, TheRangePickerOnFarvardin1404) {
    // Needs no page. The given time stands for today and decides the month that opens: 25 March
    // 2025 falls on 5 Farvardin 1404.
    JalaliRangePicker picker(std::nullopt, QDateTime(QDate(2025, 3, 25), QTime(9, 0)));
    QAbstractItemModelTester days(picker.days(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_NE(load("JalaliRangeDialog { id: dialog; objectName: \"dialog\"; picker: model; "
                   "}",
                   {{QStringLiteral("model"), QVariant::fromValue<QObject*>(&picker)}},
                   "    required property JalaliRangePicker model\n"),
              nullptr);
    QObject* dialog = harness.item()->findChild<QObject*>(u8("dialog"));
    ASSERT_NE(dialog, nullptr);
    QMetaObject::invokeMethod(dialog, "open");
    harness.settle();
    EXPECT_EQ(text("monthTitle"), u8("فروردین ۱۴۰۴"));
    // With no range and no day picked there is nothing to confirm.
    EXPECT_FALSE(find("rangeConfirm")->isEnabled());
    // The later day is clicked first on purpose: the picker has to put the two ends in order
    // itself. The names of the day cells carry Persian digits.
    click(find("day-۱۰"));
    click(find("day-۵"));
    EXPECT_EQ(text("rangeStatus"), u8("از ۵ فروردین ۱۴۰۴ تا ۱۰ فروردین ۱۴۰۴"));
    EXPECT_TRUE(find("rangeConfirm")->isEnabled());
    harness.shoot(u8("wallet-range-picker"));

    QSignalSpy picked(dialog, SIGNAL(picked(QDateTime, QDateTime)));
    click(find("rangeConfirm"));
    ASSERT_EQ(picked.size(), 1);
    // The fifth and tenth of Farvardin 1404 are 25 and 30 March 2025. Only the dates are compared,
    // not the times of day the picker attaches.
    EXPECT_EQ(picked.at(0).at(0).toDateTime().date(), QDate(2025, 3, 25));
    EXPECT_EQ(picked.at(0).at(1).toDateTime().date(), QDate(2025, 3, 30));
    EXPECT_FALSE(dialog->property("visible").toBool());
}

TEST_F(WalletScreens, TheRoutedPageOpensItsDialogsAndFilters) {
    repo->rows = demoRows().mid(0, 2);
    repo->lastPage = 1;
    repo->total = 2;
    // The table names two kinds and no directions, and the two demo rows are of just those kinds.
    ASSERT_NE(show(open(labels({{"topup", "شارژ"}, {"purchase", "خرید"}}, false))), nullptr);
    ASSERT_NE(find("movement-1"), nullptr);
    EXPECT_EQ(text("filterStatus"), u8("۲ تراکنش"));

    // The kind menu filters the statement.
    click(find("kindChip"));
    click(find("kind-purchase"));
    settleState();
    harness.settle();
    // The first load and the toggled kind make two; opening the menu asks for nothing.
    ASSERT_EQ(repo->asked.size(), 2);
    EXPECT_TRUE(repo->asked.last().kinds.contains(zuvo::domain::WalletKind::purchase));
    EXPECT_EQ(find("kindChip")->property("label").toString(), u8("نوع تراکنش (۱)"));
    click(find("kindChip"));
    // Uses shown() because the row of a closed menu may still exist without being on screen.
    EXPECT_FALSE(shown("kind-purchase"));

    // Top-up: a fresh controller per opening, let go when the dialog closes.
    zuvo::state::ProviderContainer& container = *containers.back();
    click(find("walletTopUp"));
    // The container holds the controller only while a form uses it. Its presence here and absence
    // after the dialog closes show that discard() was reached.
    ASSERT_TRUE(container.contains(wallet::topupProvider));
    // Indexes count from 0, so chip2 is the third preset, 2,000,000, which the pay button then
    // repeats.
    click(findItem(find("topupPresets"), u8("chip2")));
    EXPECT_EQ(find("dialogPrimary")->property("label").toString(), u8("پرداخت ۲٬۰۰۰٬۰۰۰ ت"));
    QMetaObject::invokeMethod(find("dialogSecondary"), "clicked");
    harness.settle();
    EXPECT_FALSE(container.contains(wallet::topupProvider));
    // The host records navigation in `steps`; opening and cancelling a top-up must add none.
    EXPECT_EQ(hosts.back()->steps, QStringList{}) << "the page stays where it is";

    click(find("walletWithdraw"));
    EXPECT_TRUE(find("withdrawForm")->isVisible());
    EXPECT_TRUE(container.contains(wallet::withdrawProvider));
    // Closes by the keyboard instead of a button, which has to release the controller just the
    // same.
    QTest::keyClick(&harness.window(), Qt::Key_Escape);
    harness.settle();
    EXPECT_FALSE(container.contains(wallet::withdrawProvider));

    click(find("rangeChip"));
    EXPECT_TRUE(find("monthGrid")->isVisible());
    harness.loadQml("import QtQuick\nItem {}\n"); // before the page goes
}

class WalletDialogScreens : public WalletScreens {
protected:
    // `type` opened over `form` (a form of `page`, which the wallet of 1,250,000 toman backs).
    QObject* openDialog(const char* type, QObject* form) {
        // `type` is the QML name of the dialog and is pasted in as source text. The form arrives
        // as a required property of the frame, and a load that fails yields null.
        const QByteArray item =
            QByteArray(type) + " { id: dialog; objectName: \"dialog\"; form: frame.form }";
        if (!load(item, {{QStringLiteral("form"), QVariant::fromValue(form)}},
                  "    required property QtObject form\n")) {
            return nullptr;
        }
        QObject* dialog = harness.item()->findChild<QObject*>(u8("dialog"));
        if (dialog) {
            QMetaObject::invokeMethod(dialog, "open");
            harness.settle();
        }
        return dialog;
    }

    // Initialised after the base class, so the fakes exist by then. The first load is over before
    // a test body starts, and changes to the repository there affect only later requests.
    WalletPage* page = open();
};

TEST_F(WalletDialogScreens, TheTopUpAmount) {
    wallet::TopupForm* form = page->topupDialog();
    // Chosen before the dialog exists: the dialog has to show the form's state, here 1,000,000 at
    // index 1, and not start from its own.
    form->pickPreset(1);
    QObject* dialog = openDialog("TopupDialog", form);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(find("dialogPrimary")->property("label").toString(), u8("پرداخت ۱٬۰۰۰٬۰۰۰ ت"));
    EXPECT_EQ(find("topupPresets")->property("selectedIndex").toInt(), 1);
    // The first preset, at the dialog's edge, takes the focus with its ring whole.
    QQuickItem* first = find("chip0");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->hasActiveFocus());
    QQuickItem* ring = shownIn(first, u8("focusRing"));
    ASSERT_NE(ring, nullptr);
    // Null means that no ancestor cuts off part of the ring.
    EXPECT_EQ(clippedBy(ring), nullptr);
    harness.shoot(u8("wallet-topup"));

    // While paying: the chips and the field rest, a second press starts nothing, and cancel
    // still closes.
    payments->gate.close();
    click(find("dialogPrimary"));
    // The payment now waits in gateways(), which keeps the dialog in its submitting state for the
    // checks that follow.
    ASSERT_TRUE(payments->gate.holding());
    EXPECT_FALSE(find("topupPresets")->isEnabled());
    EXPECT_FALSE(find("topupCustom")->isEnabled());
    click(find("dialogPrimary"));
    // Still one request: the second press was made while the first was held.
    EXPECT_EQ(payments->asked, 1);
    click(find("dialogSecondary"));
    EXPECT_FALSE(dialog->property("visible").toBool());
    // Lets the answer arrive after the dialog has closed, so the rest of the payment runs with its
    // form already discarded.
    payments->gate.open();
    settleState();
}

TEST_F(WalletDialogScreens, TheWithdrawalFormReviewAndQueue) {
    wallet::WithdrawForm* form = page->withdrawDialog();
    // Over the spendable 1,250,000 by 50,000. The 250,000 held does not raise the limit, so the
    // amount is in error and the form cannot move on.
    form->setAmount(u8("1300000"));
    form->setIban(u8("050170000000123456789012"));
    form->setHolder(u8("سارا احمدی"));
    QObject* dialog = openDialog("WithdrawDialog", form);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(find("withdrawForm")->isVisible());
    EXPECT_EQ(find("withdrawAmount")->property("errorText").toString(),
              u8("بیشتر از موجودی شماست. حداکثر ۱٬۲۵۰٬۰۰۰ تومان."));
    EXPECT_FALSE(findItem(find("formActions"), u8("dialogPrimary"))->isEnabled());
    harness.shoot(u8("wallet-withdraw"));

    // Within the balance it goes to the review; a refusal stays there with its message.
    repo->withdrawFailure = zuvo::core::ValidationFailure::make(u8("موجودی کافی نیست"));
    form->setAmount(u8("1000000"));
    form->review();
    // Calls the form directly, without the buttons, and in this order, as the request is sent from
    // the review step.
    form->submit();
    settleState();
    harness.settle();
    EXPECT_FALSE(find("withdrawForm")->isVisible());
    ASSERT_TRUE(find("withdrawReview")->isVisible());
    EXPECT_EQ(text("inlineFailure"), u8("موجودی کافی نیست"));
    harness.shoot(u8("wallet-withdraw-review"));
    click(findItem(find("reviewActions"), u8("dialogSecondary")));
    EXPECT_TRUE(find("withdrawForm")->isVisible());
    // Going back from the review keeps what was typed.
    EXPECT_EQ(find("withdrawHolder")->property("text").toString(), u8("سارا احمدی"));

    repo->withdrawFailure = nullptr;
    click(findItem(find("formActions"), u8("dialogPrimary")));
    ASSERT_TRUE(find("withdrawReview")->isVisible());
    click(findItem(find("reviewActions"), u8("dialogPrimary")));
    settleState();
    harness.settle();
    // The refused attempt and this one are both in the list.
    ASSERT_EQ(repo->withdrawn.size(), 2);
    ASSERT_TRUE(find("withdrawQueued")->isVisible());
    EXPECT_EQ(text("queuedStatus"), u8("در انتظار تأیید"));
    // Only the last four digits of the account are shown, as the fake returned them.
    EXPECT_EQ(findItem(find("queuedAccount"), u8("summaryValue"))->property("text").toString(),
              u8("••••9012"));
    harness.shoot(u8("wallet-withdraw-queued"));
    click(find("withdrawDone"));
    EXPECT_FALSE(dialog->property("visible").toBool());
}

// What people paste: the number with its spaces and IR reaches the form whole, not cut at 24
// characters, and the field keeps its 24 digits.
TEST_F(WalletDialogScreens, APastedBankAccountNumberReachesTheFormWhole) {
    wallet::WithdrawForm* form = page->withdrawDialog();
    ASSERT_NE(openDialog("WithdrawDialog", form), nullptr);
    // The named item wraps the text input. Focus and paste have to go to the inner one.
    auto* input =
        qobject_cast<QQuickItem*>(find("withdrawIban")->property("input").value<QObject*>());
    ASSERT_NE(input, nullptr);
    input->forceActiveFocus();
    // 32 characters for 24 digits, counting the letters and six spaces. Cut at 24 characters it
    // would end after 3456 and keep only 18 digits.
    QGuiApplication::clipboard()->setText(u8("IR05 0170 0000 0012 3456 7890 12"));
    QMetaObject::invokeMethod(input, "paste");
    harness.settle();
    // Both ends are checked, the form's value and the field's text, because either could have been
    // shortened on its own.
    EXPECT_EQ(form->view().ibanText, u8("050170000000123456789012"));
    EXPECT_EQ(input->property("text").toString(), u8("050170000000123456789012"));
}

} // namespace
