/*
 * Checks what the wallet page and its dialogs show, which signals they send and which calls reach
 * their models. Most page tests hand WalletDesktopView a plain JavaScript map made by the helpers
 * in walletDefs, with no router or repository behind it. The dialog tests work the same way, over
 * a QML object that records its calls. One test runs the routed page instead, from the router
 * through the wallet providers to a repository that keeps each query, and watches the dialogs'
 * providers come and go.
 */
#undef QT_WIDGETS_LIB
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_desktop/src/router/route_entry.h"
#include "zuvo_desktop/src/session/session_controller.h"
#include "zuvo_feature_wallet/src/jalali_range_picker.h"
#include "zuvo_feature_wallet/src/wallet_providers.h"
#include "zuvo_testing/src/in_memory_token_store.h"
#include "zuvo_testing/support/router_ref.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace zuvo::desktop;
using zuvo::feature::wallet::JalaliRangePicker;
using zuvo::testing::clippedBy;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

// A wallet view map as the page's actions build it.
const char* const walletDefs = R"(
property var model: null
function demoRow(credit, kind, amount, balance, description, date, icon) {
    return { credit: credit, icon: icon || (credit ? "arrow_upward" : "arrow_downward"),
             date: date, description: description, kind: kind,
             amount: (credit ? "+" : "-") + amount, balance: balance }
}
function demoFilters(extra) {
    return Object.assign({ rangeSet: false, rangeText: "بازهٔ زمانی", kindsActive: false,
        kindText: "نوع تراکنش", direction: "", active: 0, clearText: "", busy: false,
        exporting: false, exportAllowed: true, status: "۶۰ تراکنش",
        directions: ["همه", "واریز", "برداشت"],
        kinds: [{ kind: "topup", label: "شارژ", selected: false },
                { kind: "purchase", label: "خرید", selected: false },
                { kind: "refund", label: "بازگشت وجه", selected: false },
                { kind: "gift", label: "هدیه", selected: false },
                { kind: "withdrawal", label: "برداشت", selected: false }] }, extra || {})
}
// The page's rows as the table takes them: a list model, one entry per movement.
ListModel { id: demoRows }
function rowsOf(page) {
    demoRows.clear()
    for (const row of page.rows || [])
        demoRows.append(row)
    return demoRows
}
function demoPage(extra) {
    return Object.assign({ loading: false, signedOut: false, failed: false,
        balance: { available: 1250000, heldText: "۲۵۰٬۰۰۰ تومان در انتظار انتقال", canWithdraw: true },
        filters: demoFilters(), empty: false, emptyText: "", emptyAction: "",
        rows: [
            demoRow(false, "خرید", "۱۲۵٬۰۰۰", "۱٬۲۵۰٬۰۰۰", "خرید سفارش ZV-1090", "۲۱ فروردین ۱۴۰۴"),
            demoRow(true, "شارژ", "۱٬۰۰۰٬۰۰۰", "۱٬۳۷۵٬۰۰۰", "شارژ کیف پول از درگاه نارون", "۱۹ فروردین ۱۴۰۴"),
            demoRow(true, "بازگشت وجه", "۸۹٬۰۰۰", "۳۷۵٬۰۰۰", "بازگشت وجه سفارش ZV-1085", "۱۷ فروردین ۱۴۰۴", "replay"),
            demoRow(false, "برداشت", "۵۰۰٬۰۰۰", "۲۸۶٬۰۰۰", "انتقال به حساب بانکی آبنوس", "۱۵ فروردین ۱۴۰۴"),
            demoRow(true, "هدیه", "۵۰٬۰۰۰", "۷۸۶٬۰۰۰", "هدیهٔ تکمیل دورهٔ مبانی آردوینو", "۱۲ فروردین ۱۴۰۴"),
            demoRow(false, "", "۳۴۰٬۰۰۰", "۷۳۶٬۰۰۰", "خرید سفارش ZV-1079", "۲۸ اسفند ۱۴۰۳")],
        pager: { shown: true, text: "صفحهٔ ۱ از ۳", page: 1, canPrevious: false, canNext: true } },
        extra || {})
}
)";

