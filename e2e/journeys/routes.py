"""Every in-app location of the route table (and the redirect children), opened cold from the
remembered location: signed in, each shows its own screen, asks the service for its data and
logs no warning; signed out, the signed-in areas ask for the phone number instead."""
import re

from zuvo_e2e import journey, sign_in, wait_until

PAY = "5e0c2b7a-91d4-4c3e-8f6a-2b7d9e1c4a53"

# location, what the page asks the service for, a control of the page's own (role, name), and
# optionally what else to check on the page.
SIGNED_IN = [
    ("/dashboard", r"GET /api/v1/me/home ", ("label", "ادامهٔ یادگیری")),
    ("/my-courses", r"GET /api/v1/me/courses ", ("page tab", "در حال یادگیری (۳)")),
    ("/courses", r"GET /api/v1/courses[ ?]", ("push button", "رباتیک مقدماتی با پروژه")),
    ("/courses/robotics-intro", r"GET /api/v1/courses/robotics-intro ",
     ("label", "رباتیک مقدماتی با پروژه")),
    ("/courses/robotics-intro?tab=reviews", r"GET /api/v1/courses/robotics-intro/reviews",
     ("label", "رباتیک مقدماتی با پروژه")),
    ("/courses/robotics-intro/reviews", r"GET /api/v1/courses/robotics-intro/reviews",
     ("label", "رباتیک مقدماتی با پروژه")),
    ("/learn/arduino-basics/101", r"POST /api/v1/lessons/101/playback 201",
     ("label", "درس ۱ — آشنایی با برد")),
    ("/parts", r"GET /api/v1/parts[ ?]", ("label", "کالا در همهٔ دسته‌ها")),
    ("/parts/ZP-101", r"GET /api/v1/parts/ZP-101 ", ("label", "کد کالا ZP-101")),
    ("/cart", r"GET /api/v1/cart ", ("label", "۳ کالا در سبد شما")),
    ("/checkout", r"GET /api/v1/shipping/methods ", ("label", "نشانی تحویل")),
    (f"/checkout/pay/{PAY}", rf"GET /api/v1/payments/{PAY} ",
     ("label", "پرداخت با موفقیت انجام شد")),
    ("/blog", r"GET /api/v1/posts[ ?]",
     ("push button", "اولین قدم با آردوینو؛ از نصب تا چشمک‌زدن LED")),
    ("/blog/arduino-first-steps", r"GET /api/v1/posts/arduino-first-steps ",
     ("label", "سارا رحیمی")),
    ("/wallet", r"GET /api/v1/wallet ", ("label", "موجودی قابل استفاده")),
    ("/profile", r"GET /api/v1/me/streak ", ("push button", "ویرایش پروفایل")),
    # It asks for nothing of its own: it shows the signed-in profile in its fields.
    ("/profile/edit", None, ("label", re.compile("^شماره موبایل شما قابل تغییر نیست")),
     lambda app: wait_until("the name field to hold the learner's name",
                            lambda: app.find("text", "نام و نام خانوادگی").text() == "سارا احمدی",
                            10)),
    ("/orders", r"GET /api/v1/orders[ ?]", ("push button", "جزئیات سفارش ZV-2041")),
    ("/orders/ZV-2041", r"GET /api/v1/orders/ZV-2041 ", ("label", "وضعیت سفارش")),
    ("/addresses", r"GET /api/v1/addresses ", ("label", "نشانی‌های من")),
    ("/downloads", None, ("label", "سقف فضای دانلود")),
    ("/achievements", r"GET /api/v1/me/badges ", ("label", "زنجیرهٔ مطالعه")),
    ("/certificates", r"GET /api/v1/me/certificates ", ("label", "۳ گواهی صادرشده")),
    ("/certificates/VA-2026-000418", r"GET /api/v1/me/certificates ",
     ("label", "۳ گواهی صادرشده")),
    ("/settings/appearance", None, ("push button", "طلایی · سرمه‌ای")),
    ("/settings/notifications", r"GET /api/v1/me/notification-preferences ",
     ("label", re.compile("^انتخاب کنید دربارهٔ چه چیزهایی"))),
    ("/settings/privacy", r"GET /api/v1/me/privacy ",
     ("label", re.compile("^برای اینکه بفهمیم کدام درس‌ها"))),
    ("/support", r"GET /api/v1/tickets[ ?]", ("push button", "تیکت جدید")),
    ("/support/TK-1038", r"GET /api/v1/tickets/TK-1038 ", ("push button", "تیکت جدید")),
    ("/contact", r"GET /api/v1/settings/contact ", ("label", "ارسال پیام")),
    ("/workshops/12", r"GET /api/v1/workshops/12 ", ("label", "مهندس سارا کاظمی")),
    ("/quizzes/42", r"GET /api/v1/quizzes/42 ", ("label", "پیش از شروع")),
    # Signed in, the sign-in pages lead on to the dashboard.
    ("/auth/phone", r"GET /api/v1/me/home ", ("label", "ادامهٔ یادگیری")),
    ("/auth/otp", r"GET /api/v1/me/home ", ("label", "ادامهٔ یادگیری")),
    ("/auth/profile", r"GET /api/v1/me/home ", ("label", "ادامهٔ یادگیری")),
]

# Signed out: the signed-in areas ask for the number first.
SIGNED_OUT = ["/my-courses", "/learn/arduino-basics/101", "/checkout", f"/checkout/pay/{PAY}",
              "/orders", "/orders/ZV-2041", "/addresses", "/certificates",
              "/certificates/VA-2026-000418", "/support", "/support/TK-1038", "/quizzes/42"]


def opens(world, app_home, location, request, control, check, then=None):
    with check.case(f"{location} opens cold"):
        mark = world.service.mark()
        app = world.launch(app_home, route=location, kill_previous=True)
        role, name = control
        app.find(role, name, timeout=20)
        if request:
            world.service.wait_for("^" + request, since=mark, timeout=20)
        if then:
            then(app)
        app.check_no_warnings()


@journey
def main(world, check):
    home = world.home("learner")
    app = world.launch(home, route="/auth/phone")
    sign_in(world, app)
    app.quit()  # on its way out it keeps the session; the table's starts are killed
    for location, request, control, *then in SIGNED_IN:
        opens(world, home, location, request, control, check, *then)

    guest = world.home("guest")
    for location in SIGNED_OUT:
        opens(world, guest, location, None, ("text", "شماره موبایل"), check)
