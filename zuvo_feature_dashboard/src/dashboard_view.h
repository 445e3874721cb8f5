/*
 * Declares the dashboard as QML sees it: small value types for cards and rows, a header that
 * gathers the single cards, and the `DashboardView` object that holds them all. A
 * `DashboardContent` enters through `DashboardView::show()`, which hands its lists to keyed models
 * and keeps its header. Header changes reach QML through one signal for the whole header, list
 * changes through the models. For that reason the types in the header have equality, and the types
 * used only as rows have none.
 */
#pragma once

#include "zuvo_feature_profile/src/achievements_model.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::dashboard {

// The campaign banner over the dashboard.
class DashBanner {
    // A gadget has no signals, so its properties cannot announce a change; QML learns of a new
    // banner when the whole header is replaced.
    Q_GADGET
    QML_VALUE_TYPE(dashBanner)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString placement MEMBER placement)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(bool tappable MEMBER tappable)
    Q_PROPERTY(QString link MEMBER link)
public:
    // -1 stands for no banner, and is what the header holds while `hasBanner` is false.
    int id = -1;
    QString placement{}, title{}, subtitle{}, imageUrl{};
    bool tappable = false;
    QString link{};
    // Part of the header's comparison, so a banner that differs in any field makes the header
    // differ.
    friend bool operator==(const DashBanner&, const DashBanner&) = default;
};

// The course to resume; `lessonId` is -1 for none.
class ContinueCard {
    // Reaches QML by value inside the header, as the banner does.
    Q_GADGET
    QML_VALUE_TYPE(continueCard)
    Q_PROPERTY(QString courseSlug MEMBER courseSlug)
    Q_PROPERTY(QString courseTitle MEMBER courseTitle)
    Q_PROPERTY(QString second MEMBER second)
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(QString percent MEMBER percent)
    Q_PROPERTY(int lessonId MEMBER lessonId)
public:
    QString courseSlug{}, courseTitle{}, second{};
    double progress = 0;
    QString percent{};
    // A negative default, so that 0 is not taken to mean a missing lesson.
    int lessonId = -1;
    // Lets the header notice a change in progress even when the course is the same.
    friend bool operator==(const ContinueCard&, const ContinueCard&) = default;
};

// The next workshop's card.
class WorkshopTeaser {
    // A registered value type, because the header exposes it as a property.
    Q_GADGET
    QML_VALUE_TYPE(workshopTeaser)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString when MEMBER when)
    Q_PROPERTY(bool hasReminder MEMBER hasReminder)
public:
    // Stays -1 until a workshop is filled in; `hasWorkshop` in the header is the flag to test.
    int id = -1;
    QString title{}, when{};
    bool hasReminder = false;
    // A change of `hasReminder` alone makes two teasers differ, which is enough to replace the
    // header.
    friend bool operator==(const WorkshopTeaser&, const WorkshopTeaser&) = default;
};

// A recommended course; `compareAt` is -1 unless on sale, `tagged` says whether the tag
// badge shows.
class RecommendedCard {
    // Not registered as a QML value type, unlike the header's cards: it reaches the view as a row
    // of a list model.
    Q_GADGET
    Q_PROPERTY(qint64 courseId MEMBER courseId)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString coverUrl MEMBER coverUrl)
    Q_PROPERTY(QString reason MEMBER reason)
    Q_PROPERTY(QString semantic MEMBER semantic)
    Q_PROPERTY(bool free MEMBER free)
    Q_PROPERTY(bool sale MEMBER sale)
    Q_PROPERTY(qint64 price MEMBER price)
    Q_PROPERTY(qint64 compareAt MEMBER compareAt)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(QString lessons MEMBER lessons)
    Q_PROPERTY(bool tagged MEMBER tagged)
    Q_PROPERTY(QString tagLabel MEMBER tagLabel)
    Q_PROPERTY(QString tagForeground MEMBER tagForeground)
    Q_PROPERTY(QString tagBackground MEMBER tagBackground)
public:
    // Turned into text, this is the row's key, so two rows in one list must not share it.
    qint64 courseId = 0;
    QString slug{}, title{}, coverUrl{}, reason{}, semantic{};
    bool free = false;
    bool sale = false;
    qint64 price = 0;
    // Negative for none, since 0 could be read as a price.
    qint64 compareAt = -1;
    QString priceText{}, lessons{};
    // The label and the two colours below mean something only when this is true.
    bool tagged = false;
    QString tagLabel{}, tagForeground{}, tagBackground{};
};