// load() wraps a snippet in a root that carries walletDefs, so the snippet can call demoPage(),
// demoFilters() and rowsOf(); view() uses it to build the whole wallet page. A later load replaces
// the page, so items have to be looked up again afterwards.
class WalletScreens : public ScreenTest {
protected:
    WalletScreens() : ScreenTest({&registerQmlModule}) {}

    // The item inside the page box the shell gives it (the sidebar on the right).
    QQuickItem* load(const QByteArray& item, const QVariantMap& props = {}) {
        // walletDefs stands directly in the root Rectangle, which puts its functions and its model
        // property in scope for the nested item. The left margin follows the window width: at 1380
        // it is 26 + 246 = 272, below 1100 it is 26 + 64 = 90.
        const QByteArray qml =
            QByteArray("import QtQuick\nimport Zuvo.Tokens\nimport Zuvo.Feature.Wallet\n"
                       "Rectangle {\n    color: ZuvoTheme.neutral.page\n") +
            walletDefs +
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
    QQuickItem* view(const char* map) {
        // The map is pasted in as a QML expression, so an object literal needs parentheses around
        // it or its braces would read as a block. rowsOf() copies the map's rows into the list
        // model, and a map without rows gives an empty one.
        return load(QByteArray("WalletDesktopView { objectName: \"wallet\"; anchors.fill: parent; "
                               "view: ") +
                    map + "; rows: rowsOf(view) }");
    }
    // Popups live in the window's overlay, outside the loaded item.
    QQuickItem* find(const char* name) {
        return findItem(harness.window().contentItem(), u8(name));
    }
    // The item of that name that is on screen, when several share it.
    static QQuickItem* shownIn(QQuickItem* root, const QString& name) {
        // An item's isVisible() is false when a parent is hidden, so a hidden branch can be
        // skipped whole without missing a shown item. The search goes depth first and returns the
        // first match.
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
    // Hides the base fixture's text() so that popups are searched too. A missing item reads as an
    // empty string, which fails a comparison with real text instead of crashing.
    QString text(const char* name) {
        QQuickItem* item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    void click(QQuickItem* item) {
        // ASSERT_NE returns from this helper only. After a null item the test is marked as failed
        // but goes on with its next line.
        ASSERT_NE(item, nullptr);
        harness.click(item);
    }
    QObject* wallet() { return find("wallet"); }
};

TEST_F(WalletScreens, TheBalanceTheStatementAndItsPager) {
    ASSERT_NE(view("demoPage()"), nullptr);
    EXPECT_EQ(find("walletBalance")->property("text").toString(), u8("۱٬۲۵۰٬۰۰۰"));
    EXPECT_EQ(text("walletHeld"), u8("۲۵۰٬۰۰۰ تومان در انتظار انتقال"));
    QStringList header;
    // The five titles are joined so that one comparison covers both their wording and their order.
    for (const char* name : {"header-0", "header-1", "header-2", "header-3", "header-4"}) {
        header << text(name);
    }
    EXPECT_EQ(header.join(u8(" | ")), u8("تاریخ | شرح | نوع | مبلغ | موجودی پس از"));
    // A debit in red, a credit in green; the amounts and balances sit at the end side (left).
    QQuickItem* debit = findItem(find("movement-0"), u8("cell-3"));
    QQuickItem* credit = findItem(find("movement-1"), u8("cell-3"));
    ASSERT_TRUE(debit && credit);
    // The map holds only the sign and the amount. The view puts a right-to-left mark in front,
    // which keeps the minus in its place within right-to-left text.
    EXPECT_EQ(debit->property("text").toString(), u8("\u200F-۱۲۵٬۰۰۰"));
    EXPECT_EQ(debit->property("color").value<QColor>(), QColor("#D9534F"));
    EXPECT_EQ(credit->property("color").value<QColor>(), QColor("#2E9E5B"));
    QQuickItem* date = findItem(find("movement-0"), u8("cell-0"));
    // A larger x is further right: the date column starts the row on the right and the amount
    // follows to its left.
    EXPECT_GT(date->mapToScene({0, 0}).x(), debit->mapToScene({0, 0}).x());
    EXPECT_EQ(text("pagerText"), u8("صفحهٔ ۱ از ۳"));
    EXPECT_FALSE(find("pagerPrevious")->property("actionable").toBool());
    harness.shoot(u8("wallet"), {1380, 1099});

    // The signals are declared in QML and have no C++ member to point to, so the spies use the
    // string form.
    QSignalSpy pages(wallet(), SIGNAL(pageRequested(int)));
    click(find("pagerPrevious"));
    click(find("pagerNext"));
    // canPrevious is false on page 1, so the first click must send nothing. The one request is
    // from the next button, for page 1 + 1 = 2.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.at(0).at(0).toInt(), 2);
}

TEST_F(WalletScreens, LoadingShowsOnlyTheSkeleton) {
    // This map has no balance, filters or rows, so the page must load without them while the
    // skeleton is up.
    ASSERT_NE(view("({ loading: true })"), nullptr);
    EXPECT_TRUE(find("walletSkeleton")->isVisible());
    EXPECT_FALSE(find("walletScroll")->isVisible());
    harness.shoot(u8("wallet-skeleton"));
}

TEST_F(WalletScreens, ASignedOutLearnerIsAskedToSignIn) {
    ASSERT_NE(view("({ loading: false, signedOut: true, failed: false })"), nullptr);
    QQuickItem* prompt = find("walletSignedOut");
    ASSERT_TRUE(prompt && prompt->isVisible());
    EXPECT_EQ(prompt->property("title").toString(), u8("برای دیدن کیف پول خود وارد شوید. موجودی و "
                                                       "تراکنش‌ها به حساب شما "
                                                       "گره "
                                                       "خورده‌اند."));
    EXPECT_FALSE(find("walletPage")->isVisible());
    harness.shoot(u8("wallet-signed-out"));
    QSignalSpy signIn(wallet(), SIGNAL(signIn()));
    // Raises the prompt's signal directly, so the check covers how the view passes it on and not
    // where the button sits.
    QMetaObject::invokeMethod(prompt, "actionTriggered");
    EXPECT_EQ(signIn.size(), 1);
}

TEST_F(WalletScreens, TheKindMenuStaysOpenWhileKindsAreToggled) {
    // Object.assign replaces whole top-level keys and does not merge inside them. The pager here
    // is therefore just { shown: false }, and the menu has three kinds instead of the five in
    // demoFilters(), while keys left out, such as the directions, keep their defaults.
    ASSERT_NE(view(R"qml(demoPage({ filters: demoFilters({ rangeSet: true, kindsActive: true,
                      rangeText: "۵ فروردین ۱۴۰۴ — ۱۰ فروردین ۱۴۰۴",
                      kindText: "نوع تراکنش (۲)", direction: "in", active: 3,
                      clearText: "حذف فیلترها (۳)", status: "۴ تراکنش مطابق فیلترها",
                      kinds: [{ kind: "topup", label: "شارژ", selected: true },
                              { kind: "purchase", label: "خرید", selected: false },
                              { kind: "refund", label: "بازگشت وجه", selected: true }] }),
                    pager: { shown: false } }))qml"),
              nullptr);
    EXPECT_EQ(find("kindChip")->property("label").toString(), u8("نوع تراکنش (۲)"));
    EXPECT_EQ(find("clearFilters")->property("label").toString(), u8("حذف فیلترها (۳)"));
    EXPECT_TRUE(find("rangeClear")->isVisible());
    EXPECT_FALSE(find("pagerText")->isVisible());

    QSignalSpy kinds(wallet(), SIGNAL(kindToggled(QString)));
    click(find("kindChip"));
    QQuickItem* purchase = find("kind-purchase");
    ASSERT_TRUE(purchase && purchase->isVisible());
    harness.shoot(u8("wallet-filters"));
    // The second click can only land if the first left the menu open. The signal carries just the
    // kind, not its new state, so a selected kind (topup) and an unselected one (purchase) are
    // reported alike.
    click(purchase);
    click(find("kind-topup"));
    ASSERT_EQ(kinds.size(), 2);
    EXPECT_EQ(kinds.at(0).at(0).toString(), u8("purchase"));
    EXPECT_EQ(kinds.at(1).at(0).toString(), u8("topup"));
    EXPECT_TRUE(find("kind-topup")->isVisible());

    QSignalSpy directions(wallet(), SIGNAL(directionPicked(QString)));
    QSignalSpy cleared(wallet(), SIGNAL(rangeCleared()));
    click(find("kindChip")); // closes the menu
    click(find("direction-all"));
    click(find("direction-out"));
    click(find("rangeClear"));
    ASSERT_EQ(directions.size(), 2);
    // The "all" segment sends an empty string, the same value demoFilters() uses for no direction.
    EXPECT_EQ(directions.at(0).at(0).toString(), QString());
    EXPECT_EQ(directions.at(1).at(0).toString(), u8("out"));
    EXPECT_EQ(cleared.size(), 1);
}

