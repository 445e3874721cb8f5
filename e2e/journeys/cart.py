"""The cart by keyboard: a part's quantity, removing a line, a coupon (refused, then applied
and removed) and paying part from the wallet, each as the learner sees it and as the
service receives it."""
import re

from zuvo_e2e import JourneyError, journey, persian_digits, signed_in, wait_until
from shop_steps import enabled_button, in_row_of, press_keys, sent

RELAY = "ماژول رله ۴ کانال"
CAMERA = "برد ESP32-CAM"


def shows_qty(app, name, qty):
    """Waits for the quantity of the line `name` to read `qty`."""
    def probe():
        try:
            return in_row_of(app, app.find("label", name), None, f"تعداد {persian_digits(qty)}")
        except JourneyError:
            return None
    wait_until(f"{name} at {qty}", probe, 10)


@journey
def main(world, check):
    home, app = signed_in(world, "/cart", shows=("label", RELAY))

    with check.case("the relay's quantity steps up and down by keys, down to one"):
        plus = in_row_of(app, app.find("label", RELAY), "push button", "افزایش")
        mark = world.service.mark()
        shows_qty(app, RELAY, 2)
        press_keys(world, app, plus, "space")
        assert sent(world, r"^PATCH /api/v1/cart/items/802 200", mark) == {"qty": 3}
        world.service.wait_for(r"^POST /api/v1/cart/quote 200", since=mark)
        shows_qty(app, RELAY, 3)
        minus = in_row_of(app, app.find("label", RELAY), "push button", "کاهش")
        for qty in (2, 1):
            mark = world.service.mark()
            wait_until("the line to take keys again", lambda: minus.enabled, 10)
            press_keys(world, app, minus, "space")
            assert sent(world, r"^PATCH /api/v1/cart/items/802 ", mark) == {"qty": qty}
            world.service.wait_for(r"^POST /api/v1/cart/quote 200", since=mark)
            shows_qty(app, RELAY, qty)
        # At one the step down is off.
        wait_until("«کاهش» off at one", lambda: not enabled_button(app, "کاهش"), 10)
        mark = world.service.mark()
        world.key("space")
        assert not world.service.requests(mark), world.service.requests(mark)
        app.check_no_warnings()

    with check.case("removing the camera takes its line off and the service removes it"):
        mark = world.service.mark()
        camera = app.find("label", CAMERA)
        press_keys(world, app, in_row_of(app, camera, "push button", "حذف"), "Return")
        world.service.wait_for(r"^DELETE /api/v1/cart/items/803 200", since=mark)
        app.gone("label", CAMERA)
        app.find("label", "۲ کالا در سبد شما")
        world.service.wait_for(r"^POST /api/v1/cart/quote 200", since=mark)
        app.find("label", RELAY)
        app.check_no_warnings()

    with check.case("a wrong coupon is refused under the field and nothing is taken off"):
        mark = world.service.mark()
        field = app.find("text", "کد تخفیف")
        press_keys(world, app, field, "ctrl+a")
        world.type("NOPE")
        world.key("Return")
        # The log blanks a bare "code"; the service's answer says which one it was given.
        assert "code" in sent(world, r"^POST /api/v1/coupons/validate 422", mark)
        app.find("label", "این کد تخفیف معتبر نیست")
        assert not app.all("label", re.compile("^تخفیف")), "a discount line is shown"
        app.find("label", "۳٬۳۳۵٬۰۰۰ ت")

    with check.case("a good coupon is validated, priced and shown with its description"):
        mark = world.service.mark()
        field = app.find("text", "کد تخفیف")
        press_keys(world, app, field, "ctrl+a", "BackSpace")
        world.type(" BAHAR20 ")
        world.key("Return")
        # Only "BAHAR20", trimmed, is a good code to the service.
        assert "code" in sent(world, r"^POST /api/v1/coupons/validate 200", mark)
        quote = sent(world, r"^POST /api/v1/cart/quote 200", mark)
        assert quote.get("coupon_code") == "BAHAR20", quote
        app.find("label", "۵۰۰ هزار تومان تخفیف بهاری")
        app.find("label", "۲٬۸۳۵٬۰۰۰ ت")
        app.gone("label", "این کد تخفیف معتبر نیست")
        app.check_no_warnings()

    with check.case("the wallet pays part of it: the quote asks for it and the figures show it"):
        mark = world.service.mark()
        press_keys(world, app, app.find("check box", "کیف پول"), "space")
        quote = sent(world, r"^POST /api/v1/cart/quote 200", mark)
        assert quote.get("use_wallet") is True and quote.get("coupon_code") == "BAHAR20", quote
        app.find("label", "-۲۵۰٬۰۰۰ ت")
        app.find("label", "۲٬۵۸۵٬۰۰۰ ت")
        assert app.find("check box", "کیف پول").checked
        world.screenshot("coupon-and-wallet")

    with check.case("removing the coupon prices the cart without it"):
        mark = world.service.mark()
        coupon = in_row_of(app, app.find("text", "کد تخفیف"), "push button", "حذف")
        press_keys(world, app, coupon, "Return")
        quote = sent(world, r"^POST /api/v1/cart/quote 200", mark)
        assert "coupon_code" not in quote or quote["coupon_code"] is None, quote
        app.find("label", "۳٬۰۸۵٬۰۰۰ ت")
        app.gone("label", "۵۰۰ هزار تومان تخفیف بهاری")
        app.check_no_warnings()
