/*
 * Exercises the text fields, stepper, toggle, search field, chips and text menu of the component
 * library in a real window. Each test loads a QML page through control(), acts on parts found by
 * object name, and compares the strings the page gathered in `events`. Most controls here only
 * report: a value or text changes when the page's handler writes it back, so what the handler does
 * decides what can be expected. Table-driven tests load a fresh page for each case, which empties
 * `events`.
 */
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_ui/src/register.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {

using zuvo::testing::ScreenTest;

class ControlsTest : public ScreenTest {
protected:
    ControlsTest() : ScreenTest({&zuvo::ui::registerQmlModule}) {}

    // One control named "control" in a 500 × 300 page that keeps what it reports in `events`.
    QQuickItem* control(const QByteArray& body) {
        // note() assigns a new list, as the property holds strings: a reported 6 reads back as "6"
        // and true as "true".
        QQuickItem* root = harness.loadQml(R"(
import QtQuick
import Zuvo.Ui
Item {
    property list<string> events
    function note(e) { events = events.concat([e]) }
    )" + body + R"(
}
)",
                                           {}, {500, 300});
        harness.settle();
        return root;
    }
    QStringList events() { return harness.item()->property("events").toStringList(); }
    QQuickItem* find(const QString& name) { return harness.find(name); }
    // Mapped to the scene, as the mouse events are sent in window coordinates.
    QPoint centreOf(QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // Settles after the click, so the caller can read the outcome at once. A disabled item may be
    // clicked too, to show that nothing is reported.
    void click(QQuickItem* item) {
        QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, centreOf(item));
        harness.settle();
    }
    // Types text as a keyboard would, one character a key event.
    void type(const QString& text) {
        // Feeding single characters makes the length limit and the digit folding act on each
        // keystroke, as they would not if the text were set whole.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, &harness.window(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        harness.settle();
    }
};

TEST_F(ControlsTest, FieldsFoldDigitsAndCutToTheirLength) {
    struct Case {
        const char* name;
        QByteArray props;
        QString typed;
        QString edited; // the last edited(text)
        int cursor;
    };
    // Letters a to y, 25 in all; a limit of 24 must keep a to x and refuse the y.
    const QString long25 = QStringLiteral("abcdefghijklmnopqrstuvwxy");
    // The first case mixes Persian and Arabic-Indic digits, and both fold to Latin ones. The limit
    // and the folding are run again with three lines, so that the multi-line input is held to the
    // same rules.
    const Case cases[] = {
        {"persian digits", "", QStringLiteral("۱۲٣٤"), QStringLiteral("1234"), 4},
        {"persian digits kept", "persianDigits: false", QStringLiteral("۱۲"), QStringLiteral("۱۲"),
         2},
        {"one line, 25th refused", "maxLength: 24", long25, long25.left(24), 24},
        {"three lines, 25th refused", "maxLength: 24; maxLines: 3", long25, long25.left(24), 24},
        {"three lines fold", "maxLines: 3", QStringLiteral("۰۹"), QStringLiteral("09"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler writes the edited text back, as a real caller would. This must not move the
        // cursor, which is expected to stay behind the last character.
        ASSERT_NE(control(R"(ZuvoTextField {
            objectName: "control"; width: 300; label: "شماره موبایل"; )" +
                          c.props + R"(
            onEdited: t => { text = t; note(t) } })"),
                  nullptr);
        QQuickItem* input = find(QStringLiteral("input"));
        input->forceActiveFocus(Qt::TabFocusReason);
        type(c.typed);
        const QStringList seen = events();
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen.last(), c.edited);
        EXPECT_EQ(input->property("text").toString(), c.edited);
        EXPECT_EQ(input->property("cursorPosition").toInt(), c.cursor);
        // Each report is checked, not just the last: a 25th character may not be reported first
        // and cut afterwards.
        for (const QString& e : seen)
            EXPECT_LE(e.size(), 24);
    }
}

