#include "zuvo_feature_learn/src/quiz_page.h"

#include "zuvo_feature_learn/src/learn_pages.h"

namespace zuvo::feature::learn {

QuizPage::QuizPage(ui::PageHost& host) : ui::PageObject(host) {
    const auto& ref = this->ref();
    if (!ref) {
        return;
    }
    controller_ = ref->read(quizProvider(param("id").toLongLong()));
    available_ = ref->read(quizRepositoryProvider) != nullptr;
    // None where the program has no exit handshake.
    exit_ = ref->read(ui::programExitProvider);
    connect(controller_.get(), &QuizController::stateChanged, this, &QuizPage::followStage);
    followStage();
}

QuizPage::~QuizPage() {
    delete paper_.data();
}

QuizController* QuizPage::quiz() const {
    return controller_.get();
}

QuizPaper* QuizPage::paper() const {
    return paper_.data();
}

void QuizPage::followStage() {
    const auto& state = controller_->state();
    const bool sitting = state.stage == QuizStage::sitting && state.attempt;
    if (sitting && !paper_) {
        paper_ = new QuizPaper(controller_, exit_, {}, this);
        emit paperChanged();
    } else if (!sitting && paper_) {
        // Not at once: the paper may be the one that submitted.
        paper_->deleteLater();
        paper_ = nullptr;
        emit paperChanged();
    }
}

const ui::PageType quizPage{"qrc:/qt/qml/Zuvo/Feature/Learn/QuizDesktopScreen.qml",
                            &ui::makePage<QuizPage>};

} // namespace zuvo::feature::learn
