"""Paying: a wallet top-up whose state carries no order status is confirmed, and a payment page
whose first status read fails waits for the service instead of calling the payment failed."""
import os
import re

from zuvo_e2e import journey, sign_in

# A browser that takes the gateway's address and shows nothing.
os.environ["DEFAULT_BROWSER"] = "/bin/true"

TOPUP = "7c4e9a21-3b6d-4f80-9e15-a2d8c6b0f347"
UNREAD = "c2d8f4a6-5e1b-4c7d-9a3f-8b6e0d2c4f15"
NOT_PAID = "پرداخت انجام نشد"


@journey
def main(world, check):
    home = world.home("learner")
    app = world.launch(home, route="/auth/phone")
    sign_in(world, app)

    app = world.launch(home, route="/wallet")
    with check.case("a paid top-up is confirmed and leads back to the wallet"):
        mark = world.service.mark()
        app.find("push button", "شارژ کیف پول", timeout=20).press()
        app.find(name="۱ میلیون").press()
        app.find("push button", re.compile("^پرداخت ")).press()
        world.service.wait_for(r"^POST /api/v1/wallet/topup 201", since=mark)
        app.find("label", "کیف پول شما شارژ شد", timeout=30)
        world.service.wait_for(rf"^GET /api/v1/payments/{TOPUP} 200", since=mark)
        assert not app.all("label", "پرداخت ناتمام"), "the top-up is shown unfinished"
        app.find("label", "کیف پول شارژ شد")  # the top bar's second line
        app.check_no_warnings()
        mark = world.service.mark()
        app.find("push button", "بازگشت به کیف پول").press()
        app.find("label", "موجودی قابل استفاده", timeout=20)
        world.service.wait_for(r"^GET /api/v1/wallet 200", since=mark)

    with check.case("a status that cannot be read is not yet known, then read as paid"):
        mark = world.service.mark()
        app = world.launch(home, route=f"/checkout/pay/{UNREAD}")
        world.service.wait_for(rf"^GET /api/v1/payments/{UNREAD} 500", since=mark, timeout=20)
        app.find("label", "پرداخت ناتمام", timeout=20)
        app.find("push button", "بررسی وضعیت")
        assert not app.all("label", NOT_PAID), "an unread payment is shown as not made"
        world.service.wait_for(rf"^GET /api/v1/payments/{UNREAD} 200", since=mark, timeout=20)
        app.find("label", "پرداخت با موفقیت انجام شد", timeout=20)
        assert not app.all("label", NOT_PAID)
        app.check_no_warnings()