TEST_F(ControlsTest, BlankErrorShowsNothingAndKeepsTheBorder) {
    ASSERT_NE(control(R"(
        ZuvoTextField { objectName: "blank"; width: 300; errorText: "   " }
        ZuvoTextField { objectName: "wrong"; y: 120; width: 300; errorText: "شماره موبایل معتبر نیست" })"),
              nullptr);
    // Both fields have parts of the same names, so the search starts from the named field and not
    // from the page.
    auto part = [&](const char* field, const char* name) {
        return find(QString::fromLatin1(field))->findChild<QQuickItem*>(QString::fromLatin1(name));
    };
    EXPECT_FALSE(part("blank", "errorLabel")->isVisible());
    // An error text of spaces only counts as none: the border keeps its normal colour.
    EXPECT_EQ(part("blank", "border")->property("border").value<QObject*>()->property("color"),
              QColor::fromRgba(0xFFECE7DC));
    EXPECT_TRUE(part("wrong", "errorLabel")->isVisible());
    EXPECT_NE(part("wrong", "border")->property("border").value<QObject*>()->property("color"),
              QColor::fromRgba(0xFFECE7DC));
    // Room for the message is taken only when there is one, so the field with a real error is the
    // taller.
    EXPECT_GT(find(QStringLiteral("wrong"))->height(), find(QStringLiteral("blank"))->height());
}

TEST_F(ControlsTest, LatinFieldStartsAtTheLeftAndANumberAtTheRight) {
    // The latin field is given its text, while the normal one starts empty and is typed into, its
    // handler writing the text back.
    ASSERT_NE(control(R"(
        ZuvoTextField { objectName: "latin"; width: 300; latin: true; text: "09121234567" }
        ZuvoTextField { objectName: "normal"; y: 120; width: 300
            onEdited: t => text = t } )"),
              nullptr);
    QQuickItem* latin =
        find(QStringLiteral("latin"))->findChild<QQuickItem*>(QStringLiteral("input"));
    QRectF first;
    QMetaObject::invokeMethod(latin, "positionToRectangle", Q_RETURN_ARG(QRectF, first),
                              Q_ARG(int, 0));
    // Text positions start at the padding.
    EXPECT_NEAR(first.x(), 0, 1);

    QQuickItem* normal =
        find(QStringLiteral("normal"))->findChild<QQuickItem*>(QStringLiteral("input"));
    normal->forceActiveFocus(Qt::TabFocusReason);
    type(QStringLiteral("0912"));
    QRectF end;
    QMetaObject::invokeMethod(normal, "positionToRectangle", Q_RETURN_ARG(QRectF, end),
                              Q_ARG(int, 4));
    // Digits read left to right even in a right-aligned field, so position 4, after the last
    // digit, lies at the right edge and position 0 four digits to its left. The width less both
    // paddings is that edge in text coordinates.
    EXPECT_NEAR(end.x(),
                normal->width() - normal->property("leftPadding").toReal() -
                    normal->property("rightPadding").toReal(),
                3);
    QRectF start;
    QMetaObject::invokeMethod(normal, "positionToRectangle", Q_RETURN_ARG(QRectF, start),
                              Q_ARG(int, 0));
    // A short number must lie wholly in the right half, so its start is checked as well as its
    // end.
    EXPECT_GT(start.x(), normal->width() / 2);
}

TEST_F(ControlsTest, StepperCellsAreInertAtTheirLimitsAndWhenDisabled) {
    struct Case {
        int value;
        bool enabled;
        bool minus;
        bool plus;
    };
    // Values run from 1 to 99: minus is inert at 1, plus at 99, and both when the stepper is
    // disabled, though 5 is within the range.
    const Case cases[] = {{1, true, false, true},
                          {5, true, true, true},
                          {99, true, true, false},
                          {5, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << (c.enabled ? "" : " disabled"));
        ASSERT_NE(control("QtyStepper { objectName: \"control\"; x: 200; y: 100; value: " +
                          QByteArray::number(c.value) + "; enabled: " +
                          (c.enabled ? "true" : "false") + "; onStepped: v => note(v) }"),
                  nullptr);
        // The handler never changes `value`, so both cells count from the same number: at 5, minus
        // reports 4 and plus then reports 6, not 5.
        for (const auto& [name, active, next] :
             {std::tuple{"minus", c.minus, c.value - 1}, std::tuple{"plus", c.plus, c.value + 1}}) {
            SCOPED_TRACE(name);
            QQuickItem* icon = find(QString::fromLatin1(name) + QStringLiteral("Icon"));
            ASSERT_NE(icon, nullptr);
            EXPECT_DOUBLE_EQ(icon->opacity(), active ? 1.0 : 0.35);
            click(find(QString::fromLatin1(name) + QStringLiteral("Pressable")));
            EXPECT_EQ(events(), active ? QStringList{QString::number(next)} : QStringList{});
            // Emptied after each cell, or the report of minus would still be there when plus is
            // checked.
            harness.item()->setProperty("events", QVariantList{});
        }
    }
    // The page of the last case is still loaded, so the name speaks of the value 5, in Persian
    // digits, while the stepper is disabled.
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(find("control"));
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->text(QAccessible::Name), QStringLiteral("تعداد ۵"));
}

