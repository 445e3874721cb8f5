#pragma once

#include "zuvo_feature_learn/src/quiz_controller.h"
#include "zuvo_feature_learn/src/quiz_paper.h"
#include "zuvo_feature_learn/src/quiz_rows.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/program_exit.h"
#include "zuvo_ui/src/snack_news.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::learn {

// "/quizzes/:id": the quiz of the `id` parameter from its brief to its result, and its timed
// desktop paper while an attempt is open. A failed action is told in the snack once.
class QuizPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(zuvo::feature::learn::QuizSheet sheet READ sheet NOTIFY changed)
    Q_PROPERTY(zuvo::feature::learn::QuizBrief brief READ brief NOTIFY changed)
    Q_PROPERTY(zuvo::feature::learn::QuizVerdict verdict READ verdict NOTIFY changed)
    // QuizQuestionRow values, each with its QuizOptionRow list.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* questions READ questions CONSTANT)
    // QuizReviewRow values, each with its QuizReviewOptionRow list; empty before a result.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* reviews READ reviews CONSTANT)
    // The timed paper of an open attempt is up.
    Q_PROPERTY(bool paperOpen READ paperOpen NOTIFY paperChanged)
    Q_PROPERTY(bool hasTime READ hasTime NOTIFY timeChanged)
    // "زمان باقی‌مانده: ۰۹:۴۲" or "زمان تمام شد"; empty without a
    // deadline.
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeChanged)
    Q_PROPERTY(bool timeDanger READ timeDanger NOTIFY timeChanged)
public:
    explicit QuizPage(ui::PageHost& host);
    ~QuizPage() override;

    bool available() const { return available_; }
    QuizSheet sheet() const;
    QuizBrief brief() const;
    QuizVerdict verdict() const;
    ui::GadgetListModelBase* questions() { return &questions_; }
    ui::GadgetListModelBase* reviews() { return &reviews_; }
    bool paperOpen() const { return paper_ != nullptr; }
    bool hasTime() const { return paper_ && paper_->hasTime(); }
    QString timeText() const { return paper_ ? paper_->timeText() : QString(); }
    bool timeDanger() const { return paper_ && paper_->timeDanger(); }

    // The open paper, for tests; null without one.
    QuizPaper* paper() const { return paper_.data(); }

    Q_INVOKABLE void back() { backTo(QStringLiteral("/dashboard")); }
    Q_INVOKABLE void start();
    Q_INVOKABLE void again();
    Q_INVOKABLE void choose(qint64 questionId, qint64 optionId);
    // The plain paper's submit (a sitting without a timed paper): straight to the service.
    Q_INVOKABLE void submit();
    // The timed paper's submit: asks through `confirmRequested` while questions are
    // unanswered.
    Q_INVOKABLE void requestSubmit();
    Q_INVOKABLE void confirmAnswered(bool submit);
    // Only the first answer to an exit question counts; closing the dialog answers no.
    Q_INVOKABLE void exitAnswered(bool leave);

signals:
    void changed();
    void paperChanged();
    void timeChanged();
    void confirmRequested(const QString& text);
    void exitRequested();

private:
    void follow();
    void followStage();
    void showLists();
    void announce();

    std::shared_ptr<QuizController> controller_;
    std::shared_ptr<ui::ProgramExit> exit_;
    QPointer<QuizPaper> paper_;
    QuizPaper::Clock clock_;
    bool available_ = false;
    ui::SnackAnnouncer announcer_;
    ui::GadgetListModel<QuizQuestionRow> questions_;
    ui::GadgetListModel<QuizReviewRow> reviews_;
    // The options of each question, and of each reviewed question, by the question's id.
    QHash<qint64, ui::GadgetListModel<QuizOptionRow>*> options_;
    QHash<qint64, ui::GadgetListModel<QuizReviewOptionRow>*> reviewOptions_;
};

} // namespace zuvo::feature::learn
