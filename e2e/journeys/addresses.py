"""The address book by keyboard: a new address (its problems first, then the province and city
picked from their lists, made the default), an edit, a deletion without a question, and the
form's sheet that gives the keys back when it closes."""
import copy

from zuvo_e2e import journey, signed_in, wait_until
from shop_steps import middle, press_keys, sent, wait_focus

REZA = "رضا کریمی"
SARA = "سارا احمدی"
MINA = "مینا رستمی"
DEFAULT = "پیش‌فرض"


def default_beside(app):
    """The receiver names whose row shows the default badge."""
    badges = [middle(b)[1] for b in app.all("label", DEFAULT)]
    return sorted(n.name for n in app.all("label") if n.name in (REZA, SARA, MINA)
                  and any(abs(middle(n)[1] - y) <= 12 for y in badges))


def book(world, *rows):
    """The address list the service answers from now on: `rows` of (address, is_default)."""
    answer = copy.deepcopy(world.demo_answer("GET", "/api/v1/addresses"))
    answer["body"]["data"] = [dict(a, is_default=d) for a, d in rows]
    world.answer("GET", "/api/v1/addresses", answer)


@journey
def main(world, check):
    home, app = signed_in(world, "/addresses", shows=("label", REZA))
    sara, reza = world.demo_answer("GET", "/api/v1/addresses")["body"]["data"]
    mina = world.demo_answer("POST", "/api/v1/addresses")["body"]["data"]

    with check.case("an empty new address lists its problems and sends nothing"):
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", "افزودن نشانی"), "Return")
        app.find("label", "افزودن نشانی", timeout=10)
        press_keys(world, app, app.find("push button", "ذخیره"), "Return")
        problems = app.all("label", "این مورد را کامل کنید")
        assert len(problems) == 6, f"{len(problems)} problems shown"
        assert not [l for l in world.service.requests(mark) if l.startswith("POST /api/v1/addr")]

    with check.case("filled in, with a province and city from their lists, it is saved as default"):
        assert default_beside(app) == [SARA], default_beside(app)
        mark = world.service.mark()
        press_keys(world, app, app.find("text", "نام گیرنده"), "ctrl+a")
        world.type("Mina Rostami")
        press_keys(world, app, app.find("text", "شمارهٔ موبایل"), "ctrl+a")
        world.type("0912765432")
        press_keys(world, app, app.find("push button", "ذخیره"), "Return")
        app.find("label", "شمارهٔ موبایل باید ۱۱ رقم باشد")
        press_keys(world, app, app.find("text", "شمارهٔ موبایل"), "End")
        world.type("1")
        app.gone("label", "شمارهٔ موبایل باید ۱۱ رقم باشد")
        press_keys(world, app, app.find("push button", "استان"), "Return")
        press_keys(world, app, app.find("push button", "تهران", timeout=10), "Return")
        press_keys(world, app, app.find("push button", "شهر", timeout=10), "Return")
        press_keys(world, app, app.find("push button", "شهریار", timeout=10), "Return")
        app.find("push button", "شهر شهریار")
        press_keys(world, app, app.find("text", "نشانی پستی"), "ctrl+a")
        world.type("Shariati St, Kooche Laleh, No 8")
        press_keys(world, app, app.find("text", "کد پستی"), "ctrl+a")
        world.type("1545678901")
        press_keys(world, app, app.find("check box", "نشانی پیش‌فرض من"), "space")
        # The service makes the new address the default one.
        book(world, (sara, False), (reza, False), (mina, True))
        press_keys(world, app, app.find("push button", "ذخیره"), "Return")
        made = sent(world, r"^POST /api/v1/addresses 201", mark)
        want = {"receiver_name": "Mina Rostami", "phone": "09127654321", "province_id": 8,
                "city_id": 305, "line": "Shariati St, Kooche Laleh, No 8",
                "postal_code": "1545678901", "is_default": True}
        assert {k: made.get(k) for k in want} == want, made
        app.gone("push button", "ذخیره")
        world.service.wait_for(r"^GET /api/v1/addresses 200", since=mark)
        # The list read again shows the new address, with the badge moved to it.
        app.find("label", MINA, timeout=10)
        wait_until("the badge on the new address", lambda: default_beside(app) == [MINA], 10)
        app.check_no_warnings()

    with check.case("an edit opens filled in and sends the change"):
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", f"ویرایش {REZA}"), "Return")
        app.find("label", "ویرایش", timeout=10)
        assert app.find("text", "کد پستی").text() == "3351678901"
        press_keys(world, app, app.find("text", "کد پستی"), "ctrl+a")
        world.type("3351678902")
        press_keys(world, app, app.find("push button", "ذخیره"), "Return")
        edit = sent(world, r"^PATCH /api/v1/addresses/22 200", mark)
        assert edit.get("postal_code") == "3351678902" and edit.get("city_id") == 305, edit
        app.gone("push button", "ذخیره")
        world.service.wait_for(r"^GET /api/v1/addresses 200", since=mark)

    with check.case("Escape closes the form's sheet and gives the keys back to its button"):
        press_keys(world, app, app.find("push button", "افزودن نشانی"), "Return")
        app.find("push button", "ذخیره", timeout=10)
        world.key("Escape")
        app.gone("push button", "ذخیره")
        wait_focus(app, "افزودن نشانی")

    with check.case("deleting asks nothing; the service is told and the list read again"):
        mark = world.service.mark()
        book(world, (sara, False), (mina, True))
        press_keys(world, app, app.find("push button", f"حذف {REZA}"), "Return")
        world.service.wait_for(r"^DELETE /api/v1/addresses/22 204", since=mark)
        world.service.wait_for(r"^GET /api/v1/addresses 200", since=mark)
        app.gone("label", REZA, timeout=10)
        assert not app.all("push button", f"ویرایش {REZA}"), "the deleted row's buttons stay"
        app.find("label", SARA)
        app.check_no_warnings()