TEST_F(ControlsTest, ToggleMovesItsKnobLeftWhenOnAndDisabledIgnoresClicks) {
    ASSERT_NE(control(R"(
        ZuvoToggle { objectName: "control"; x: 100; y: 50; label: "اعلان‌ها"
            onToggled: v => { value = v; note(v) } }
        ZuvoToggle { objectName: "disabled"; x: 100; y: 150; enabled: false
            onToggled: v => note("disabled " + v) })"),
              nullptr);
    QQuickItem* toggle = find(QStringLiteral("control"));
    QQuickItem* knob = toggle->findChild<QQuickItem*>(QStringLiteral("knob"));
    // Read before the first click and used below as the position to which the knob must return.
    const qreal offX = knob->x();
    EXPECT_GT(offX, 12);

    // Under reduced motion the knob is at the left with no frame between.
    click(toggle);
    EXPECT_EQ(events(), QStringList{QStringLiteral("true")});
    EXPECT_DOUBLE_EQ(knob->x(), 3);
    QAccessibleInterface* a11y =
        QAccessible::queryAccessibleInterface(toggle->findChild<QQuickItem*>("pressable"));
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->role(), QAccessible::CheckBox);
    EXPECT_TRUE(a11y->state().checked);

    // With motion it travels over 180 ms.
    harness.setReducedMotion(false);
    // Set from outside, not by a click, so it moves the knob without reporting a toggle; the count
    // at the end relies on this.
    toggle->setProperty("value", false);
    // 64 of the 180 ms: the knob must be strictly between its two ends. The further 200 ms make
    // 264, past the end of the movement.
    harness.advance(64);
    EXPECT_GT(knob->x(), 3);
    EXPECT_LT(knob->x(), offX);
    harness.advance(200);
    EXPECT_DOUBLE_EQ(knob->x(), offX);
    // Put back, so that the rest of the test runs without motion again.
    harness.setReducedMotion(true);

    QQuickItem* disabled = find(QStringLiteral("disabled"));
    EXPECT_DOUBLE_EQ(disabled->opacity(), 0.45);
    click(disabled);
    // The single entry is the "true" of the first click; the disabled toggle has added nothing.
    EXPECT_EQ(events().size(), 1);
}

TEST_F(ControlsTest, SearchClearButtonReportsAndLeavesTheTextToTheCaller) {
    // The handler only notes the event and leaves `text` alone, so the word must still be in the
    // input after the click. A caller who wants the field empty has to clear the text itself.
    ASSERT_NE(control(R"(ZuvoSearchField {
        objectName: "control"; width: 300; y: 50; text: "فیزیک"; clearable: true
        onCleared: note("cleared") })"),
              nullptr);
    QQuickItem* clear = find(QStringLiteral("clear"));
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(clear)->text(QAccessible::Name),
              QStringLiteral("پاک کردن جستجو"));
    click(clear);
    EXPECT_EQ(events(), QStringList{QStringLiteral("cleared")});
    EXPECT_EQ(find(QStringLiteral("input"))->property("text").toString(), QStringLiteral("فیزیک"));
}

