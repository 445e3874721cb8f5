/*
 * Renders the checkout, address book and address form views in a test window and checks the items
 * they show. For the first two, a test builds a plain state value, often a changed copy of
 * demoCheckout(), and the fixture turns it into a status value and list models that it passes to
 * the view as properties, so no controller or repository runs. Items are then looked up by object
 * name. The form test instead drives a real AddressForm with key events. The models must be filled
 * before a view is loaded, and they stay shared by the views loaded within one test.
 */
#include "zuvo_feature_cart/src/address_book_controller.h"
#include "zuvo_feature_cart/src/address_form.h"
#include "zuvo_feature_cart/src/checkout_controller.h"
#include "zuvo_feature_cart/src/checkout_rows.h"
#include "zuvo_feature_cart/src/register.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>

namespace {

using namespace zuvo;
using feature::cart::AddressBookState;
using feature::cart::AddressRow;
using feature::cart::CheckoutState;
using feature::cart::GatewayRow;
using feature::cart::ShippingRow;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

// Two addresses made here differ just in id, receiver, default mark and city name; the city id
// stays 301 whatever name is given.
domain::Address address(qint64 id, const char* name, bool isDefault, const char* city) {
    domain::Address a;
    a.id = id;
    a.receiverName = u8(name);
    // Kept in ASCII digits on purpose: TheAddressBook expects the same number on screen in Persian
    // digits.
    a.phone = u8("09121234567");
    a.province = {8, u8("تهران")};
    a.city = {301, u8(city)};
    a.line = u8("خیابان ولیعصر، کوچهٔ نسترن، پلاک ۱۲");
    a.postalCode = u8("1434567890");
    a.isDefault = isDefault;
    return a;
}

// The default mark is left alone here; demoCheckout() sets it on the first gateway afterwards.
domain::PaymentGateway gateway(const char* id, const char* title, const char* subtitle,
                               domain::GatewayKind kind = domain::GatewayKind::card) {
    domain::PaymentGateway g;
    g.id = u8(id);
    g.title = u8(title);
    g.subtitle = u8(subtitle);
    g.kind = kind;
    return g;
}

// A loaded checkout with a choice made in every section. The choices are keys into the lists
// beside them (address 1, shipping "flat", gateway "naroon"), so a test that shortens a list must
// keep or clear the matching key.
CheckoutState demoCheckout() {
    CheckoutState s;
    // No controller runs here to end the loading phase, so the state says so itself.
    s.isLoading = false;
    s.addresses = {address(1, "سارا احمدی", true, "تهران"),
                   address(2, "رضا کریمی", false, "شمیرانات")};
    s.addressId = 1;
    // The trailing 2 is what TheCheckoutWithItsChoices reads back as the estimate of two working
    // days, and 45000 is the same cost as the quote's shippingTotal below.
    s.shipping = domain::ShippingOptions{{{u8("flat"), u8("پست پیشتاز"), 45000, false, 2}}, true};
    s.shippingCode = u8("flat");
    s.gateways = domain::GatewayOptions{
        {gateway("naroon", "درگاه نارون", "همهٔ کارت‌های بانکی"),
         gateway("kaj", "درگاه کاج", "پرداخت با کارت"),
         gateway("sarv", "اقساط سرو", "چهار قسط بدون کارمزد", domain::GatewayKind::bnpl)},
        3335000};
    s.gateways->gateways[0].isDefault = true;
    s.gatewayDriver = u8("naroon");
    domain::CartQuote q;
    q.lines = {{1, 2650000}, {2, 640000}};
    // The amounts agree with each other: 2650000 + 640000 = 3290000 for the items, plus 45000
    // shipping = 3335000, which is also the amount held by the gateway options. Change them
    // together.
    q.itemsSubtotal = 3290000;
    q.shippingTotal = 45000;
    q.grandTotal = 3335000;
    s.quote = q;
    return s;
}

class CheckoutScreens : public ScreenTest {
protected:
    CheckoutScreens() : ScreenTest({&feature::cart::registerQmlModule}) {}
    // Wraps the type name in a tiny QML document and loads it with the given properties. It
    // settles before returning, so callers can measure and look up items at once. The result may
    // be null, which is why the tests assert on it first.
    QQuickItem* load(const char* type, QVariantMap props, QSize size = {1380, 868}) {
        QQuickItem* item = harness.loadQml(
            QByteArray("import QtQuick\nimport Zuvo.Feature.Cart\n") + type + " {}\n", props, size);
        harness.settle();
        return item;
    }
    // The view of `state`, its lists in models as its controller would hand them.
    QQuickItem* checkout(const CheckoutState& state, QVariantMap props = {},
                         QSize size = {1380, 868}) {
        addresses.set(AddressRow::of(state.addresses, state.addressId));
        shipping.set(feature::cart::shippingRows(state));
        direct.set(feature::cart::directGatewayRows(state));
        credit.set(feature::cart::creditGatewayRows(state));
        // Inserting a map replaces keys that are already there, so the status and lists built from
        // the state win over a caller's entries of the same name, while extra ones such as
        // "failure" pass through.
        props.insert({{"status", QVariant::fromValue(feature::cart::checkoutStatus(state))},
                      {"addresses", QVariant::fromValue<QObject*>(&addresses)},
                      {"shippingMethods", QVariant::fromValue<QObject*>(&shipping)},
                      {"directGateways", QVariant::fromValue<QObject*>(&direct)},
                      {"creditGateways", QVariant::fromValue<QObject*>(&credit)}});
        return load("CheckoutDesktopView", props, size);
    }
    QQuickItem* book(const AddressBookState& state) {
        bookRows.set(state.rows());
        return load("AddressBookView",
                    {{"status", QVariant::fromValue(feature::cart::addressBookStatus(state))},
                     {"rows", QVariant::fromValue<QObject*>(&bookRows)}});
    }
    // A missing item counts as not shown, so an EXPECT_FALSE holds both when the view never made
    // the item and when it or an ancestor is hidden.
    bool shown(const char* name) {
        QQuickItem* item = harness.find(u8(name));
        return item && item->isVisible();
    }
    // A missing item gives an empty string, so a comparison fails with a readable message instead
    // of a crash.
    QString label(const char* name) {
        QQuickItem* item = harness.find(u8(name));
        return item ? item->property("label").toString() : QString();
    }

