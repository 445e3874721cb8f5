#undef QT_WIDGETS_LIB
#include "test_support/screens/screen_harness.h"
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_desktop/src/jalali_range_picker.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace zuvo::desktop;
using zuvo::test::findItem;
using zuvo::test::ScreenTest;

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// A wallet view map as the page's actions build it.
const char* const walletDefs = R"(
property var model: null
function demoRow(credit, kind, amount, balance, description, date, icon) {
    return { credit: credit, icon: icon || (credit ? "arrow_upward" : "arrow_downward"),
             date: date, description: description, kind: kind,
             amount: (credit ? "+" : "−") + amount, balance: balance }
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
function demoPage(extra) {
    return Object.assign({ loading: false, signedOut: false, failed: false,
        balance: { available: 1250000, heldText: "۲۵۰٬۰۰۰ تومان در انتظار انتقال", canWithdraw: true },
        filters: demoFilters(), empty: false, emptyText: "", emptyAction: "",
        rows: [
            demoRow(false, "خرید", "۱۲۵٬۰۰۰", "۱٬۲۵۰٬۰۰۰", "خرید سفارش ZV-1090", "۲۱ فروردین ۱۴۰۴"),
            demoRow(true, "شارژ", "۱٬۰۰۰٬۰۰۰", "۱٬۳۷۵٬۰۰۰", "شارژ کیف پول از درگاه نارون", "۱۹ فروردین ۱۴۰۴"),
            demoRow(true, "بازگشت وجه", "۸۹٬۰۰۰", "۳۷۵٬۰۰۰", "بازگشت وجه سفارش ZV-1085", "۱۷ فروردین ۱۴۰۴", "replay"),
            demoRow(false, "برداشت", "۵۰۰٬۰۰۰", "۲۸۶٬۰۰۰", "انتقال به حساب بانکی ملت", "۱۵ فروردین ۱۴۰۴"),
            demoRow(true, "هدیه", "۵۰٬۰۰۰", "۷۸۶٬۰۰۰", "هدیهٔ تکمیل دورهٔ مبانی آردوینو", "۱۲ فروردین ۱۴۰۴"),
            demoRow(false, "", "۳۴۰٬۰۰۰", "۷۳۶٬۰۰۰", "خرید سفارش ZV-1079", "۲۸ اسفند ۱۴۰۳")],
        pager: { shown: true, text: "صفحهٔ ۱ از ۳", page: 1, canPrevious: false, canNext: true } },
        extra || {})
}
)";

class WalletScreens : public ScreenTest {
protected:
    WalletScreens() : ScreenTest({&registerQmlModule}) {}

    // The item inside the page box the shell gives it (the sidebar on the right).
    QQuickItem* load(const QByteArray& item, const QVariantMap& props = {}) {
        const QByteArray qml =
            QByteArray("import QtQuick\nimport Zuvo.Tokens\nimport Zuvo.Desktop\n"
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
        return load(QByteArray("WalletDesktopView { objectName: \"wallet\"; anchors.fill: parent; "
                               "view: ") +
                    map + " }");
    }
    // Popups live in the window's overlay, outside the loaded item.
    QQuickItem* find(const char* name) {
        return findItem(harness.window().contentItem(), u8(name));
    }
    QString text(const char* name) {
        QQuickItem* item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    void click(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        const QPointF centre = item->mapToScene({item->width() / 2, item->height() / 2});
        QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, centre.toPoint());
        harness.settle();
    }
    QObject* wallet() { return find("wallet"); }
};

TEST_F(WalletScreens, TheBalanceTheStatementAndItsPager) {
    ASSERT_NE(view("demoPage()"), nullptr);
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
    EXPECT_EQ(debit->property("text").toString(), u8("−۱۲۵٬۰۰۰"));
    EXPECT_EQ(debit->property("color").value<QColor>(), QColor("#D9534F"));
    EXPECT_EQ(credit->property("color").value<QColor>(), QColor("#2E9E5B"));
    QQuickItem* date = findItem(find("movement-0"), u8("cell-0"));
    EXPECT_GT(date->mapToScene({0, 0}).x(), debit->mapToScene({0, 0}).x());
    EXPECT_EQ(text("pagerText"), u8("صفحهٔ ۱ از ۳"));
    EXPECT_FALSE(find("pagerPrevious")->property("actionable").toBool());
    harness.shoot(u8("wallet"), {1380, 1099});

    QSignalSpy pages(wallet(), SIGNAL(pageRequested(int)));
    click(find("pagerPrevious"));
    click(find("pagerNext"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.at(0).at(0).toInt(), 2);
}

TEST_F(WalletScreens, LoadingShowsOnlyTheSkeleton) {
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
    QMetaObject::invokeMethod(prompt, "actionTriggered");
    EXPECT_EQ(signIn.size(), 1);
}

TEST_F(WalletScreens, TheKindMenuStaysOpenWhileKindsAreToggled) {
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
    EXPECT_EQ(directions.at(0).at(0).toString(), QString());
    EXPECT_EQ(directions.at(1).at(0).toString(), u8("out"));
    EXPECT_EQ(cleared.size(), 1);
}

TEST_F(WalletScreens, EmptyStatementsAndWhatTheBarOffers) {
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
        ASSERT_NE(view(c.map), nullptr) << c.map;
        QQuickItem* empty = find("statementEmpty");
        EXPECT_EQ(empty->isVisible(), c.action || !c.exportEnabled) << c.map;
        EXPECT_EQ(!empty->property("actionLabel").toString().isEmpty(), c.action) << c.map;
        EXPECT_EQ(find("exportButton")->isEnabled(), c.exportEnabled) << c.map;
        EXPECT_EQ(find("directionSegment")->isVisible(), c.directionShown) << c.map;
        EXPECT_EQ(find("kindChip")->isVisible(), c.directionShown) << c.map;
        EXPECT_EQ(find("walletWithdraw")->isEnabled(), c.withdrawEnabled) << c.map;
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
    JalaliRangePicker picker(std::nullopt, QDateTime(QDate(2025, 3, 25), QTime(9, 0)));
    ASSERT_NE(load("JalaliRangeDialog { id: dialog; objectName: \"dialog\"; picker: model; "
                   "}",
                   {{QStringLiteral("model"), QVariant::fromValue<QObject*>(&picker)}}),
              nullptr);
    QObject* dialog = harness.item()->findChild<QObject*>(u8("dialog"));
    ASSERT_NE(dialog, nullptr);
    QMetaObject::invokeMethod(dialog, "open");
    harness.settle();
    EXPECT_EQ(text("monthTitle"), u8("فروردین ۱۴۰۴"));
    EXPECT_FALSE(find("rangeConfirm")->isEnabled());
    click(find("day-۱۰"));
    click(find("day-۵"));
    EXPECT_EQ(text("rangeStatus"), u8("از ۵ فروردین ۱۴۰۴ تا ۱۰ فروردین ۱۴۰۴"));
    EXPECT_TRUE(find("rangeConfirm")->isEnabled());
    harness.shoot(u8("wallet-range-picker"));

    QSignalSpy picked(dialog, SIGNAL(picked(QDateTime, QDateTime)));
    click(find("rangeConfirm"));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.at(0).at(0).toDateTime().date(), QDate(2025, 3, 25));
    EXPECT_EQ(picked.at(0).at(1).toDateTime().date(), QDate(2025, 3, 30));
    EXPECT_FALSE(dialog->property("visible").toBool());
}

} // namespace