TEST_F(ControlsTest, ChipsSelectOnlyInRangeAndDisabledAreInert) {
    struct Case {
        const char* props;
        int chips;
        int selected; // -1: none
        bool takesInput;
    };
    // An index outside the labels, such as -1 or 7 with three chips, selects nothing. The last
    // case gives no index and expects none selected either.
    const Case cases[] = {
        {"labels: []", 0, -1, false},
        {"labels: [\"همه\", \"ریاضی\", \"فیزیک\"]; selectedIndex: 1", 3, 1, true},
        {"labels: [\"همه\", \"ریاضی\", \"فیزیک\"]; selectedIndex: -1", 3, -1, true},
        {"labels: [\"همه\", \"ریاضی\", \"فیزیک\"]; selectedIndex: 7", 3, -1, true},
        {"labels: [\"همه\", \"ریاضی\", \"فیزیک\"]; enabled: false", 3, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        ASSERT_NE(control(QByteArray(R"(ZuvoChipRow {
            objectName: "control"; width: 400; y: 50; )") +
                          c.props + R"(; onSelected: i => note(i) })"),
                  nullptr);
        int shown = 0;
        // Probes names chip0 to chip7, beyond the three labels, so a stray chip made for index 7
        // would be counted.
        for (int i = 0; i < 8; ++i) {
            QQuickItem* chip = find(QStringLiteral("chip%1").arg(i));
            if (!chip)
                continue;
            ++shown;
            EXPECT_EQ(chip->height(), 44);
            // The drawn selection and the one told to a screen reader have to agree for each chip.
            EXPECT_EQ(chip->property("isSelected").toBool(), i == c.selected) << i;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(chip)->state().selected,
                      i == c.selected)
                << i;
        }
        EXPECT_EQ(shown, c.chips);
        // Without labels there is no chip2 to point at.
        if (c.chips == 0)
            continue;
        QQuickItem* chip = find(QStringLiteral("chip2"));
        // The pointer first leaves the chip, so that the next move enters it and sets the cursor.
        QTest::mouseMove(&harness.window(), {1, 1});
        QTest::mouseMove(&harness.window(), centreOf(chip));
        EXPECT_EQ(harness.window().cursor().shape(),
                  c.takesInput ? Qt::PointingHandCursor : Qt::ArrowCursor);
        click(chip);
        // Focus is forced on a disabled row too, to show that Return does nothing there.
        chip->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&harness.window(), Qt::Key_Return);
        harness.settle();
        // One report from the click and one from Return, both with index 2.
        const QStringList twice{QStringLiteral("2"), QStringLiteral("2")};
        EXPECT_EQ(events(), c.takesInput ? twice : QStringList{});
    }
}

// Labels given anew replace the pills, from QML and from C++, the selection kept by index.
TEST_F(ControlsTest, ChipsFollowLabelsGivenAnew) {
    // shorten() replaces the list from within QML; the later setProperty() calls do the same from
    // C++ with a QStringList, another type of list.
    ASSERT_NE(control(R"(ZuvoChipRow {
        objectName: "control"; width: 400; y: 50; selectedIndex: 1
        labels: ["همه", "ریاضی", "فیزیک"]
        function shorten() { labels = ["همه", "شیمی"] } })"),
              nullptr);
    // Walks chip0, chip1 and so on until a name is missing, so the result lists the chips in index
    // order and chips left over right behind the new ones would show up in it.
    const auto chips = [&] {
        QStringList texts;
        for (int i = 0; QQuickItem* chip = find(QStringLiteral("chip%1").arg(i)); ++i) {
            texts << chip->property("semanticLabel").toString();
        }
        return texts;
    };
    QMetaObject::invokeMethod(find("control"), "shorten");
    harness.settle();
    EXPECT_EQ(chips(), (QStringList{QStringLiteral("همه"), QStringLiteral("شیمی")}));
    // Index 1 was the second of the old labels and is now the second of the new ones: the position
    // is kept, not the text.
    EXPECT_TRUE(find("chip1")->property("isSelected").toBool());
    find("control")->setProperty("labels", QStringList{QStringLiteral("زیست")});
    harness.settle();
    EXPECT_EQ(chips(), QStringList{QStringLiteral("زیست")});
    // An emptied list has to take the last chip away.
    find("control")->setProperty("labels", QStringList{});
    harness.settle();
    EXPECT_EQ(chips(), QStringList{});
}

// A chip's focus ring shows whole at either end of a row whose chips fit, in both
// directions; a row too narrow for its chips scrolls and keeps them inside its bounds.
TEST_F(ControlsTest, ChipFocusRingsShowWholeWhereTheRowFits) {
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "right to left" : "left to right");
        ASSERT_NE(control(QByteArray(R"(Item {
            anchors.fill: parent
            LayoutMirroring.enabled: )") +
                          (mirrored ? "true" : "false") + R"(
            LayoutMirroring.childrenInherit: true
            ZuvoChipRow { objectName: "control"; x: 40; y: 50; width: 400
                labels: ["همه", "ریاضی", "فیزیک"] }
            ZuvoChipRow { objectName: "narrow"; x: 40; y: 150; width: 90
                labels: ["همه", "ریاضی", "فیزیک"] } })"),
                  nullptr);
        // Only the first and last chips touch the ends of the row, where a ring drawn around a
        // chip could be cut.
        for (const int i : {0, 2}) {
            QQuickItem* chip = find(QStringLiteral("chip%1").arg(i));
            ASSERT_NE(chip, nullptr);
            chip->forceActiveFocus(Qt::TabFocusReason);
            harness.settle();
            // Searched from the chip down, so the ring found is that of the focused chip.
            QQuickItem* ring = zuvo::testing::findItem(chip, QStringLiteral("focusRing"));
            ASSERT_NE(ring, nullptr);
            ASSERT_TRUE(ring->isVisible()) << i;
            EXPECT_EQ(zuvo::testing::clippedBy(ring), nullptr)
                << "the ring of chip " << i << " is cut";
        }
        // Three chips do not fit in 90 px, so this row has to clip what scrolls past its edges.
        EXPECT_TRUE(find(QStringLiteral("narrow"))->clip());
    }
}

