#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::catalog {

// A lesson line of a chapter card; its id as QML numbers have it.
class CourseLessonLine {
    Q_GADGET
    QML_VALUE_TYPE(courseLessonLine)
    Q_PROPERTY(double id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString duration MEMBER duration)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(bool done MEMBER done)
    Q_PROPERTY(bool accessible MEMBER accessible)
public:
    double id = 0;
    QString title;
    QString duration;
    QString icon;
    bool done = false;
    bool accessible = false;
    friend bool operator==(const CourseLessonLine&, const CourseLessonLine&) = default;
};

// A chapter card: its heading and its lessons (CourseLessonLine values).
class CourseChapterCard {
    Q_GADGET
    Q_PROPERTY(int position MEMBER position)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString countLine MEMBER countLine)
    Q_PROPERTY(QVariantList lessons MEMBER lessons)
public:
    int position = 0;
    QString title;
    QString countLine;
    QVariantList lessons;
};

// An exam tile: status is "success", "danger" or "neutral"; the quiz's id as QML numbers have
// it.
class CourseExamTile {
    Q_GADGET
    Q_PROPERTY(double quizId MEMBER quizId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString statusLabel MEMBER statusLabel)
    Q_PROPERTY(QString meta MEMBER meta)
public:
    double quizId = 0;
    QString title;
    QString icon;
    QString status;
    QString statusLabel;
    QString meta;
};

// A part offered with the course.
class CoursePartLine {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString price MEMBER price)
public:
    QString name;
    QString price;
};

// A review, or a reply under one (then without replies, its rating unused); `key` tells
// reviews apart (author and time).
class CourseReviewPost {
    Q_GADGET
    QML_VALUE_TYPE(courseReviewPost)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString author MEMBER author)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(bool instructor MEMBER instructor)
    Q_PROPERTY(int rating MEMBER rating)
    // CourseReviewPost values.
    Q_PROPERTY(QVariantList replies MEMBER replies)
public:
    QString key;
    QString author;
    QString body;
    QString date;
    bool instructor = false;
    int rating = 0;
    QVariantList replies;
    friend bool operator==(const CourseReviewPost&, const CourseReviewPost&) = default;
};

} // namespace zuvo::feature::catalog
