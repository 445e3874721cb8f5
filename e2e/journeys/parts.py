"""The parts shop: facets, a price bound, the sort and the chips narrow the list, the page
location keeps them for the next start; a SKU copied from a tile's menu; a part's gallery and
its missing rating; the filter drawer of a narrow window, which holds the keys while open."""
import re

from zuvo_e2e import journey, signed_in
from shop_steps import focused_control, press_keys, query, wait_focus, wheel_to

SENSORS = re.compile("^حسگرها، ")
NANO = "برد آردوینو نانو، ۱۴۵٬۰۰۰ تومان"
BLUETOOTH = "ماژول بلوتوث HC-05، ۳۵٬۰۰۰ تومان"


def parts_request(world, since, *parts, timeout=15):
    """The parts request after `since` whose query holds every one of `parts`."""
    return query(world, "/api/v1/parts", since, *parts, timeout=timeout)


@journey
def main(world, check):
    home, app = signed_in(world, "/parts", shows=("push button", NANO))

    with check.case("a category by keys narrows the list; its chip shows and the page stays put"):
        scope = app.find("label", "کالا در همهٔ دسته‌ها")
        top_before = scope.extents()[1]
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", SENSORS), "space")
        parts_request(world, mark, "category=sensors")
        app.find("push button", "حذف فیلتر حسگرها")
        app.find("label", "فیلترهای فعال:")
        app.wait_for_location("/parts?cat=sensors")
        # The results column does not scroll by itself when the chips come in.
        scope = app.find("label", "کالا در حسگرها")
        assert abs(scope.extents()[1] - top_before) <= 2, \
            f"the toolbar moved from y {top_before} to {scope.extents()}"
        app.check_no_warnings()

    with check.case("a brand joins it; removing the brand's chip takes only the brand off"):
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", re.compile("^Orion، ")), "space")
        parts_request(world, mark, "category=sensors", "=orion")
        chip = app.find("push button", "حذف فیلتر برند: Orion")
        app.wait_for_location("/parts?cat=sensors&brand=orion")
        mark = world.service.mark()
        press_keys(world, app, chip, "Return")
        line = parts_request(world, mark, "category=sensors")
        assert "brand" not in line, line
        app.gone("push button", "حذف فیلتر برند: Orion")
        app.wait_for_location("/parts?cat=sensors")

    with check.case("in stock only, and a top price typed in the field, join the query"):
        mark = world.service.mark()
        search = app.find("text", "جستجوی نام یا کد قطعه…")
        press_keys(world, app, wheel_to(world, app, search, "check box", "فقط کالاهای موجود"),
                   "space")
        parts_request(world, mark, "category=sensors", "stock=true")
        app.find("push button", "حذف فیلتر فقط موجود")
        mark = world.service.mark()
        press_keys(world, app, app.find("text", "بیشترین قیمت"), "ctrl+a")
        world.type("500000")
        world.key("Return")
        # Both bounds go, the lower one at the lowest price of the list.
        parts_request(world, mark, "category=sensors", "min=35000", "max=500000")
        app.wait_for_location("/parts?cat=sensors&min=35000&max=500000&stock=1")
        app.check_no_warnings()

    with check.case("the filtered list comes back at the next start"):
        mark = world.service.mark()
        app = world.launch(home)
        parts_request(world, mark, "category=sensors", "max=500000", "stock=true", timeout=30)
        app.find("push button", "حذف فیلتر حسگرها", timeout=20)
        app.find("push button", "حذف فیلتر فقط موجود")
        search = app.find("text", "جستجوی نام یا کد قطعه…")
        assert wheel_to(world, app, search, "text", "بیشترین قیمت").text() == "۵۰۰٬۰۰۰"

    with check.case("the cheapest first, then «پاک‌کردن همه» clears every filter but the sort"):
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", "ارزان‌ترین"), "space")
        parts_request(world, mark, "sort=cheap", "category=sensors")
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", "پاک‌کردن همه"), "Return")
        line = parts_request(world, mark, "sort=cheap")
        assert "category=sensors" not in line and "max=500000" not in line, line
        app.gone("label", "فیلترهای فعال:")
        app.wait_for_location("/parts?sort=cheap")
        app.check_no_warnings()

    with check.case("a tile's menu copies its SKU: pasted into the search, it finds the part"):
        tile = app.find("push button", BLUETOOTH)
        x, y, w, h = tile.extents()
        world.xdotool("mousemove", str(x + w // 2), str(y + h // 3), "click", "3")
        # The menu opens on its first entry: add, open, copy.
        app.find(None, "کپی کد کالا")
        world.key("Down", "Down", "Return")
        app.find(None, "کد کالا کپی شد")
        mark = world.service.mark()
        press_keys(world, app, app.find("text", "جستجوی نام یا کد قطعه…"), "ctrl+v")
        parts_request(world, mark, "q=ZP-140")
        assert app.find("text", "جستجوی نام یا کد قطعه…").text() == "ZP-140"
        app.check_no_warnings()

    with check.case("a part without ratings says so at the start of its line; its gallery pages"):
        app = world.launch(home, route="/parts/ZP-101")
        name = app.find("label", "برد آردوینو اونو R3", timeout=20)
        none = app.find("label", "بدون امتیاز")
        nx, _, nw, _ = name.extents()
        rx, _, rw, _ = none.extents()
        assert abs((rx + rw) - (nx + nw)) <= 4, f"«بدون امتیاز» at {none.extents()}"
        app.find("label", "۱ تصویر از ۹")
        first = app.find("image", "۱ تصویر از ۹")
        gx, gy, gw, gh = first.extents()
        # A drag to the right turns to the next picture in a right-to-left gallery.
        world.xdotool("mousemove", str(gx + gw // 5), str(gy + gh // 2), "mousedown", "1")
        for step in range(2, 9):
            world.xdotool("mousemove", str(gx + gw * step // 10), str(gy + gh // 2))
        world.xdotool("mouseup", "1")
        app.find("label", "۲ تصویر از ۹")
        app.check_no_warnings()

    with check.case("a narrow window's filter drawer holds the keys and gives them back on Escape"):
        app.quit()  # before the preferences are changed under it
        home.set_preferences(zuvo__window__bounds="20,20,1060,760", zuvo__window__maximised=False)
        app = world.launch(home, route="/parts")
        button = app.find("push button", re.compile("^فیلترها"), timeout=20)
        press_keys(world, app, button, "Return")
        close = app.find("push button", "بستن فیلترها")
        wait_focus(app, "بستن فیلترها")
        px, py, pw, ph = close.extents()
        panel_left = px + pw - 284
        for _ in range(4):
            world.key("Tab")
            node = focused_control(app)
            x, _, w, _ = node.extents()
            assert x >= panel_left - 4 and x + w <= px + pw + 20, \
                f"Tab left the drawer for {node} at {node.extents()}"
        world.key("Escape")
        app.gone("push button", "بستن فیلترها")
        wait_focus(app, re.compile("^فیلترها"))
        mark = world.service.mark()
        world.key("Return")
        app.find("push button", "بستن فیلترها")
        assert not world.service.requests(mark), world.service.requests(mark)
        app.check_no_warnings()
