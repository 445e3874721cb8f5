/*
 * Turns a lesson's stored notes and questions into display rows and runs the requests behind them.
 * Fetches go through `load`, and adds, edits and new questions through `send`, both in the base
 * template; `remove` and `loadMore` talk to the repository themselves. Progress shows only as
 * newly published states, and a `gone` check stands between a repository answer and the next
 * publish. Rows are computed from the current state on request, so they must be asked for again
 * after each change.
 */
#include "zuvo_feature_learn/src/study_controller.h"

#include "zuvo_core/src/fa.h"

#include <algorithm>

namespace zuvo::feature::learn {

using core::Fa;
using core::PersianDigits;
using domain::LessonNote;

QList<StudyNoteItem> NotesState::rows() const {
    QList<StudyNoteItem> out;
    for (const auto& note : notes) {
        // A note without a position also gets 0 seconds, like one at the very start; `hasPosition`
        // is what tells the two apart.
        const qint64 seconds = note.position ? note.position->count() : 0;
        out.append({.noteId = note.id,
                    .body = note.body,
                    .hasPosition = note.position.has_value(),
                    .seconds = seconds,
                    .moment = note.position ? Fa::duration(seconds) : QStringLiteral("کل درس")});
    }
    return out;
}

namespace {

// Returns the entry's key.
QString appendEntry(QList<StudyQuestionItem>& out, const domain::LessonQuestion& q, bool reply,
                    const QString& thread) {
    QString badge;
    QString style;
    // One badge per entry, first match wins: an entry that is both answered and pinned shows only
    // the answered badge. With no match both strings stay empty.
    if (q.authorIsInstructor) {
        badge = QStringLiteral("مدرس");
        style = QStringLiteral("warning");
    } else if (q.isAnswered) {
        badge = QStringLiteral("پاسخ داده شده");
        style = QStringLiteral("success");
    } else if (q.isPinned) {
        badge = QStringLiteral("سنجاق‌شده");
        style = QStringLiteral("warning");
    }
    const QString author = q.authorName.value_or(QString());
    // A question passes an empty thread, so its key starts with "/". A reply's key starts with its
    // question's whole key, so the same reply under two different questions still gets two keys.
    const QString key = thread + QLatin1Char('/') + q.createdAt.toString(Qt::ISODateWithMs) +
                        QLatin1Char('|') + author + QLatin1Char('|') + q.body;
    out.append({.author = author,
                .body = q.body,
                .createdAt = q.createdAt,
                .badge = badge,
                .badgeStyle = style,
                .reply = reply,
                .key = key});
    return key;
}

} // namespace

QList<StudyQuestionItem> QuestionsState::rows() const {
    QList<StudyQuestionItem> out;
    for (const auto& q : page.items) {
        // The gap goes on the last row so far, which may be an answer: question A with two
        // answers, then question B, marks A's second answer. The final row never gets one.
        if (!out.isEmpty()) {
            out.last().gapAfter = true;
        }
        const QString thread = appendEntry(out, q, false, QString());
        for (const auto& answer : q.answers) {
            appendEntry(out, answer, true, thread);
        }
    }
    return out;
}

QString StudyCopy::size(qint64 bytes) {
    const auto figure = [](double value, const char* unit) {
        // The decimal is chosen before rounding: 1536 bytes is 1.5 and keeps one digit, 20480
        // bytes is 20 and keeps none.
        return PersianDigits::fa(QString::number(value, 'f', value < 10 ? 1 : 0)) +
               QLatin1Char(' ') + QString::fromUtf8(unit);
    };
    if (bytes < 1024) {
        return PersianDigits::fa(QString::number(bytes)) + QStringLiteral(" بایت");
    }
    const double k = double(bytes) / 1024;
    if (k < 1024) {
        return figure(k, "کیلوبایت");
    }
    // Megabytes are the largest unit, so 5 GiB reads as 5120.
    return figure(k / 1024, "مگابایت");
}

QString StudyCopy::questionCount(qint64 count) {
    return Fa::counted(count, QStringLiteral("پرسش"));
}

QString StudyCopy::questionsTab(std::optional<qint64> count) {
    const QString label = QStringLiteral("پرسش و پاسخ");
    // An unknown count and zero look the same: the bare label.
    if (!count || *count == 0) {
        return label;
    }
    return label + QStringLiteral(" (") + Fa::number(*count) + QLatin1Char(')');
}

qint64 StudyCopy::seconds(const QString& moment) {
    qint64 total = 0;
    for (const QString& piece : PersianDigits::faToAscii(moment).split(QLatin1Char(':'))) {
        bool ok = false;
        const qint64 n = piece.toLongLong(&ok);
        if (!ok) {
            return 0;
        }
        // Folds the pieces in base 60: "1:02:03" goes 1, then 62, then 3723. An empty text splits
        // into one empty piece, which fails to parse and gives 0.
        total = total * 60 + n;
    }
    return total;
}

QList<LessonNote> NotesController::sorted(QList<LessonNote> notes) {
    // Must stay a strict ordering for the sort. Positions 30, none (id 5), 10, none (id 2) come
    // out as 10, 30, id 2, id 5; notes at the same position keep their incoming order because the
    // sort is stable.
    std::stable_sort(notes.begin(), notes.end(), [](const LessonNote& a, const LessonNote& b) {
        if (!a.position && !b.position) {
            return a.id < b.id;
        }
        if (!a.position || !b.position) {
            return a.position.has_value();
        }
        return *a.position < *b.position;
    });
    return notes;
}

QCoro::Task<> NotesController::refresh() {
    return load([id = lessonId_](data::StudyRepository& repo) { return repo.notes(id); });
}

QCoro::Task<bool> NotesController::write(Write call, Place place) {
    // On success `send` leaves the busy mark to this callback, whose publish clears it. `place`
    // gets the list as it is when the answer arrives, so a note removed in the meantime stays
    // removed.
    return send(&NotesState::isSaving, std::move(call),
                [this, place = std::move(place)](const LessonNote& stored) -> QCoro::Task<> {
                    publish({place(state_.notes, stored), false, false, {}});
                    // Makes the lambda a coroutine, since `send` awaits what it returns. Its
                    // captures live in the closure that `send` holds until then.
                    co_return;
                });
}

QCoro::Task<bool> NotesController::add(QString body, std::chrono::milliseconds position) {
    return write([body, position, id = lessonId_](
                     data::StudyRepository& repo) { return repo.addNote(position, body, id); },
                 [](QList<LessonNote> notes, const LessonNote& stored) {
                     notes.append(stored);
                     return sorted(std::move(notes));
                 });
}

QCoro::Task<bool> NotesController::edit(qint64 noteId, QString body) {
    return write([body, noteId, id = lessonId_](
                     data::StudyRepository& repo) { return repo.updateNote(body, id, noteId); },
                 [](QList<LessonNote> notes, const LessonNote& stored) {
                     for (auto& note : notes) {
                         // Replaced where it stands, without sorting. If the note was removed
                         // while the edit ran, nothing matches and the list stays as it is.
                         if (note.id == stored.id) {
                             note = stored;
                         }
                     }
                     return notes;
                 });
}

QCoro::Task<> NotesController::remove(qint64 noteId) {
    QPointer self(this);
    auto repo = ref_.read(studyRepositoryProvider);
    if (!repo) {
        co_return;
    }
    // The note leaves the list before the repository has answered; a failed deletion is made good
    // by the reload below.
    QList<LessonNote> kept = state_.notes;
    kept.removeIf([noteId](const LessonNote& n) { return n.id == noteId; });
    // An add or edit in flight stays marked.
    publish({std::move(kept), false, state_.isSaving, {}});
    auto deleteTask = repo->deleteNote(lessonId_, noteId);
    auto answer = co_await std::move(deleteTask);
    if (gone(self) || answer.isOk()) {
        co_return;
    }
    // Shows the failure beside the shortened list, then reloads to bring the note back. A
    // successful reload publishes without a failure, so this one stands only until then.
    publish({state_.notes, false, state_.isSaving, answer.failure()});
    auto reloadTask = refresh();
    co_await std::move(reloadTask);
}

QCoro::Task<> QuestionsController::refresh() {
    return load([id = lessonId_](data::StudyRepository& repo) { return repo.questions(id, 1); });
}

QCoro::Task<> QuestionsController::loadMore() {
    QPointer self(this);
    auto repo = ref_.read(studyRepositoryProvider);
    if (!repo || !state_.hasMore() || state_.isLoading || loadingMore_) {
        co_return;
    }
    // Kept outside the published state, so setting it notifies nobody.
    loadingMore_ = true;
    auto pageTask = repo->questions(lessonId_, state_.page.currentPage + 1);
    auto answer = co_await std::move(pageTask);
    if (gone(self)) {
        co_return;
    }
    // Cleared before the answer is looked at, so a failed page can be asked for again. Such a
    // failure publishes nothing: the pages already shown stay.
    loadingMore_ = false;
    if (answer.isOk()) {
        publish({state_.page.appended(answer.value()), false, false, {}});
    }
}

QCoro::Task<bool> QuestionsController::ask(QString body, std::optional<qint64> parentId) {
    // An accepted question reloads the list from page 1, which replaces any further pages already
    // loaded. That reload's publish also clears the asking mark.
    return send(
        &QuestionsState::isAsking,
        [body = std::move(body), parentId, id = lessonId_](data::StudyRepository& repo) {
            return repo.ask(body, id, parentId);
        },
        [this](const auto&) { return refresh(); });
}

} // namespace zuvo::feature::learn
