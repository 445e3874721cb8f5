#include "zuvo_feature_learn/src/lesson_page.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_learn/src/learn_pages.h"

namespace zuvo::feature::learn {

LessonPageModel* LessonPage::page() {
    if (!page_ && ref()) {
        try {
            auto* model =
                new LessonPageModel(*ref(), param("course"), param("lesson").toLongLong(), this);
            connect(model, &LessonPageModel::openRequested, this, &LessonPage::openLesson);
            page_ = model;
        } catch (const std::exception&) {
            // A port the composition root left unbound: the page stays empty.
        }
    }
    return page_;
}

void LessonPage::openLesson(qint64 lessonId) {
    replace(core::ZuvoRoutes::lesson(param("course"), QString::number(lessonId)));
}

const ui::PageType lessonPage{"qrc:/qt/qml/Zuvo/Feature/Learn/LessonPlayerDesktopScreen.qml",
                              &ui::makePage<LessonPage>};

} // namespace zuvo::feature::learn
