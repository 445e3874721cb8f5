"""The wallet by keyboard: the statement's kind menu (which holds the keys while open),
direction and Jalali range filters and their clearing, the CSV export, a withdrawal to a
pasted bank account number, a failed top-up tried again as a top-up, and a guest who signs in
from the wallet."""
import datetime
import os
import re
import urllib.parse
import zoneinfo

from zuvo_e2e import journey, latin_digits, persian_digits, sign_in, signed_in, wait_until
from shop_steps import count, focused_name, press_keys, query, sent, wait_focus

IBAN = "710560000000100324200001"
TOPUP_FAILS = "a9c3e5d7-1b2f-4a6c-9e8d-0f7b3c5a1e29"


MONTHS = ["فروردین", "اردیبهشت", "خرداد", "تیر", "مرداد", "شهریور", "مهر", "آبان", "آذر", "دی",
          "بهمن", "اسفند"]


def gregorian(jy, jm, jd):
    """The Gregorian date of a Jalali one (the arithmetic calendar of 33-year cycles)."""
    jy += 1595
    days = -355668 + 365 * jy + (jy // 33) * 8 + ((jy % 33) + 3) // 4 + jd + (
        (jm - 1) * 31 if jm < 7 else (jm - 7) * 30 + 186)
    gy = 400 * (days // 146097)
    days %= 146097
    if days > 36524:
        days -= 1
        gy += 100 * (days // 36524)
        days %= 36524
        if days >= 365:
            days += 1
    gy += 4 * (days // 1461)
    days %= 1461
    if days > 365:
        gy += (days - 1) // 365
        days = (days - 1) % 365
    return datetime.date(gy, 1, 1) + datetime.timedelta(days=days)


def statement(world, since, *parts):
    return query(world, "/api/v1/wallet/transactions", since, *parts)


@journey
def main(world, check):
    with check.case("a guest who signs in from the wallet then sees the account's wallet"):
        app = world.launch(world.home("guest"), route="/wallet")
        app.find("panel", re.compile("^برای دیدن کیف پول خود وارد شوید"), timeout=20)
        app.find("push button", "ورود به حساب").press()
        sign_in(world, app)
        app.find("push button", "کیف پول", timeout=20).press()
        app.find("label", "موجودی قابل استفاده", timeout=20)
        app.quit()

    home, app = signed_in(world, "/wallet", shows=("label", "موجودی قابل استفاده"))
    app.find("label", "۶۰ تراکنش", timeout=20)

    with check.case("the kind menu takes the keys, a kind is picked by Space, Escape goes back"):
        chip = app.find("push button", "نوع تراکنش")
        press_keys(world, app, chip, "Return")
        wait_focus(app, "شارژ")
        mark = world.service.mark()
        world.key("space")
        statement(world, mark, "=topup")
        app.find("label", "۹ تراکنش مطابق فیلترها")
        for _ in range(7):
            world.key("Tab")
            assert focused_name(app) in {"شارژ", "خرید", "برداشت", "هدیه", "بازگشت وجه",
                                         "اصلاح موجودی"}, f"Tab left the menu: {focused_name(app)}"
        world.key("Escape")
        app.gone(None, "اصلاح موجودی")
        wait_focus(app, "نوع تراکنش")
        app.find(None, "نوع تراکنش (۱)")
        app.check_no_warnings()

    with check.case("a direction joins the kind; «حذف فیلترها» clears both"):
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", "واریز"), "space")
        statement(world, mark, "=topup", "direction=in")
        clear = app.find("push button", "حذف فیلترها (۲)")
        mark = world.service.mark()
        press_keys(world, app, clear, "Return")
        line = statement(world, mark, "page=1")
        assert "direction=in" not in line and "topup" not in line, line
        app.find("label", "۶۰ تراکنش")

    with check.case("a Jalali range picked by keys on the month grid filters the statement"):
        press_keys(world, app, app.find("push button", "بازهٔ زمانی"), "Return")
        title = app.find("label", re.compile(r"^\S+ [۰-۹]{4}$"), timeout=10).name
        month, year = title.split(" ")
        first, tenth = f"۱ {month} {year}", f"{persian_digits(10)} {month} {year}"
        app.find("label", "روز شروع را انتخاب کنید")
        press_keys(world, app, app.find("push button", first), "space")
        app.find("label", "روز پایان را انتخاب کنید")
        press_keys(world, app, app.find("push button", tenth), "space")
        app.find("label", f"از {first} تا {tenth}")
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", "تأیید"), "Return")
        line = statement(world, mark, "from=", "to=")
        # From the first day's local midnight (in UTC), to the tenth day's date.
        jy, jm = int(latin_digits(year)), MONTHS.index(month) + 1
        start = datetime.datetime.combine(gregorian(jy, jm, 1), datetime.time(),
                                          zoneinfo.ZoneInfo("Asia/Tehran"))
        want = {"from": start.astimezone(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M:%S.000Z"),
                "to": gregorian(jy, jm, 10).strftime("%Y-%m-%d 00:00:00.000Z")}
        asked = dict(urllib.parse.parse_qsl(line.split(" ?", 1)[1].split(" ")[0]))
        assert {k: asked.get(k) for k in want} == want, f"asked {asked}, not {want}"
        app.find("push button", f"{first} — {tenth}")
        app.find("label", "۱۲ تراکنش مطابق فیلترها")
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", "حذف بازهٔ زمانی"), "Return")
        line = statement(world, mark, "page=1")
        assert "from=2" not in line, line
        app.check_no_warnings()

    with check.case("the export gathers every page into a CSV in Downloads and says so"):
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", "دریافت گزارش (CSV)"), "Return")
        app.find(None, "گزارش در پوشهٔ دانلودها ذخیره شد", timeout=20)
        for page in (1, 2, 3):
            statement(world, mark, f"page={page}")
        folder = os.path.join(home.root, "Downloads")
        files = wait_until("the CSV file", lambda: [f for f in os.listdir(folder)
                                                   if f.endswith(".csv")], 10)
        assert files[0].startswith("گزارش کیف پول — "), files
        data = open(os.path.join(folder, files[0]), "rb").read()
        assert data.startswith(b"\xef\xbb\xbf"), data[:8]
        rows = data[3:].decode("utf-8").split("\r\n")
        assert rows[0] == "تاریخ,ساعت,شرح,نوع,جهت,مبلغ (تومان),موجودی پس از (تومان)", rows[0]
        assert rows[-1] == "" and len(rows) == 62, f"{len(rows)} rows"
        app.check_no_warnings()

    with check.case("a bank account number pasted with spaces and IR is taken whole"):
        press_keys(world, app, app.find("push button", "انتقال به بانک"), "Return")
        app.find("label", "انتقال به حساب بانکی", timeout=10)
        press_keys(world, app, app.find("text", "مبلغ (تومان)"), "ctrl+a")
        world.type("500000")
        press_keys(world, app, app.find("text", "شمارهٔ شبا"), "ctrl+a")
        world.type("IR71 0560 0000 0010 0324 2000 01")
        press_keys(world, app, app.find("text", "نام صاحب حساب"), "ctrl+a")
        world.type("Sara Ahmadi")
        assert not app.all("label", re.compile("^شمارهٔ شبا درست نیست")), "the number is refused"
        review = app.find("push button", "مرور و تأیید")
        wait_until("«مرور و تأیید» on", lambda: review.enabled, 5)
        press_keys(world, app, review, "Return")
        app.find("label", "این درخواست را تأیید می‌کنید؟")
        app.find(None, "IR" + IBAN)
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", "ثبت درخواست"), "Return")
        asked = sent(world, r"^POST /api/v1/wallet/withdrawals 201", mark)
        assert asked.get("iban") == IBAN and asked.get("amount") == 500000, asked
        assert asked.get("holder_name") == "Sara Ahmadi", asked
        app.find("label", "درخواست شما ثبت شد")
        app.find(None, "••••9012")
        world.service.wait_for(r"^GET /api/v1/wallet 200", since=mark)
        press_keys(world, app, app.find("push button", "باشه"), "Return")
        app.gone("label", "درخواست شما ثبت شد")
        app.check_no_warnings()

    with check.case("the number typed with IR and no spaces passes too; Escape closes the dialog"):
        opener = app.find("push button", "انتقال به بانک", timeout=20)
        press_keys(world, app, opener, "Return")
        app.find("label", "انتقال به حساب بانکی", timeout=10)
        press_keys(world, app, app.find("text", "شمارهٔ شبا"), "ctrl+a")
        world.type("IR" + IBAN)
        world.key("Tab")  # leaving the field shows a wrong number's error
        assert not app.all("label", re.compile("^شمارهٔ شبا درست نیست")), "the number is refused"
        assert app.find("text", "شمارهٔ شبا").text() == IBAN
        world.key("Escape")
        app.gone("label", "انتقال به حساب بانکی")
        wait_focus(app, "انتقال به بانک")

    with check.case("a failed top-up's retry starts the top-up again, not an order's payment"):
        app.quit()  # before the preferences are changed under it
        home.set_preferences(zuvo__last_gateway="kaj")
        app = world.launch(home, route="/wallet")
        mark = world.service.mark()
        opened = len(world.opened_urls())
        press_keys(world, app, app.find("push button", "شارژ کیف پول", timeout=20), "Return")
        press_keys(world, app, app.find(None, "۱ میلیون"), "space")
        press_keys(world, app, app.find("push button", re.compile("^پرداخت ")), "Return")
        first = sent(world, r"^POST /api/v1/wallet/topup 201", mark)
        assert first == {"amount": 1000000, "driver": "kaj"}, first
        app.find("label", "پرداخت انجام نشد", timeout=30)
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", "تلاش دوباره"), "Return")
        again = sent(world, r"^POST /api/v1/wallet/topup 201", mark)
        assert again == first, again
        world.service.wait_for(rf"^GET /api/v1/payments/{TOPUP_FAILS} 200", since=mark,
                               timeout=20)
        assert count(world, r"^POST /api/v1/payments/init", mark) == 0
        urls = world.opened_urls()[opened:]
        assert len(urls) == 2 and all("order=WT-1404-0021" in u and "amount=1000000" in u
                                      for u in urls), urls
        app.find("label", "پرداخت انجام نشد", timeout=30)
        app.find("push button", "بازگشت به کیف پول")
        app.check_no_warnings()
