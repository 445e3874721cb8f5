"""A part added to the cart from its page, the checkout, the payment page and the paid
order's card."""
import re

from zuvo_e2e import journey, signed_in, wait_until

PAY = "5e0c2b7a-91d4-4c3e-8f6a-2b7d9e1c4a53"


@journey
def main(world, check):
    home, app = signed_in(world, "/parts/ZP-102", shows=None)

    with check.case("the part page adds the part to the cart"):
        mark = world.service.mark()
        app.find("label", "برد آردوینو نانو", timeout=20)
        app.find("push button", re.compile("^افزودن به سبد")).press()
        added = world.service.wait_for(r"^POST /api/v1/cart/items 20\d", since=mark)
        # The part by its id (ZP-102 is part 102).
        sent = world.service.body(added)
        assert sent == {"type": "part", "id": 102}, f"the cart was sent {sent}"
        app.check_no_warnings()

    with check.case("the cart goes on to the checkout"):
        mark = world.service.mark()
        app.find("push button", re.compile("^سبد خرید")).press()
        app.wait_for_location("/cart")
        app.find("push button", "تکمیل خرید و پرداخت", timeout=20).press()
        app.wait_for_location("/checkout")
        world.service.wait_for(r"^GET /api/v1/shipping/methods 200", since=mark)
        app.check_no_warnings()

    with check.case("the checkout places the order and opens its payment page"):
        mark = world.service.mark()
        app.find("push button", "پست پیشتاز", timeout=20).press()
        app.find("push button", "درگاه نارون").press()
        app.find("push button", "پرداخت").press()
        world.service.wait_for(r"^POST /api/v1/orders 201", since=mark, timeout=20)
        world.service.wait_for(r"^POST /api/v1/payments/init 201", since=mark)
        app.wait_for_location(f"/checkout/pay/{PAY}", timeout=20)
        wait_until("the gateway opened in the browser", lambda: any(
            "/gateway/pay" in url for url in world.opened_urls()), 10)
        world.service.wait_for(rf"^GET /api/v1/payments/{PAY} 200", since=mark)
        app.find("label", "پرداخت با موفقیت انجام شد", timeout=20)
        app.check_no_warnings()

    with check.case("the paid order opens from the payment page, and its card shows what was paid"):
        mark = world.service.mark()
        app.find("push button", "مشاهدهٔ سفارش").press()
        app.wait_for_location("/orders/ZV-2041")
        world.service.wait_for(r"^GET /api/v1/orders/ZV-2041 200", since=mark)
        app.find("label", "پرداخت شد", timeout=20)
        app = world.launch(home, route="/orders")
        card = app.find("push button", "جزئیات سفارش ZV-2041", timeout=20)
        texts = [n.name for n in app.all(root=card)]
        assert "۳٬۳۳۵٬۰۰۰ ت" in texts, f"the card shows {texts}"
        app.check_no_warnings()
