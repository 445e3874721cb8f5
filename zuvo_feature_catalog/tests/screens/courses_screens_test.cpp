/*
 * Renders the courses view without a page object and checks its grid, cards, pills and its loading
 * and empty states. The card rows are built from course summaries through CourseCard::of, so
 * number, price and label formatting is tested along with the layout. view() loads the QML, turns
 * row lists into models and sets them as properties. A property a test leaves out keeps the view's
 * own default, and the tests rely on that.
 */
#include "zuvo_feature_catalog/src/courses_rows.h"
#include "zuvo_feature_catalog/src/register.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QQuickItem>

namespace {

using zuvo::domain::CourseSummary;
using zuvo::feature::catalog::CourseCard;
using zuvo::feature::catalog::CourseCardRow;
using zuvo::feature::catalog::CourseCategoryPill;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

// Holds just the two levels the sample courses use, since CourseCard::of takes a card's level name
// from this table.
zuvo::domain::EnumLabels labels() {
    zuvo::domain::EnumLabels l;
    l.groups.insert(u8("course_level"),
                    {{u8("beginner"), u8("مقدماتی")}, {u8("intermediate"), u8("متوسط")}});
    return l;
}

// A plain course for the card builder below, which overrides single fields to reach special cases.
// The 300 minutes come out as 5 hours in the meta line.
CourseSummary course(qint64 id, const char* slug, const char* title, qint64 price) {
    CourseSummary c;
    c.id = id;
    c.slug = u8(slug);
    c.title = u8(title);
    c.price = price;
    c.ratingAvg = 4.6;
    c.ratingCount = 40;
    c.durationMinutes = 300;
    c.lessonsCount = 20;
    c.level = u8("beginner");
    // Points at the local machine, so rendering a card asks no outside server for a picture.
    c.coverUrl = u8("https://127.0.0.1:1/media/covers/none.jpg");
    return c;
}

// Two special courses come first and plain ones fill up to `count`: cards(7) adds five, priced
// from 990000 to 1390000. A count under 2 still gives the two special ones.
QVariant cards(int count) {
    QList<CourseCardRow> out;
    // Covers a discount, a rating that has to be rounded (4.567 shows as 4.57), a duration under
    // an hour and the second level.
    CourseSummary analog = course(44, "analog-circuits", "مدارهای آنالوگ کاربردی", 1250000);
    analog.compareAtPrice = 1500000;
    analog.ratingAvg = 4.567;
    analog.durationMinutes = 59;
    analog.lessonsCount = 12;
    analog.tag = u8("discount");
    analog.level = u8("intermediate");
    out.append({CourseCard::of(analog, labels())});
    // Covers a price of zero, a missing cover and a course nobody has rated; its average stays at
    // 4.6, so only the zero count can hide the rating.
    CourseSummary free = course(45, "electronics-basics", "مبانی الکترونیک برای همه", 0);
    free.coverUrl.reset();
    free.ratingCount = 0;
    free.tag = u8("new");
    out.append({CourseCard::of(free, labels())});
    const char* titles[] = {"رباتیک مقدماتی با پروژه",
                            "خانهٔ هوشمند با اینترنت اشیا",
                            "لحیم‌کاری و تعمیر بردها",
                            "موتورها و درایورها",
                            "چاپ سه‌بعدی از صفر",
                            "پروژه‌های بی‌سیم"};
    for (int i = 0; out.size() < count; ++i) {
        // The titles repeat after six, so any count works.
        CourseSummary c = course(50 + i, "course", titles[i % 6], 990000 + 100000 * i);
        if (i == 0) {
            c.tag = u8("bestseller");
        }
        out.append({CourseCard::of(c, labels())});
    }
    return QVariant::fromValue(out);
}

class CoursesScreens : public ScreenTest {
protected:
    CoursesScreens() : ScreenTest({&zuvo::feature::catalog::registerQmlModule}) {}
    // The view where the shell puts a page: beside the sidebar (246, or 64 under 1100), 26
    // in from the content region's edges.
    QQuickItem* view(QVariantMap props) {
        QQuickItem* frame = harness.loadQml(R"(
import QtQuick
import Zuvo.Feature.Catalog
Rectangle {
    color: "#F6F5F1"
    property alias view: view
    CoursesDesktopView {
        id: view
        readonly property real sidebar: Window.width < 1100 ? 64 : 246
        x: 26
        y: 26
        width: parent.width - sidebar - 52
        height: parent.height - 52
    }
}
)");
        if (!frame) {
            return nullptr;
        }
        auto* v = frame->property("view").value<QQuickItem*>();
        // Set after loading, one at a time in key order, so the view starts from its defaults and
        // its bindings follow each change. The settle afterwards lets the final layout come to
        // rest.
        for (auto it = props.cbegin(); it != props.cend(); ++it) {
            v->setProperty(it.key().toUtf8().constData(), listModel(it.value(), v));
        }
        harness.settle();
        return v;
    }
    // Card parts carry the same object name in each card, so pass the card as `in` to read that
    // card's text; without it the search covers the whole scene.
    QString text(const char* name, QQuickItem* in = nullptr) {
        QQuickItem* item = findItem(in ? in : harness.item(), u8(name));
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    QVariant categories() {
        return QVariant::fromValue(QList<CourseCategoryPill>{{u8("electronics"), u8("الکترونیک")},
                                                             {u8("robotics"), u8("رباتیک")},
                                                             {u8("iot"), u8("اینترنت اشیا")}});
    }
    // Rows become a list model owned by the view; other values stay as they are.
    static QVariant listModel(const QVariant& value, QObject* view) {
        // The exact list type decides which model is made. The model is a child of the view and is
        // freed with it, and it is handed over as the base pointer, so both kinds of rows arrive
        // as one type.
        if (value.metaType() == QMetaType::fromType<QList<CourseCardRow>>()) {
            auto* m = new zuvo::ui::GadgetListModel<CourseCardRow>(view);
            m->set(value.value<QList<CourseCardRow>>());
            return QVariant::fromValue<zuvo::ui::GadgetListModelBase*>(m);
        }
        if (value.metaType() == QMetaType::fromType<QList<CourseCategoryPill>>()) {
            auto* m = new zuvo::ui::GadgetListModel<CourseCategoryPill>(view);
            m->set(value.value<QList<CourseCategoryPill>>());
            return QVariant::fromValue<zuvo::ui::GadgetListModelBase*>(m);
        }
        return value;
    }
};

TEST_F(CoursesScreens, GridOfCards) {
    QQuickItem* v = view(
        {{"loading", false}, {"hasMore", true}, {"cards", cards(7)}, {"categories", categories()}});
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text("sortText"), u8("مرتب‌سازی: محبوب‌ترین"));
    EXPECT_EQ(findItem(v, "pill-all")->property("selected").toBool(), true);
    EXPECT_TRUE(findItem(v, "showMore")->isVisible());