TEST_F(WalletScreens, EmptyStatementsAndWhatTheBarOffers) {
    // Each case pairs a view map with what the bar and the balance card must offer for it: an
    // empty wallet, filters that match nothing, and the full demo page. withdrawEnabled also
    // decides whether the held amount is expected, since the first case clears heldText and
    // canWithdraw together.
    struct Case {
        const char* map;
        bool action;
        bool exportEnabled;
        bool directionShown;
        bool withdrawEnabled;
    } cases[] = {
        {R"qml(demoPage({ empty: true, rows: [], emptyText: "هنوز تراکنشی ندارید.",
                   balance: { available: 0, heldText: "", canWithdraw: false },
                   filters: demoFilters({ exportAllowed: false, directions: null, kinds: [] }) }))qml",
         false, false, false, false},
        {R"qml(demoPage({ empty: true, rows: [], emptyText: "هیچ تراکنشی با این فیلترها پیدا نشد.",
                   emptyAction: "حذف فیلترها",
                   filters: demoFilters({ exportAllowed: false, active: 1, direction: "out" }) }))qml",
         true, false, true, true},
        {"demoPage()", false, true, true, true},
    };
    for (const auto& c : cases) {
        // Each pass loads a new page, so all lookups are repeated inside the loop. The map is
        // added to each message to tell which case failed.
        ASSERT_NE(view(c.map), nullptr) << c.map;
        QQuickItem* empty = find("statementEmpty");
        // Derives whether the empty notice is due from the other flags. The empty wallet gives
        // false || true, the filtered one true || true, and the full page false || false, so only
        // the last must hide it.
        EXPECT_EQ(empty->isVisible(), c.action || !c.exportEnabled) << c.map;
        EXPECT_EQ(!empty->property("actionLabel").toString().isEmpty(), c.action) << c.map;
        EXPECT_EQ(find("exportButton")->isEnabled(), c.exportEnabled) << c.map;
        // A null direction list hides the segment. The kind chip shares the flag because the same
        // case also empties the kinds.
        EXPECT_EQ(find("directionSegment")->isVisible(), c.directionShown) << c.map;
        EXPECT_EQ(find("kindChip")->isVisible(), c.directionShown) << c.map;
        EXPECT_EQ(find("walletWithdraw")->isEnabled(), c.withdrawEnabled) << c.map;
        // Topping up stays possible in all three cases, even with a balance of 0 and withdrawal
        // switched off.
        EXPECT_TRUE(find("walletTopUp")->isEnabled()) << c.map;
        EXPECT_EQ(find("walletHeld")->isVisible(), c.withdrawEnabled) << c.map;
    }
    ASSERT_NE(view(R"qml(demoPage({ empty: true, rows: [], emptyAction: "حذف فیلترها" }))qml"),
              nullptr);
    QSignalSpy cleared(wallet(), SIGNAL(filtersCleared()));
    QMetaObject::invokeMethod(find("statementEmpty"), "actionTriggered");
    EXPECT_EQ(cleared.size(), 1);
}