// A course of the learner's; `progress` from 0 to 1.
class OwnedCard {
    Q_GADGET
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(bool done MEMBER done)
    Q_PROPERTY(QString semantic MEMBER semantic)
public:
    // The slug is the row's key, as the card has no id.
    QString slug{}, title{};
    // A fraction, not a percentage: half done is 0.5.
    double progress = 0;
    QString status{};
    bool done = false;
    QString semantic{};
};

// A course in the popular list. The rank and the number of students arrive as finished text, so
// the view formats nothing.
class PopularCard {
    Q_GADGET
    Q_PROPERTY(qint64 courseId MEMBER courseId)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString coverUrl MEMBER coverUrl)
    Q_PROPERTY(QString rank MEMBER rank)
    Q_PROPERTY(QString students MEMBER students)
    Q_PROPERTY(QString semantic MEMBER semantic)
public:
    // The row's key, as text; the rank is not part of it, so a course that changes place is still
    // the same row.
    qint64 courseId = 0;
    QString slug{}, title{}, coverUrl{}, rank{}, students{}, semantic{};
};

// A part of the shop; `compareAt` is -1 when there is no earlier price.
class ShopCard {
    Q_GADGET
    Q_PROPERTY(qint64 partId MEMBER partId)
    Q_PROPERTY(QString sku MEMBER sku)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(qint64 price MEMBER price)
    Q_PROPERTY(qint64 compareAt MEMBER compareAt)
public:
    // The row's key, as text; `sku` is carried along but does not identify the row.
    qint64 partId = 0;
    QString sku{}, name{}, imageUrl{};
    qint64 price = 0;
    // As with recommended courses, a negative value marks the missing price.
    qint64 compareAt = -1;
};

// A blog post: the lead card or one of the rows.
class BlogCard {
    // Registered as a value type because the header exposes one post as a property; the other
    // posts are rows of a model.
    Q_GADGET
    QML_VALUE_TYPE(blogCard)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString coverUrl MEMBER coverUrl)
    Q_PROPERTY(QString readingTime MEMBER readingTime)
    Q_PROPERTY(bool isVideo MEMBER isVideo)
    Q_PROPERTY(QString semantic MEMBER semantic)
public:
    // `slug` is the row's key when the post is in the list.
    QString slug{}, title{}, coverUrl{}, readingTime{};
    bool isVideo = false;
    QString semantic{};
    // Needed for the lead post, which is compared along with the header.
    friend bool operator==(const BlogCard&, const BlogCard&) = default;
};

// One line of recent activity; `key` tells lines apart.
class ActivityLine {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString tint MEMBER tint)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString when MEMBER when)
public:
    // `key` identifies the row and has to be filled in for each line, since lines have no id.
    // `when` is text, not a time.
    QString key{}, icon{}, tint{}, title{}, when{};
};

// Everything the dashboard shows but its lists; `mode` is "signin", "loading", "loaded" or
// "failure", and a card that is absent has its `has…` false.
class DashboardHeader {
    // The property types below are written with their full namespaces because moc records a type's
    // name as it is spelled.
    Q_GADGET
    QML_VALUE_TYPE(dashboardHeader)
    Q_PROPERTY(QString mode MEMBER mode)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure MEMBER failure)
    Q_PROPERTY(bool hasBanner MEMBER hasBanner)
    Q_PROPERTY(zuvo::feature::dashboard::DashBanner banner MEMBER banner)
    Q_PROPERTY(bool hasContinue MEMBER hasContinue)
    Q_PROPERTY(zuvo::feature::dashboard::ContinueCard continueItem MEMBER continueItem)
    Q_PROPERTY(bool ownsCourses MEMBER ownsCourses)
    Q_PROPERTY(QString goalText MEMBER goalText)
    Q_PROPERTY(double goalProgress MEMBER goalProgress)
    // Seven of "filled", "partial", "empty".
    Q_PROPERTY(QList<QString> streak MEMBER streak)
    Q_PROPERTY(bool hasWorkshop MEMBER hasWorkshop)
    Q_PROPERTY(zuvo::feature::dashboard::WorkshopTeaser workshop MEMBER workshop)
    Q_PROPERTY(QString activeCourses MEMBER activeCourses)
    Q_PROPERTY(QString hoursLearned MEMBER hoursLearned)
    Q_PROPERTY(QString certificates MEMBER certificates)
    Q_PROPERTY(QString walletBalance MEMBER walletBalance)
    Q_PROPERTY(bool hasBlogLead MEMBER hasBlogLead)
    Q_PROPERTY(zuvo::feature::dashboard::BlogCard blogLead MEMBER blogLead)
    Q_PROPERTY(bool hasBadges MEMBER hasBadges)
    Q_PROPERTY(QString badgeCount MEMBER badgeCount)