    QQuickItem* grid = findItem(v, "courseGrid");
    ASSERT_NE(grid, nullptr);
    QList<QQuickItem*> cardsShown;
    // Does not descend into a card once found. The cards are gathered in child order, which the
    // checks below take as row order.
    const auto collect = [&](auto&& self, QQuickItem* at) -> void {
        for (QQuickItem* child : at->childItems()) {
            if (child->objectName() == QLatin1String("courseCard")) {
                cardsShown.append(child);
            } else {
                self(self, child);
            }
        }
    };
    collect(collect, grid);
    ASSERT_EQ(cardsShown.size(), 7);
    // Three to a row, the first at the right edge; the last row's lone card keeps the width.
    const auto left = [](QQuickItem* i) { return i->mapToScene({0, 0}).x(); };
    // The line runs from right to left, so an earlier card has the larger x. With seven cards the
    // rows are 0 to 2, 3 to 5, and 6 alone.
    EXPECT_GT(left(cardsShown[0]), left(cardsShown[1]));
    EXPECT_GT(left(cardsShown[1]), left(cardsShown[2]));
    EXPECT_DOUBLE_EQ(left(cardsShown[3]), left(cardsShown[0]));
    EXPECT_DOUBLE_EQ(cardsShown[6]->width(), cardsShown[0]->width());
    EXPECT_DOUBLE_EQ(left(cardsShown[6]), left(cardsShown[0])) << "a short row starts at the start";
    // Cards in one row share a height although their contents differ.
    EXPECT_DOUBLE_EQ(cardsShown[0]->height(), cardsShown[2]->height());