TEST_F(WalletScreens, TheRangePickerOnFarvardin1404) {
    // No range is set, and the given time, 25 March 2025, falls on 5 Farvardin 1404, so the month
    // shown does not depend on the day the test runs. The picker reaches the dialog through the
    // model property that walletDefs declares on the root.
    JalaliRangePicker picker(std::nullopt, QDateTime(QDate(2025, 3, 25), QTime(9, 0)));
    ASSERT_NE(load("JalaliRangeDialog { id: dialog; objectName: \"dialog\"; picker: model; "
                   "}",
                   {{QStringLiteral("model"), QVariant::fromValue<QObject*>(&picker)}}),
              nullptr);
    QObject* dialog = harness.item()->findChild<QObject*>(u8("dialog"));
    ASSERT_NE(dialog, nullptr);
    // The dialog is closed after loading, and its month and buttons are checked only once open()
    // has run and the harness has settled.
    QMetaObject::invokeMethod(dialog, "open");
    harness.settle();
    EXPECT_EQ(text("monthTitle"), u8("فروردین ۱۴۰۴"));
    EXPECT_FALSE(find("rangeConfirm")->isEnabled());
    // The later day is clicked first on purpose: the picker must still put the range in order,
    // from 5 to 10. Day items are named with Persian digits.
    click(find("day-۱۰"));
    click(find("day-۵"));
    EXPECT_EQ(text("rangeStatus"), u8("از ۵ فروردین ۱۴۰۴ تا ۱۰ فروردین ۱۴۰۴"));
    EXPECT_TRUE(find("rangeConfirm")->isEnabled());
    harness.shoot(u8("wallet-range-picker"));

    QSignalSpy picked(dialog, SIGNAL(picked(QDateTime, QDateTime)));
    click(find("rangeConfirm"));
    ASSERT_EQ(picked.size(), 1);
    // The dialog reports Gregorian dates. 1 Farvardin 1404 is 21 March 2025, so day 5 is 25 March
    // and day 10 is 30 March.
    EXPECT_EQ(picked.at(0).at(0).toDateTime().date(), QDate(2025, 3, 25));
    EXPECT_EQ(picked.at(0).at(1).toDateTime().date(), QDate(2025, 3, 30));
    EXPECT_FALSE(dialog->property("visible").toBool());
}

