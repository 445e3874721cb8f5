#pragma once

#include "zuvo_feature_learn/src/lesson_page_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::learn {

// "/learn/:course/:lesson": the lesson of the `course` and `lesson` parameters; another
// lesson replaces the page.
class LessonPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    // Made when first read; null without account state.
    Q_PROPERTY(zuvo::feature::learn::LessonPageModel* page READ page CONSTANT)
public:
    using ui::PageObject::PageObject;
    LessonPageModel* page();
    Q_INVOKABLE void openLesson(qint64 lessonId);

private:
    LessonPageModel* page_ = nullptr;
};

} // namespace zuvo::feature::learn