    // The views receive plain pointers to these models, so they are members that last through the
    // test body, not locals of checkout() or book().
    ui::GadgetListModel<AddressRow> addresses;
    ui::GadgetListModel<ShippingRow> shipping;
    ui::GadgetListModel<GatewayRow> direct;
    ui::GadgetListModel<GatewayRow> credit;
    ui::GadgetListModel<AddressRow> bookRows;
    // Each list checked through every change the tests make.
    static constexpr auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
    // The testers come after the models in declaration order, so they are built once the models
    // exist and destroyed before them. In fatal mode an inconsistent model signal aborts the run,
    // including one sent when a second view refills the lists.
    QAbstractItemModelTester addressesTester{&addresses, fatal};
    QAbstractItemModelTester shippingTester{&shipping, fatal};
    QAbstractItemModelTester directTester{&direct, fatal};
    QAbstractItemModelTester creditTester{&credit, fatal};
    QAbstractItemModelTester bookRowsTester{&bookRows, fatal};
};

TEST_F(CheckoutScreens, TheCheckoutWithItsChoices) {
    ASSERT_NE(checkout(demoCheckout()), nullptr);
    EXPECT_TRUE(shown("gatewayPicker"));
    EXPECT_TRUE(shown("creditHeading"));
    EXPECT_TRUE(harness.find(u8("payButton"))->isEnabled());
    EXPECT_EQ(label("payButton"), u8("پرداخت"));
    // Addresses and shipping side by side, three parts to two.
    QQuickItem* addresses = harness.find(u8("addressSection"));
    // These two locals hide the fixture's models of the same names for the rest of the test.
    QQuickItem* shipping = harness.find(u8("shippingSection"));
    ASSERT_TRUE(addresses && shipping);
    EXPECT_NEAR(addresses->width() / shipping->width(), 1.5, 0.01);
    EXPECT_EQ(findItem(harness.item(), u8("shippingEstimate"))->property("text").toString(),
              u8("۲ روز کاری"));
    harness.shoot(u8("checkout"), {1380, 1099});
}

TEST_F(CheckoutScreens, OneGatewayAndNone) {
    CheckoutState one = demoCheckout();
    // The one gateway kept is the selected one, so gatewayDriver still names an entry. With
    // nothing to pick, the picker goes and the button names the gateway instead.
    one.gateways->gateways = {one.gateways->gateways[0]};
    ASSERT_NE(checkout(one), nullptr);
    EXPECT_FALSE(shown("gatewayPicker"));
    EXPECT_EQ(label("payButton"), u8("پرداخت با درگاه نارون"));

    CheckoutState none = demoCheckout();
    none.gateways->gateways.clear();
    // The choice is cleared along with the list; otherwise it would name a gateway that is no
    // longer there.
    none.gatewayDriver.reset();
    ASSERT_NE(checkout(none), nullptr);
    EXPECT_TRUE(shown("noGateways"));
    EXPECT_FALSE(harness.find(u8("payButton"))->isEnabled());
    harness.shoot(u8("checkout-nogateway"));
}

TEST_F(CheckoutScreens, ALoadFailureAndARefusal) {
    CheckoutState failed;
    failed.isLoading = false;
    failed.failure = core::ServerUnreachable::make();
    // The failure travels twice: inside the state, from which the status is computed, and wrapped
    // as a ZuvoFailure in the view's own property.
    ASSERT_NE(checkout(failed, {{"failure", QVariant::fromValue(ui::ZuvoFailure(failed.failure))}}),
              nullptr);
    EXPECT_TRUE(shown("checkoutFailure"));

    CheckoutState refused = demoCheckout();
    // A refused placement leaves the loaded choices in place, unlike the load failure above, whose
    // state has no addresses or gateways at all.
    refused.placementFailure = core::CheckoutRefused::make(u8("x"), u8("موجودی کالا کافی نیست"));
    ASSERT_NE(checkout(refused), nullptr);
    EXPECT_TRUE(shown("refusal"));
}

TEST_F(CheckoutScreens, TheAddressBook) {
    AddressBookState book;
    book.isLoading = false;
    book.addresses = {address(1, "سارا احمدی", true, "تهران"),
                      address(2, "رضا کریمی", false, "شمیرانات")};
    // The local state hides the method of the same name, hence the explicit this.
    ASSERT_NE(this->book(book), nullptr);
    EXPECT_EQ(findItem(harness.item(), u8("bookPhone"))->property("text").toString(),
              u8("۰۹۱۲۱۲۳۴۵۶۷"));
    harness.shoot(u8("addresses"));

    AddressBookState signedOut;
    signedOut.isLoading = false;
    signedOut.failure = core::SessionExpired::make();
    ASSERT_NE(this->book(signedOut), nullptr);
    EXPECT_TRUE(shown("bookSignIn"));
    harness.shoot(u8("addresses-signin"));
}

TEST_F(CheckoutScreens, TheAddressForm) {
    state::ProviderContainer container;
    // AddressForm needs a Ref, and a Ref is handed out to a provider's builder, so this provider's
    // value is a copy of its own. Being static, the provider outlives the container that reads it.
    static const state::Provider<std::shared_ptr<state::Ref>> refProvider{
        "screenRef", [](state::Ref& ref) { return std::make_shared<state::Ref>(ref); }};
    // No existing address is given, so the title checked below is the one for adding. The save
    // callback finishes at once with a null failure, meaning success.
    feature::cart::AddressForm form(
        *container.read(refProvider), std::nullopt,
        [](domain::AddressDraft, std::optional<qint64>) -> QCoro::Task<core::FailurePtr> {
            co_return core::FailurePtr{};
        });
    // The wrapper forwards `form` to the view through an alias, so the property can be set on the
    // root. The sheet takes its implicit height up to 92% of the parent: in a parent 1000 high it
    // stops at 920.
    QQuickItem* sheet = harness.loadQml(
        "import QtQuick\nimport Zuvo.Feature.Cart\nItem { property alias form: view.form\n"
        "Rectangle { anchors.fill: parent; color: '#8C000000' }\n"
        "AddressFormView { id: view; width: 640; anchors.bottom: parent.bottom;"
        " anchors.horizontalCenter: parent.horizontalCenter;"
        " height: Math.min(implicitHeight, parent.height * 0.92) } }\n",
        {{"form", QVariant::fromValue(static_cast<QObject*>(&form))}});
    ASSERT_NE(sheet, nullptr);
    harness.settle();
    EXPECT_EQ(harness.find(u8("formTitle"))->property("text").toString(), u8("افزودن نشانی"));
    QQuickItem* city = harness.find(u8("cityField"));
    ASSERT_TRUE(city);
    // No province is chosen yet, so the city picker is disabled and its text asks for the province
    // first.
    EXPECT_FALSE(city->isEnabled());
    EXPECT_EQ(findItem(city, u8("pickerValue"))->property("text").toString(), u8("اول استان"));
    harness.shoot(u8("address-form"));

    // Typed digits: the phone and the postal code fold them to ASCII, free text keeps them.
    const struct {
        const char* field;
        const char* typed;
        const char* kept;
    } typing[] = {{"lineField", "پلاک ۸", "پلاک ۸"},
                  {"nameField", "مینا ۲", "مینا ۲"},
                  {"phoneField", "۰۹۱۲", "0912"},
                  {"postalField", "۱۵۴۵", "1545"}};
    for (const auto& t : typing) {
        auto* input = qobject_cast<QQuickItem*>(
            harness.find(u8(t.field))->property("input").value<QObject*>());
        ASSERT_NE(input, nullptr) << t.field;
        // Key events sent to the window go to the item with active focus, so the inner input must
        // take it before the typing starts.
        input->forceActiveFocus();
        // One press and release per QChar is enough because the Persian letters and digits used
        // here each fit in a single UTF-16 unit. The key code stays unknown; the event's text
        // carries the character.
        for (const QChar c : u8(t.typed)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&harness.window(), &press);
            QCoreApplication::sendEvent(&harness.window(), &release);
        }
        harness.settle();
        // Both the inner input and the field around it must hold the folded text, so typing «۰۹۱۲»
        // has to leave 0912 on screen as well as in the value.
        EXPECT_EQ(input->property("text").toString(), u8(t.kept)) << t.field;
        EXPECT_EQ(harness.find(u8(t.field))->property("text").toString(), u8(t.kept)) << t.field;
    }
}

