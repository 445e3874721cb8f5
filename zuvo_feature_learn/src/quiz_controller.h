#pragma once

#include "zuvo_domain/src/quizzes/quizzes.h"
#include "zuvo_feature_learn/src/quiz_providers.h"
#include "zuvo_state/src/container.h"

#include <QObject>
#include <memory>
#include <optional>

namespace zuvo::feature::learn {

enum class QuizStage { brief, sitting, result };

// One quiz from the brief through the paper to the result.
class QuizState {
public:
    std::optional<domain::Quiz> quiz{};
    std::optional<domain::StartedQuizAttempt> attempt{};
    std::optional<domain::QuizResult> result{};
    domain::QuizSubmission answers{};
    QuizStage stage = QuizStage::brief;
    bool isLoading = true;
    bool isWriting = false;
    core::FailurePtr failure{};
    core::FailurePtr actionFailure{};

    // Questions with at least one option chosen.
    int answered() const;
    // The attempt's questions, else the quiz's, else none.
    QList<domain::QuizQuestion> paperQuestions() const;
    QList<qint64> chosen(qint64 questionId) const;

    struct Changes {
        std::optional<core::FailurePtr> actionFailure{};
        std::optional<domain::QuizSubmission> answers{};
        std::optional<domain::StartedQuizAttempt> attempt{};
        bool clearActionFailure = false;
        std::optional<bool> isWriting{};
        std::optional<domain::QuizResult> result{};
        std::optional<QuizStage> stage{};
    };
    // Keeps what `changes` does not name, except `isWriting`, which is cleared unless given.
    QuizState copyWith(Changes changes) const;

    int stageIndex() const { return int(stage); }
    bool hasQuiz() const { return quiz.has_value(); }
    bool hasAttempt() const { return attempt.has_value(); }
    QString title() const;
    int total() const { return int(paperQuestions().size()); }
    QString answeredText() const;
};

// The brief's attempts line and start action.
struct QuizBriefFacts {
    QString attempts;
    bool attemptsDanger = false;
    QString startLabel;
    bool startBlocked = false;

    static QuizBriefFacts of(const domain::Quiz& quiz);
};

// Badge and rows of one reviewed question.
struct QuizReviewFacts {
    // "بی‌پاسخ" (neutral), "درست" (success) or "نادرست" (danger).
    QString badge;
    QString badgeStyle;
    struct Row {
        QString style; // success, danger, neutral
        QString mark;  // tick, cross, dash
        QString trailing;
    };
    QList<Row> rows;

    static QuizReviewFacts of(const domain::QuizQuestion& question,
                              const std::optional<domain::QuizReview>& review);
};

class QuizController : public QObject {
    Q_OBJECT

public:
    QuizController(state::Ref ref, qint64 quizId, QObject* parent = nullptr);

    const QuizState& state() const { return state_; }
    qint64 quizId() const { return quizId_; }

    QCoro::Task<> refresh();
    QCoro::Task<> again() { return refresh(); }
    QCoro::Task<> start();
    void choose(const domain::QuizQuestion& question, qint64 optionId);
    QCoro::Task<> submit();
    void noticeShown();

    // Not awaited.
    void requestStart();
    void requestSubmit();
    void requestAgain();
    void chooseOption(qint64 questionId, qint64 optionId);

    // Later answers are dropped.
    void release() { released_ = true; }
    // refresh of a controller still held, not awaited.
    static void load(const std::weak_ptr<QuizController>& controller);

signals:
    void stateChanged();

private:
    void publish(QuizState next);
    std::shared_ptr<data::QuizRepository> repository() const;

    state::Ref ref_;
    qint64 quizId_;
    QuizState state_;
    quint64 loads_ = 0;
    bool released_ = false;
};

// Bumped to drop every quiz's state (another account signed in, or the account signed out).
inline const state::Provider<int> quizEpochProvider{"quizEpochProvider",
                                                    [](state::Ref&) { return 0; }};

// One controller per quiz id, kept for the whole run.
inline const state::Family<std::shared_ptr<QuizController>, qint64> quizProvider{
    "quizProvider",
    [](state::Ref& ref, const qint64& quizId) {
        ref.watch(quizEpochProvider);
        auto c = std::make_shared<QuizController>(ref, quizId);
        ref.notifyOn(c.get(), &QuizController::stateChanged);
        ref.onDispose([c] { c->release(); });
        // The first load starts right after the first read.
        QMetaObject::invokeMethod(
            c.get(), [c = std::weak_ptr(c)] { QuizController::load(c); }, Qt::QueuedConnection);
        return c;
    },
    state::Disposal::keepAlive};

} // namespace zuvo::feature::learn
