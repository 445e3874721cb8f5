#pragma once

#include "zuvo_feature_learn/src/quiz_controller.h"
#include "zuvo_feature_learn/src/quiz_paper.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/program_exit.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::learn {

// "/quizzes/:id": the quiz of the `id` parameter, and its desktop paper while an attempt is
// open.
class QuizPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::learn::QuizController* quiz READ quiz CONSTANT)
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(zuvo::feature::learn::QuizPaper* paper READ paper NOTIFY paperChanged)
public:
    QuizPage(ui::PageHost& host);
    ~QuizPage() override;
    QuizController* quiz() const;
    bool available() const { return available_; }
    QuizPaper* paper() const;
    Q_INVOKABLE void back() { backTo(QStringLiteral("/dashboard")); }
signals:
    void paperChanged();

private:
    void followStage();
    std::shared_ptr<QuizController> controller_;
    std::shared_ptr<ui::ProgramExit> exit_;
    QPointer<QuizPaper> paper_;
    bool available_ = false;
};

} // namespace zuvo::feature::learn