public:
    // A view that has been shown nothing yet reports that it is loading.
    QString mode = QStringLiteral("loading");
    ui::ZuvoFailure failure{};
    // A value type has no null in QML, so each optional card comes with a flag; test the flag
    // before reading the card.
    bool hasBanner = false;
    DashBanner banner{};
    bool hasContinue = false;
    ContinueCard continueItem{};
    bool ownsCourses = false;
    QString goalText{};
    double goalProgress = 0;
    // Empty until the first content is shown, so a reader cannot count on seven entries before
    // then.
    QList<QString> streak{};
    bool hasWorkshop = false;
    WorkshopTeaser workshop{};
    QString activeCourses{}, hoursLearned{}, certificates{}, walletBalance{};
    // When true, the lead post is in `blogLead` and is not expected among the rows.
    bool hasBlogLead = false;
    BlogCard blogLead{};
    bool hasBadges = false;
    QString badgeCount{};
    // Written by the compiler from all members, in order. Each member type must itself be
    // comparable, or `DashboardView::show()` no longer compiles.
    friend bool operator==(const DashboardHeader&, const DashboardHeader&) = default;
};

// What the dashboard view draws, as plain values.
struct DashboardContent {
    // Compared with the header on display, whereas the lists are handed to their models on every
    // `show()`.
    DashboardHeader header{};
    QList<RecommendedCard> recommended{};
    QList<OwnedCard> owned{};
    QList<PopularCard> popular{};
    QList<ShopCard> shop{};
    QList<BlogCard> blogRows{};
    QList<ActivityLine> activity{};
    QList<profile::AchievementBadgeCard> badges{};
};

// The dashboard as its view reads it: typed values and a model per list, each updated in
// place on `show()`.
class DashboardView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dashboard's model")
    Q_PROPERTY(zuvo::feature::dashboard::DashboardHeader header READ header NOTIFY changed)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* recommended READ recommended CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* owned READ owned CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* popular READ popular CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* shop READ shop CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* blogRows READ blogRows CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* activity READ activity CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* badges READ badges CONSTANT)

public:
    explicit DashboardView(QObject* parent = nullptr);

    // Takes the content by value and moves its parts out; a caller that is done with its copy can
    // move it in and spare the lists a copy.
    void show(DashboardContent content);

    // The reference is to the view's own header, whose contents the next `show()` may replace;
    // copy it to keep an older one.
    const DashboardHeader& header() const { return header_; }

    // The models are members of the view: their addresses stay the same for its whole life, which
    // is why the properties are constant, and a caller must not delete them.
    ui::GadgetListModel<RecommendedCard>* recommended() { return &recommended_; }
    ui::GadgetListModel<OwnedCard>* owned() { return &owned_; }
    ui::GadgetListModel<PopularCard>* popular() { return &popular_; }
    ui::GadgetListModel<ShopCard>* shop() { return &shop_; }
    ui::GadgetListModel<BlogCard>* blogRows() { return &blogRows_; }
    ui::GadgetListModel<ActivityLine>* activity() { return &activity_; }
    ui::GadgetListModel<profile::AchievementBadgeCard>* badges() { return &badges_; }

signals:
    // Tells of a new header only. When just a list differs this is not sent, so code that follows
    // a list has to watch its model.
    void changed();

private:
    // The header last shown, against which the next one is compared.
    DashboardHeader header_;
    ui::GadgetListModel<RecommendedCard> recommended_;
    ui::GadgetListModel<OwnedCard> owned_;
    ui::GadgetListModel<PopularCard> popular_;
    ui::GadgetListModel<ShopCard> shop_;
    ui::GadgetListModel<BlogCard> blogRows_;
    ui::GadgetListModel<ActivityLine> activity_;
    ui::GadgetListModel<profile::AchievementBadgeCard> badges_;
};

} // namespace zuvo::feature::dashboard
