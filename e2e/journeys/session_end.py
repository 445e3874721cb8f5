"""A session whose renewed token the service refuses again ends once: the message, the sign-in
page, and no tokens left behind."""
import json
import os

from zuvo_e2e import journey, signed_in


def refusing_profile(world):
    """A data folder in which the profile answers 401 to every token."""
    folder = os.path.join(world.dir, "refusing")
    os.makedirs(os.path.join(folder, "GET", "api", "v1"))
    with open(os.path.join(folder, "GET", "api", "v1", "me.json"), "w") as f:
        json.dump({"status": 401, "content_type": "application/problem+json",
                   "body": {"type": "unauthenticated", "title": "Unauthenticated.",
                            "status": 401}}, f)
    return folder


@journey
def main(world, check):
    home, app = signed_in(world)
    app.quit()
    world.restart_service(fixtures_first=[refusing_profile(world)])

    app = world.launch(home, route="/dashboard")
    with check.case("a renewed token refused again ends the session with its message"):
        world.service.wait_for(r"^POST /oauth/token 200", timeout=30)
        app.find("alert", "نشست شما پایان یافت", timeout=30)
        app.find("text", "شماره موبایل")
        app.check_no_warnings()

    with check.case("at the next start the guest's sign-in leads to the sign-in page"):
        mark = world.service.mark()
        app = world.launch(home, route="/dashboard")
        app.find("push button", "ورود به حساب", timeout=30).press()
        app.find("text", "شماره موبایل")
        # No token was left to send.
        assert not [l for l in world.service.requests(mark) if l.startswith("POST /oauth/token")]
        app.check_no_warnings()