// The right-click menu of every field: its actions work on the selection the click found, and
// what it pastes goes through the field's digit folding. Read-only text offers copy only.
TEST_F(ControlsTest, TextMenuCutsCopiesPastesAndSelectsAll) {
    // The fields start at x 190 so that a menu opening leftwards from the click, near x 340, has
    // room in the 500 px page.
    ASSERT_NE(control(R"(
        ZuvoTextField { objectName: "field"; x: 190; width: 300; text: "سلام"
            onEdited: t => { text = t; note(t) } }
        ZuvoTextField { objectName: "area"; x: 190; y: 100; width: 300; maxLines: 3; text: "سلام"
            onEdited: t => { text = t; note(t) } }
        ZuvoSelectableText { objectName: "readOnly"; x: 190; y: 220; width: 300; text: "سفارش ۱۲" })"),
              nullptr);
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto menuOf = [](QQuickItem* input) {
        return input->findChild<QObject*>(QStringLiteral("textMenu"));
    };
    const auto entry = [&](QQuickItem* input, const char* name) -> QQuickItem* {
        // Gives null while the input has no menu or the menu no such entry, which lets choose()
        // report the missing name.
        QObject* menu = menuOf(input);
        return menu ? menu->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    };
    // Right-clicks the middle of the input and looks the menu up only afterwards, so it may be
    // created by the click.
    const auto open = [&](QQuickItem* input) {
        QTest::mouseClick(&harness.window(), Qt::RightButton, {}, centreOf(input));
        harness.settle();
        QObject* menu = menuOf(input);
        return menu && menu->property("opened").toBool();
    };
    // Returns nothing, since the ASSERT macros need a void function; a failed one leaves this
    // lambda only, and the test goes on. The menu has to be open before the call.
    const auto choose = [&](QQuickItem* input, const char* name) {
        QQuickItem* item = entry(input, name);
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(item->isEnabled()) << name;
        click(item);
    };

    for (const char* field : {"field", "area"}) {
        SCOPED_TRACE(field);
        QQuickItem* input =
            find(QString::fromLatin1(field))->findChild<QQuickItem*>(QStringLiteral("input"));
        // Both fields share the page's list, so the reports of the first are dropped before the
        // second is tried.
        harness.item()->setProperty("events", QStringList());
        ASSERT_TRUE(open(input));
        QStringList labels;
        for (const char* name : {"textCut", "textCopy", "textPaste", "textSelectAll"})
            labels << entry(input, name)->property("text").toString();
        EXPECT_EQ(labels, (QStringList{QStringLiteral("برش"), QStringLiteral("کپی"),
                                       QStringLiteral("چسباندن"), QStringLiteral("انتخاب همه")}));
        // Right to left: the entries read from the right, the menu opens leftwards.
        EXPECT_TRUE(entry(input, "textCopy")->property("mirrored").toBool());
        QObject* menu = menuOf(input);
        // The kit's menu look: a rounded surface with a hairline, not the square default.
        auto* background = menu->property("background").value<QQuickItem*>();
        ASSERT_NE(background, nullptr);
        QQuickItem* surface = background->findChild<QQuickItem*>(QStringLiteral("menuSurface"));
        ASSERT_NE(surface, nullptr);
        EXPECT_GT(surface->property("radius").toReal(), 0);
        // Hides the fixture's click() within this loop; choose() is defined outside it and still
        // calls the method.
        const QPointF click = input->mapToScene({input->width() / 2, input->height() / 2});
        auto* menuParent = menu->property("parent").value<QQuickItem*>();
        ASSERT_NE(menuParent, nullptr);
        // The menu's x is relative to its parent item, so its right edge, x plus width, is mapped
        // to the scene before it is compared with the click.
        const qreal menuRight =
            menuParent
                ->mapToScene({menu->property("x").toReal() + menu->property("width").toReal(), 0})
                .x();
        EXPECT_NEAR(menuRight, click.x(), 2);
        // Nothing selected yet: nothing to cut or copy.
        EXPECT_FALSE(entry(input, "textCopy")->isEnabled());
        // The selection made here has to survive the right-clicks that follow, as copy and then
        // cut both work on it.
        choose(input, "textSelectAll");
        EXPECT_EQ(input->property("selectedText").toString(), QStringLiteral("سلام"));

        // The clipboard is shared and outlives each pass, so the text copied for the first field
        // would otherwise pass for the second's.
        clipboard->clear();
        ASSERT_TRUE(open(input));
        choose(input, "textCopy");
        EXPECT_EQ(clipboard->text(), QStringLiteral("سلام"));

        ASSERT_TRUE(open(input));
        choose(input, "textCut");
        // Cutting the whole text is one edit to an empty string: a list of one entry, not an empty
        // list.
        EXPECT_EQ(events(), QStringList{QString()});

        clipboard->setText(QStringLiteral("۰۹۱۲"));
        ASSERT_TRUE(open(input));
        choose(input, "textPaste");
        // The pasted Persian digits arrive folded, as the second report after the cut.
        EXPECT_EQ(events(), (QStringList{QString(), QStringLiteral("0912")}));
        // The menu must give the focus back, or typing would not go on in the field.
        EXPECT_TRUE(input->hasActiveFocus());
    }

    QQuickItem* readOnly = find(QStringLiteral("readOnly"));
    ASSERT_TRUE(open(readOnly));
    // The entries exist for read-only text as well and are only hidden, so both lookups have to
    // succeed.
    EXPECT_FALSE(entry(readOnly, "textCut")->isVisible());
    EXPECT_FALSE(entry(readOnly, "textPaste")->isVisible());
    choose(readOnly, "textSelectAll");
    ASSERT_TRUE(open(readOnly));
    choose(readOnly, "textCopy");
    // The clipboard still held the digits pasted above, so this match shows a fresh copy. The 12
    // keeps its Persian digits: copying does not fold.
    EXPECT_EQ(clipboard->text(), QStringLiteral("سفارش ۱۲"));
}

} // namespace