using zuvo::testing::refProvider;

// One statement page of two movements, whatever the filters; the queries are kept.
struct OnePage final : zuvo::data::WalletRepository {
    // Holds one entry per statement() call, in order, so a test can count the loads and read the
    // filters of the last one.
    QList<zuvo::domain::StatementQuery> asked;
    zuvo::data::Outcome<zuvo::domain::WalletBalance> balance() override {
        co_return zuvo::core::Ok{zuvo::domain::WalletBalance{1250000, 0}};
    }
    zuvo::data::Outcome<zuvo::domain::StatementPage>
    statement(zuvo::domain::StatementQuery q) override {
        // The query is only recorded. The same two rows come back for each filter, so a test of
        // filtering has to look at asked and not at the rows.
        asked.append(q);
        using zuvo::domain::TransactionDirection;
        using zuvo::domain::WalletKind;
        // Newest first, with balances that add up: the purchase leaves 750,000, and the later
        // top-up of 500,000 brings it to 1,250,000, the amount balance() gives.
        const QList<zuvo::domain::WalletMovement> rows{
            {TransactionDirection::credit, WalletKind::topup, 500000, u8("شارژ کیف پول"), 1250000,
             QDateTime(QDate(2025, 4, 10), QTime(10, 0))},
            {TransactionDirection::debit, WalletKind::purchase, 125000, u8("خرید سفارش ZV-1090"),
             750000, QDateTime(QDate(2025, 4, 9), QTime(9, 0))}};
        co_return zuvo::core::Ok{zuvo::domain::StatementPage{rows, 1, 1, 2}};
    }
    zuvo::data::Outcome<zuvo::domain::TopupIntent> topup(qint64, QString) override {
        // Topping up and withdrawing both answer with a failure, which is enough here because the
        // routed test opens and closes those dialogs without submitting.
        co_return zuvo::core::Err{zuvo::core::sharedUnknownFailure()};
    }
    zuvo::data::Outcome<zuvo::domain::Withdrawal> withdraw(qint64, QString, QString) override {
        co_return zuvo::core::Err{zuvo::core::sharedUnknownFailure()};
    }
};

