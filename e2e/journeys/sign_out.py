"""Signing out with a database the program cannot use (one a newer program left): every other
step still runs, the account's copies and its ownership of the machine go, the learner reaches
the sign-in page and is told what stayed on the machine."""
import json
import os
import re
import sqlite3

from zuvo_e2e import journey, signed_in, wait_until

STAYED = "از حساب خارج شدید، اما داده‌های حساب از این دستگاه پاک نشد."


@journey
def main(world, check):
    home, app = signed_in(world)
    copies = os.path.join(home.data, "zuvo", "offline", "account-42", "101")
    database = os.path.join(home.root, "Documents", "zuvo.sqlite")
    app.quit()
    # What an interrupted download of the account left, and a database from a newer program.
    os.makedirs(copies, exist_ok=True)
    with open(os.path.join(copies, "seg-0.ts"), "wb") as f:
        f.write(b"\0" * 188)
    assert os.path.exists(database), f"no database at {database}"
    with sqlite3.connect(database) as db:
        db.execute("PRAGMA user_version = 99")

    app = world.launch(home, route="/dashboard")
    with check.case("a sign-out that cannot empty the database says what stayed"):
        app.find("label", "ادامهٔ یادگیری", timeout=20)
        mark = world.service.mark()
        app.find("push button", re.compile("منوی حساب کاربری$"), timeout=10).press()
        app.find("label", "خروج", timeout=10).click(world)
        world.service.wait_for(r"^POST /api/v1/auth/logout ", since=mark)
        app.find(name=STAYED, timeout=10)
        app.find("text", "شماره موبایل", timeout=20)
        app.check_no_warnings()

    with check.case("the account's copies and its ownership are gone all the same"):
        wait_until("the account's folder gone",
                   lambda: not os.path.exists(os.path.dirname(copies)), 10)
        prefs = home.preferences()
        assert "zuvo.account.owner" not in prefs, f"the preferences hold {json.dumps(prefs)}"
