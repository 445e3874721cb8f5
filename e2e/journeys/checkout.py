"""The checkout by keyboard: the address chosen, edited and deleted, the wallet used, a failed
payment and its retry, and the payment wait that holds the keys until Escape."""
import re

from zuvo_e2e import journey, signed_in, wait_until
from shop_steps import count, focused_name, press_keys, sent, wait_focus

SARA = "سارا احمدی تهران، تهران"
REZA = "رضا کریمی تهران، شهریار"
WAIT = "در انتظار تکمیل پرداخت در مرورگر…"
PENDING = "e7a2c4f1-6b3d-4e8a-9c5f-1d0b2a3e4f56"


def opened_for(world, order, before):
    """The gateway addresses opened since `before` were opened, for that order."""
    return [u for u in world.opened_urls()[before:] if f"order={order}" in u]


@journey
def main(world, check):
    home, app = signed_in(world, "/checkout", shows=("push button", SARA))

    with check.case("another address is chosen by keys, shown chosen, and the quote is asked "
                    "for it"):
        assert app.find("push button", SARA).has_state("selected"), "the default is not chosen"
        assert not app.find("push button", REZA).has_state("selected")
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", REZA), "space")
        quote = sent(world, r"^POST /api/v1/cart/quote 200", mark)
        assert quote.get("address_id") == 22 and quote.get("shipping_method") == "flat", quote
        wait_until("the choice shown", lambda: app.find("push button", REZA)
                   .has_state("selected"), 5)
        assert not app.find("push button", SARA).has_state("selected"), "both are chosen"
        app.check_no_warnings()

    with check.case("the wallet at checkout: the quote uses it and the amount taken shows"):
        mark = world.service.mark()
        press_keys(world, app, app.find("check box", "پرداخت از کیف پول"), "space")
        quote = sent(world, r"^POST /api/v1/cart/quote 200", mark)
        assert quote.get("use_wallet") is True and quote.get("address_id") == 22, quote
        app.find("label", "۲۵۰٬۰۰۰ ت از کیف پول کم می‌شود")
        app.find("label", "۳٬۰۸۵٬۰۰۰ ت")

    with check.case("editing an address sends the edit; the sheet closes on save"):
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", "ویرایش رضا کریمی"), "Return")
        app.find("label", "ویرایش", timeout=10)
        field = app.find("text", "نشانی پستی")
        press_keys(world, app, field, "ctrl+a")
        world.type("Bolvar-e Emam, Kooche Yas, Vahed 4")
        press_keys(world, app, app.find("push button", "ذخیره"), "Return")
        edit = sent(world, r"^PATCH /api/v1/addresses/22 200", mark)
        assert edit.get("line") == "Bolvar-e Emam, Kooche Yas, Vahed 4", edit
        assert edit.get("receiver_name") == "رضا کریمی" and edit.get("city_id") == 305, edit
        app.gone("push button", "ذخیره")
        app.check_no_warnings()

    with check.case("deleting the chosen address takes it off at once and moves the choice"):
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", "حذف رضا کریمی"), "Return")
        world.service.wait_for(r"^DELETE /api/v1/addresses/22 204", since=mark)
        app.gone("push button", REZA)
        quote = sent(world, r"^POST /api/v1/cart/quote 200", mark)
        assert quote.get("address_id") == 21, quote
        wait_until("the choice moved", lambda: app.find("push button", SARA)
                   .has_state("selected"), 5)
        app.check_no_warnings()

    with check.case("a failed payment says why, and its retry pays the same order there again"):
        mark = world.service.mark()
        opened = len(world.opened_urls())
        press_keys(world, app, app.find("push button", "درگاه کاج"), "space")
        press_keys(world, app, app.find("push button", "پرداخت"), "Return")
        order = sent(world, r"^POST /api/v1/orders 201", mark, timeout=20)
        assert order.get("use_wallet") is True and order.get("address_id") == 21, order
        init = sent(world, r"^POST /api/v1/payments/init 201", mark)
        assert init == {"driver": "kaj", "order_number": "ZV-2041"}, init
        app.find("label", "پرداخت انجام نشد", timeout=30)
        app.find("label", re.compile("^پرداخت از سوی بانک تأیید نشد"))
        assert opened_for(world, "ZV-2041", opened), world.opened_urls()

        mark = world.service.mark()
        opened = len(world.opened_urls())
        press_keys(world, app, app.find("push button", "تلاش دوباره"), "Return")
        again = sent(world, r"^POST /api/v1/payments/init 201", mark)
        assert again == {"driver": "kaj", "order_number": "ZV-2041"}, again
        wait_until("the retry's gateway opened", lambda: opened_for(world, "ZV-2041", opened), 15)
        app.find("label", "پرداخت انجام نشد", timeout=30)
        assert count(world, r"^POST /api/v1/orders ", mark) == 0, "the retry placed a new order"
        app.check_no_warnings()

    with check.case("the payment wait keeps Tab on its two buttons; Escape stops the wait"):
        app = world.launch(home, route="/checkout")
        press_keys(world, app, app.find("push button", "اقساط سرو", timeout=20), "space")
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", "پرداخت"), "Return")
        init = sent(world, r"^POST /api/v1/payments/init 201", mark, timeout=20)
        assert init.get("driver") == "sarv", init
        app.find("label", WAIT, timeout=20)
        wait_focus(app, "پرداخت را انجام دادم")
        seen = []
        for _ in range(3):
            world.key("Tab")
            seen.append(focused_name(app))
        assert seen == ["لغو", "پرداخت را انجام دادم", "لغو"], f"Tab went to {seen}"
        world.key("Escape")
        app.gone("label", WAIT)
        app.find("label", "پرداخت ناتمام")
        app.check_no_warnings()

    with check.case("«بررسی وضعیت» verifies the stopped payment and shows it paid"):
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", "بررسی وضعیت"), "Return")
        world.service.wait_for(rf"^POST /api/v1/payments/{PENDING}/verify 200", since=mark)
        app.find("label", "پرداخت با موفقیت انجام شد", timeout=20)
        app.check_no_warnings()
