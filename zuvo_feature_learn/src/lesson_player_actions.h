#pragma once

#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::learn {

// "/learn/:course/:lesson": the lesson of the `course` and `lesson` parameters; another
// lesson replaces the page.
class LessonPlayerActions : public ui::PageActions {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    // The page's LessonPageModel, made when first read; null without account state.
    Q_PROPERTY(QObject* page READ page CONSTANT)
public:
    using ui::PageActions::PageActions;
    QObject* page();
    Q_INVOKABLE void openLesson(qint64 lessonId);

private:
    QObject* page_ = nullptr;
};

} // namespace zuvo::feature::learn
