"""The window shortcuts (Ctrl+1…9, Ctrl+comma, Alt+Left/Right, Ctrl+K) from a page and from a
text field, signed in, signed out and after a restart: each shows the page it names."""
from zuvo_e2e import journey, signed_in

SEARCH_FIELD = "جست‌وجوی سراسری"
PARTS_SEARCH = "جستجوی نام یا کد قطعه…"
# Ctrl+1 … Ctrl+9: the sidebar's destinations in order.
DESTINATIONS = ["/dashboard", "/my-courses", "/courses", "/parts", "/cart", "/blog", "/wallet",
                "/profile", "/support"]
# A control each page alone shows (role, name).
PAGES = {
    "/dashboard": ("label", "ادامهٔ یادگیری"),
    "/my-courses": ("page tab", "در حال یادگیری (۳)"),
    "/courses": ("push button", "رباتیک مقدماتی با پروژه"),
    "/parts": ("label", "کالا در همهٔ دسته‌ها"),
    "/cart": ("label", "۳ کالا در سبد شما"),
    "/blog": ("push button", "اولین قدم با آردوینو؛ از نصب تا چشمک‌زدن LED"),
    "/wallet": ("label", "موجودی قابل استفاده"),
    "/profile": ("push button", "ویرایش پروفایل"),
    "/support": ("push button", "تیکت جدید"),
    "/settings/appearance": ("push button", "طلایی · سرمه‌ای"),
}


def goes(world, app, keys, location):
    """The keys lead to the location, whose page shows in place of the one left."""
    left = PAGES.get((app.location() or "").split("?")[0])
    world.key(keys)
    app.wait_for_location(location)
    shown = PAGES[location.split("?")[0]]
    app.find(*shown, timeout=20)
    if left and left != shown:
        app.gone(*left, timeout=10)


def search_opens(world, app):
    world.key("ctrl+k")
    field = app.find("text", SEARCH_FIELD, timeout=10)
    assert field.focused, f"the search field opens without the focus (on {app.focused()})"
    world.key("Escape")
    app.gone("text", SEARCH_FIELD, timeout=10)


@journey
def main(world, check):
    home, app = signed_in(world)

    with check.case("Ctrl+1…9 open the sidebar's destinations in turn"):
        for n, location in enumerate(DESTINATIONS, 1):
            goes(world, app, f"ctrl+{n}", location)
    with check.case("Ctrl+comma opens the appearance settings"):
        goes(world, app, "ctrl+comma", "/settings/appearance")
    with check.case("Alt+Left goes back and Alt+Right forward"):
        goes(world, app, "alt+Left", "/support")
        goes(world, app, "alt+Left", "/profile")
        goes(world, app, "alt+Right", "/support")
    with check.case("Ctrl+K opens the search with the focus in its field"):
        search_opens(world, app)

    with check.case("from a text field, the shortcuts still work and the field keeps its keys"):
        goes(world, app, "ctrl+4", "/parts")
        field = app.find("text", PARTS_SEARCH, timeout=20)
        field.click(world)
        world.type("uno/")  # "/" is the field's, not the page search's
        assert app.find("text", PARTS_SEARCH).text() == "uno/", "the field lost its keys"
        search_opens(world, app)
        app.find("text", PARTS_SEARCH).click(world)
        goes(world, app, "ctrl+1", "/dashboard")
        goes(world, app, "alt+Left", "/parts?q=uno%2F")  # the search is in the location
        shown = app.find("text", PARTS_SEARCH).text()
        assert shown == "uno/", f"back on the parts, the search field holds {shown!r}"
    app.check_no_warnings()

    with check.case("after a restart the shortcuts work"):
        app = world.launch(home, route="/wallet")
        app.find("label", "موجودی قابل استفاده", timeout=20)
        goes(world, app, "ctrl+3", "/courses")
        goes(world, app, "alt+Left", "/wallet")

    with check.case("signed out the shortcuts work"):
        app = world.launch(world.home("guest"), route="/courses")
        app.find("push button", "رباتیک مقدماتی با پروژه", timeout=20)
        goes(world, app, "ctrl+6", "/blog")
        goes(world, app, "ctrl+comma", "/settings/appearance")
        search_opens(world, app)
        app.check_no_warnings()