TEST_F(WalletScreens, TheRoutedPageOpensItsDialogsAndFilters) {
    namespace wallet = zuvo::feature::wallet;
    // The test keeps the OnePage pointer to read asked, while the provider below receives the same
    // object as a WalletRepository.
    auto repo = std::make_shared<OnePage>();
    zuvo::domain::EnumLabels labels;
    labels.groups.insert(u8("wallet_transaction_kind"),
                         {{u8("topup"), u8("شارژ")}, {u8("purchase"), u8("خرید")}});
    zuvo::state::ProviderContainer container(
        {wallet::walletRepositoryProvider.overrideWithValue(
             std::shared_ptr<zuvo::data::WalletRepository>(repo)),
         wallet::walletLabelsProvider.overrideWithValue(labels)});
    auto session =
        std::make_shared<SessionController>(std::make_shared<zuvo::testing::InMemoryTokenStore>());
    session->signedIn();
    session->profileCompleted(true);
    // Declared after the container and the session, so the router is destroyed before both of
    // them.
    DesktopRouter router(u8("/wallet"), session, container.read(refProvider));
    ASSERT_NE(harness.loadQml("import QtQuick\nimport Zuvo.Desktop\nRoutedPage {}\n",
                              {{QStringLiteral("entry"), QVariant::fromValue(router.top())}}),
              nullptr);
    harness.settle();
    ASSERT_NE(find("movement-1"), nullptr);
    EXPECT_EQ(text("filterStatus"), u8("۲ تراکنش"));

    // The kind menu filters the statement.
    click(find("kindChip"));
    click(find("kind-purchase"));
    // The first query came from loading the page, the second from picking the kind. Opening the
    // menu must not ask again.
    ASSERT_EQ(repo->asked.size(), 2);
    EXPECT_TRUE(repo->asked.last().kinds.contains(zuvo::domain::WalletKind::purchase));
    EXPECT_EQ(find("kindChip")->property("label").toString(), u8("نوع تراکنش (۱)"));
    click(find("kindChip"));
    // shown() is used because find() would also return an item that still exists inside the closed
    // menu.
    EXPECT_FALSE(shown("kind-purchase"));

    // Top-up: a fresh controller per opening, let go when the dialog closes.
    click(find("walletTopUp"));
    // The provider must be in the container only while its dialog is open; the same check after
    // closing proves that the controller was let go and the next opening starts afresh.
    ASSERT_TRUE(container.contains(wallet::topupProvider));
    // Chips count from 0, so chip2 is the third preset, and the pay label must follow it to
    // 2,000,000.
    click(findItem(find("topupPresets"), u8("chip2")));
    EXPECT_EQ(find("dialogPrimary")->property("label").toString(), u8("پرداخت ۲٬۰۰۰٬۰۰۰ ت"));
    QMetaObject::invokeMethod(find("dialogSecondary"), "clicked");
    harness.settle();
    EXPECT_FALSE(container.contains(wallet::topupProvider));
    // The dialog opens over the page and is not a route of its own, so the location has not moved.
    EXPECT_EQ(router.location(), u8("/wallet"));

    click(find("walletWithdraw"));
    EXPECT_TRUE(find("withdrawForm")->isVisible());
    EXPECT_TRUE(container.contains(wallet::withdrawProvider));
    // Escape goes to the window, not to a button, so this covers the other way of closing: it too
    // must release the controller.
    QTest::keyClick(&harness.window(), Qt::Key_Escape);
    harness.settle();
    EXPECT_FALSE(container.contains(wallet::withdrawProvider));

    click(find("rangeChip"));
    EXPECT_TRUE(find("monthGrid")->isVisible());
    harness.loadQml("import QtQuick\nItem {}\n"); // before the router goes
}

// The dialogs over a stand-in model: its view map and the calls it was given.
const char* const dialogModel = R"qml(
    QtObject {
        id: fakeModel
        signal done()
        property var calls: []
        function note(what) { calls = calls.concat([what]) }
        function pickPreset(i) { note("preset " + i) }
        function setCustom(t) { note("custom " + t) }
        function submit() { note("submit") }
        function setAmount(t) { note("amount " + t) }
        function setIban(t) { note("iban " + t) }
        function setHolder(t) { note("holder " + t) }
        function leaveIban() { note("leave") }
        function review() { note("review") }
        function edit() { note("edit") }
        property var view: VIEW
    })qml";