// At a rail width the summary goes under the choices at the cart summary's own width.
TEST_F(CheckoutScreens, ANarrowWindowPutsTheSummaryBelowAtTheCartsWidth) {
    for (const int width : {1099, 1050}) {
        ASSERT_NE(checkout(demoCheckout(), {}, {width, 868}), nullptr);
        harness.shoot(u8("checkout-narrow"), {width});
        QQuickItem* summary = harness.find(u8("checkoutSummary"));
        QQuickItem* main = harness.find(u8("checkoutMain"));
        ASSERT_TRUE(summary && main);
        // The same 280 is expected at both widths, which rules out a summary that scales with the
        // window.
        EXPECT_DOUBLE_EQ(summary->width(), 280) << width;
        // The summary must start no higher than the bottom of the main column, less one pixel for
        // rounding: with a column from 20 to 620 its top has to lie beyond 619.
        EXPECT_GT(summary->mapToScene({0, 0}).y(),
                  main->mapToScene({0, 0}).y() + main->height() - 1);
        // At the start edge, the right.
        const QRectF box = summary->mapRectToScene(summary->boundingRect());
        // Both boxes are mapped to the scene since the two items need not share a parent; their
        // local coordinates could not be compared.
        const QRectF column = main->mapRectToScene(main->boundingRect());
        EXPECT_NEAR(box.right(), column.right(), 1) << width;
    }
}

} // namespace