// Read-only text in a scrolling page, as ticket messages and articles sit: a drag with the
// mouse selects (across lines too, where the page itself would scroll) and Ctrl+C copies.
TEST_F(ControlsTest, DraggingOverReadOnlyTextSelectsAndCtrlCCopies) {
    // The content is 900 px high in a 300 px page, so the page really could scroll and competes
    // with the text for the drag.
    ASSERT_NE(control(R"(
        Flickable {
            objectName: "page"; anchors.fill: parent; contentHeight: 900
            ZuvoSelectableText { objectName: "readOnly"; x: 40; y: 20; width: 420
                text: "Order 1234 was paid\nTracking number ZX-778\nThird line" }
        })"),
              nullptr);
    QQuickItem* text = find(QStringLiteral("readOnly"));
    QQuickItem* page = find(QStringLiteral("page"));
    const auto at = [&](qreal x, qreal line) {
        const qreal lineHeight = text->property("contentHeight").toReal() / 3;
        return text->mapToScene({x, lineHeight * (line + 0.5)}).toPoint();
    };
    QClipboard* clipboard = QGuiApplication::clipboard();
    struct Case {
        const char* name;
        QPoint from;
        QPoint to;
        QString selected;
    };
    // The points are worked out once, with the page unscrolled; a page moved by the first drag
    // would put the second one off its line. Ending 1 px inside the right edge takes in the whole
    // line.
    const Case cases[] = {
        {"along a line", at(1, 0), at(text->width() - 1, 0), QStringLiteral("Order 1234 was paid")},
        {"down over lines", at(1, 0), at(text->width() - 1, 1),
         QStringLiteral("Order 1234 was paid\nTracking number ZX-778")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clipboard->clear();
        QTest::mousePress(&harness.window(), Qt::LeftButton, {}, c.from);
        // Ten small moves make a drag, as a hand would; the last step lands on the end point. In
        // the second case they go downwards, the direction in which the page scrolls.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(&harness.window(), c.from + (c.to - c.from) * step / 10);
        QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, c.to);
        harness.settle();
        EXPECT_EQ(text->property("selectedText").toString(), c.selected);
        EXPECT_EQ(page->property("contentY").toReal(), 0) << "the page stays put";
        // The key goes to the item with focus, so this works only if the drag has left the focus
        // in the text.
        QTest::keyClick(&harness.window(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text(), c.selected);
    }
}