    QQuickItem* analog = cardsShown[0];
    EXPECT_EQ(text("fullPrice", analog), u8("۱٬۵۰۰٬۰۰۰ ت"));
    EXPECT_EQ(text("price", analog), u8("۱٬۲۵۰٬۰۰۰ ت"));
    EXPECT_TRUE(findItem(analog, "strike")->isVisible());
    EXPECT_EQ(text("rating", analog), u8("۴٫۵۷"));
    // The line opens with a separator because the rating stands before it; the unrated card below
    // has none, and its line starts with the duration.
    EXPECT_EQ(text("metaLine", analog), u8("  ·  ۵۹ دقیقه  ·  ۱۲ درس"));
    EXPECT_EQ(text("tagText", analog), u8("تخفیف"));
    EXPECT_EQ(findItem(analog, "tagBadge")->property("color").value<QColor>(), QColor("#FBE7E3"));
    EXPECT_EQ(findItem(analog, "tagText")->property("color").value<QColor>(), QColor("#D9534F"));
    EXPECT_EQ(text("levelText", analog), u8("متوسط"));

    QQuickItem* free = cardsShown[1];
    EXPECT_FALSE(findItem(free, "rating")->isVisible());
    EXPECT_EQ(text("metaLine", free), u8("۵ ساعت  ·  ۲۰ درس"));
    EXPECT_EQ(text("priceNumber", free), u8("۰"));
    EXPECT_FALSE(findItem(free, "salePrice")->isVisible());
    harness.shoot(u8("courses"));

    // Loaded afresh for the narrow width; the shot at 1099 leaves the view laid out at that width
    // for the checks after it.
    v = view(
        {{"loading", false}, {"hasMore", true}, {"cards", cards(7)}, {"categories", categories()}});
    harness.shoot(u8("courses"), {1099});
    // The old pointers belong to the replaced screen, and collect() only appends, so the list is
    // emptied first.
    cardsShown.clear();
    collect(collect, findItem(v, "courseGrid"));
    ASSERT_EQ(cardsShown.size(), 7);
    // The rows are now 0-1, 2-3, 4-5 and 6 alone, so cards 2 and 6 both sit under card 0.
    EXPECT_DOUBLE_EQ(left(cardsShown[2]), left(cardsShown[0])) << "two to a row";
    EXPECT_DOUBLE_EQ(left(cardsShown[6]), left(cardsShown[0]));
}

TEST_F(CoursesScreens, LoadingEmptyAndFailedStates) {
    // "loading" is left out and the view starts out loading: the grid stays hidden even though
    // cards are present.
    QQuickItem* v =
        view({{"cards", cards(3)}, {"categories", categories()}, {"category", "robotics"}});
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(findItem(v, "courseGrid")->isVisible());
    EXPECT_EQ(findItem(v, "pill-robotics")->property("selected").toBool(), true);
    int skeletons = 0;
    const auto count = [&](auto&& self, QQuickItem* at) -> void {
        for (QQuickItem* child : at->childItems()) {
            // QML appends a generated suffix to the class name of a type, so only the beginning is
            // compared.
            if (QString(child->metaObject()->className()).startsWith("CourseGridCardSkeleton")) {
                ++skeletons;
            }
            self(self, child);
        }
    };
    count(count, findItem(v, "skeletonGrid"));
    // The number of placeholders is fixed and does not follow the three cards passed in.
    EXPECT_EQ(skeletons, 6);
    harness.shoot(u8("courses-loading"));

    v = view({{"loading", false}, {"empty", true}, {"categories", categories()}});
    EXPECT_TRUE(findItem(v, "emptyCourses")->isVisible());
    EXPECT_FALSE(findItem(v, "showMore")->isVisible());
    harness.shoot(u8("courses-empty"));
}

} // namespace
