"""A file attached to a ticket reply through the file dialog, and sent with the reply."""
import os
from zuvo_e2e import focus_field, journey, sign_in, wait_until

REPLY = "پاسخ خود را بنویسید…"


@journey
def main(world, check):
    home = world.home("learner")
    sign_in(world, world.launch(home, route="/auth/phone"))
    notes = os.path.join(home.root, "Documents", "pins.txt")
    os.makedirs(os.path.dirname(notes), exist_ok=True)
    with open(notes, "w") as f:
        f.write("A0 - sensor\nD9 - servo\n")
    app = world.launch(home, route="/support/TK-1038")

    with check.case("the file dialog opens in the home folder, in Persian"):
        app.find("text", REPLY, timeout=20)
        app.find("push button", "پیوست فایل").press()
        dialog = app.find("dialog", None, timeout=10)
        names = [n.name for n in app.all(root=dialog)]
        assert any(home.root in n or "Documents" in n for n in names), \
            f"the dialog does not show the home folder: {names[:30]}"
        assert not {"Open", "Cancel"} & set(names), f"the dialog speaks English: {names[:30]}"
        world.key("Escape")
        app.gone("dialog", None, timeout=10)

    with check.case("a file chosen by its typed path is attached to the reply"):
        app.find("push button", "پیوست فایل").press()
        app.find("dialog", None, timeout=10)
        world.key("ctrl+a")
        world.type(notes)
        world.key("Return")
        app.gone("dialog", None, timeout=10)
        app.find("label", "pins.txt", timeout=10)

    with check.case("the reply goes with its file"):
        mark = world.service.mark()
        focus_field(world, app, "text", REPLY)
        world.type("The pin map is attached.")
        app.find("push button", "ارسال").press()
        sent = world.service.wait_for(r"^POST /api/v1/tickets/TK-1038/messages 20\d", since=mark)
        assert sent.endswith('[body="The pin map is attached.", attachments[]=pins.txt]'), \
            f"the reply went as {sent}"
        wait_until("the box to empty", lambda: app.find("text", REPLY).text() == "", 10)
        app.check_no_warnings()