// Opens one dialog over fakeModel, which writes each call down as a string and does nothing else.
// Its view never changes by itself, so a test moves the dialog to another state by writing a new
// view map into the model.
class WalletDialogScreens : public WalletScreens {
protected:
    // `type` opened over the stand-in model holding `view`.
    QObject* openDialog(const char* type, const char* view) {
        // The map text takes the place of the VIEW mark in dialogModel. The replacement is case
        // sensitive and hits each match, so the property name view is left alone.
        const QByteArray item = QByteArray(type) +
                                " { id: dialog; objectName: \"dialog\"; model: fakeModel }\n" +
                                QByteArray(dialogModel).replace("VIEW", view);
        if (!load(item)) {
            return nullptr;
        }
        QObject* dialog = harness.item()->findChild<QObject*>(u8("dialog"));
        if (dialog) {
            QMetaObject::invokeMethod(dialog, "open");
            harness.settle();
        }
        return dialog;
    }
    QStringList calls() {
        QObject* dialog = harness.item()->findChild<QObject*>(u8("dialog"));
        // Reads the record through the dialog's own model property, so it is the object the dialog
        // really calls. The strings are in call order.
        const auto model = dialog->property("model").value<QObject*>();
        return model->property("calls").toStringList();
    }
};

TEST_F(WalletDialogScreens, TheTopUpAmount) {
    QObject* dialog =
        openDialog("TopupDialog", R"qml(({ presets: ["۵۰۰ هزار", "۱ میلیون", "۲ میلیون"],
        selected: 1, customText: "", submitting: false, failureText: "",
        payLabel: "پرداخت ۱٬۰۰۰٬۰۰۰ ت", canPay: true }))qml");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(find("dialogPrimary")->property("label").toString(), u8("پرداخت ۱٬۰۰۰٬۰۰۰ ت"));
    EXPECT_EQ(find("topupPresets")->property("selectedIndex").toInt(), 1);
    // The first preset, at the dialog's edge, takes the focus with its ring whole.
    QQuickItem* first = find("chip0");
    ASSERT_NE(first, nullptr);
    // The focus starts at the first chip even though the map selects index 1: focus and selection
    // are separate.
    EXPECT_TRUE(first->hasActiveFocus());
    QQuickItem* ring = shownIn(first, u8("focusRing"));
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(clippedBy(ring), nullptr);
    harness.shoot(u8("wallet-topup"));
    click(find("dialogPrimary"));
    EXPECT_EQ(calls(), QStringList({u8("submit")}));

    // While paying: the chips and the field rest, and cancel still closes.
    QObject* model = dialog->property("model").value<QObject*>();
    // toMap() gives a copy, so the whole map is written back after the change. That write is what
    // makes the dialog's bindings read the new values.
    QVariantMap paying = model->property("view").toMap();
    paying.insert(u8("submitting"), true);
    paying.insert(u8("canPay"), false);
    model->setProperty("view", paying);
    harness.settle();
    EXPECT_FALSE(find("topupPresets")->isEnabled());
    EXPECT_FALSE(find("topupCustom")->isEnabled());
    click(find("dialogPrimary"));
    // The count is still 1 from the earlier submit, so the click with canPay false added no call.
    EXPECT_EQ(calls().size(), 1);
    click(find("dialogSecondary"));
    EXPECT_FALSE(dialog->property("visible").toBool());
}

