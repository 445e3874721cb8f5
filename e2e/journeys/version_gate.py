"""A build the service no longer supports: the whole window is the update-required screen, with
no page, shell or shortcut behind it, and its one button opens the download.

The service answers this journey's version check from e2e/answers/update_required/ before the
demo data: the journey runs on a copy of the build's settings with that folder first."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_settings = os.environ.get("ZUVO_E2E_CONFIG") or os.path.join(
    HERE, "..", "..", "build", "debug", "e2e", "config.json")
with open(_settings) as f:
    _config = json.load(f)
_config["fixtures"] = [os.path.join(HERE, "..", "answers", "update_required")] + \
    _config["fixtures"]
_copy = os.path.join(os.path.dirname(os.path.abspath(_settings)), "update-required.config.json")
with open(_copy, "w") as f:
    json.dump(_config, f)
os.environ["ZUVO_E2E_CONFIG"] = _copy

from zuvo_e2e import journey, wait_until  # noqa: E402

TITLE = "به‌روزرسانی لازم است"


@journey
def main(world, check):
    app = world.launch(world.home("guest"), route="/courses")

    with check.case("signed out, the update-required screen is all there is"):
        app.find("label", TITLE, timeout=30)
        app.find("label", "پخش آفلاین درس‌ها و کیف پول تازه")
        world.service.wait_for(r"^GET /api/v1/app/version 200")
        for gone in ("فروشگاه دوره‌ها", "رباتیک مقدماتی با پروژه", "جستجوی سراسری"):
            assert not app.all(name=gone, limit=1), f"{gone!r} shows behind the screen"
        world.key("ctrl+1")
        assert not app.all(name="ادامهٔ یادگیری", limit=1), "a shortcut reached a page"
        app.find("label", TITLE)
        app.check_no_warnings()

    with check.case("its button opens the new version's download by keyboard"):
        button = app.find("push button", "دریافت نسخهٔ جدید")
        button.focus()
        world.key("Return")
        wait_until("the download opened",
                   lambda: "https://example.com/download" in world.opened_urls(), 10)

    app = world.launch(world.home("signing-in"), route="/auth/phone")
    with check.case("the sign-in page stays behind the screen too"):
        app.find("label", TITLE, timeout=30)
        assert not app.all("text", "شماره موبایل", limit=1), "the sign-in page shows"
        app.check_no_warnings()