TEST_F(WalletDialogScreens, TheWithdrawalFormReviewAndQueue) {
    // One map serves more than one stage: the review texts and canSubmit are already in it, so
    // moving on takes little more than a new stage value. The amount, 1,300,000, is above the
    // 1,250,000 that can be withdrawn, which is why canReview is false.
    const char* form = R"qml(({ stage: "form", amountText: "1300000",
        amountError: "بیشتر از موجودی شماست. حداکثر ۱٬۲۵۰٬۰۰۰ تومان.",
        withdrawableText: "قابل انتقال: ۱٬۲۵۰٬۰۰۰ تومان", ibanText: "050170000000123456789012",
        ibanError: "", holderText: "سارا احمدی", canReview: false, canSubmit: true,
        submitting: false, failureText: "",
        review: { amount: "۱٬۰۰۰٬۰۰۰ تومان", iban: "IR050170000000123456789012", holder: "سارا احمدی" } }))qml";
    QObject* dialog = openDialog("WithdrawDialog", form);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(find("withdrawForm")->isVisible());
    EXPECT_EQ(find("withdrawAmount")->property("errorText").toString(),
              u8("بیشتر از موجودی شماست. حداکثر ۱٬۲۵۰٬۰۰۰ تومان."));
    // The form and the review each have a button of this name, so the search starts from the
    // action row that is meant.
    EXPECT_FALSE(findItem(find("formActions"), u8("dialogPrimary"))->isEnabled());
    harness.shoot(u8("wallet-withdraw"));

    QObject* model = dialog->property("model").value<QObject*>();
    QVariantMap next = model->property("view").toMap();
    next.insert(u8("stage"), u8("review"));
    next.insert(u8("failureText"), u8("موجودی کافی نیست"));
    model->setProperty("view", next);
    harness.settle();
    EXPECT_FALSE(find("withdrawForm")->isVisible());
    ASSERT_TRUE(find("withdrawReview")->isVisible());
    EXPECT_EQ(text("inlineFailure"), u8("موجودی کافی نیست"));
    harness.shoot(u8("wallet-withdraw-review"));
    // The model only notes the edit call and keeps the review stage, so the submit button is still
    // there for the next click.
    click(findItem(find("reviewActions"), u8("dialogSecondary")));
    click(findItem(find("reviewActions"), u8("dialogPrimary")));
    EXPECT_EQ(calls(), QStringList({u8("edit"), u8("submit")}));

    // next still holds the review changes, and only the stage and the queued summary are new. The
    // queued entry is absent from the map until this stage needs it.
    next.insert(u8("stage"), u8("queued"));
    next.insert(u8("queued"), QVariantMap{{u8("status"), u8("در انتظار تأیید")},
                                          {u8("amount"), u8("۱٬۰۰۰٬۰۰۰ تومان")},
                                          {u8("account"), u8("••••9012")}});
    model->setProperty("view", next);
    harness.settle();
    ASSERT_TRUE(find("withdrawQueued")->isVisible());
    EXPECT_EQ(text("queuedStatus"), u8("در انتظار تأیید"));
    EXPECT_EQ(findItem(find("queuedAccount"), u8("summaryValue"))->property("text").toString(),
              u8("••••9012"));
    harness.shoot(u8("wallet-withdraw-queued"));
    // The dialog closes from this button by itself; the model has no part in it and is not asked
    // to change its view.
    click(find("withdrawDone"));
    EXPECT_FALSE(dialog->property("visible").toBool());
}

// What people paste: the number with its spaces and IR reaches the model whole, not cut at
// 24 characters.
TEST_F(WalletDialogScreens, APastedBankAccountNumberReachesTheModelWhole) {
    QObject* dialog = openDialog("WithdrawDialog", R"qml(({ stage: "form", amountText: "",
        amountError: "", withdrawableText: "", ibanText: "", ibanError: "", holderText: "",
        canReview: false, canSubmit: false, submitting: false, failureText: "",
        review: { amount: "", iban: "", holder: "" } }))qml");
    ASSERT_NE(dialog, nullptr);
    // The field wraps its editor and exposes it as input. Focus and paste have to go to that inner
    // item, not to the field around it.
    auto* input =
        qobject_cast<QQuickItem*>(find("withdrawIban")->property("input").value<QObject*>());
    ASSERT_NE(input, nullptr);
    input->forceActiveFocus();
    // With IR and six spaces this is 32 characters, though the number itself has 24 digits. A
    // limit of 24 on the raw text would drop the last eight characters.
    const QString pasted = u8("IR05 0170 0000 0012 3456 7890 12");
    QGuiApplication::clipboard()->setText(pasted);
    QMetaObject::invokeMethod(input, "paste");
    harness.settle();
    // Exactly one call is expected, with the spaces and the prefix still in it, so the field must
    // neither tidy the text nor deliver it in pieces.
    EXPECT_EQ(calls(), QStringList({u8("iban ") + pasted}));
}

} // namespace
