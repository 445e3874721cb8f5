#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/study/study.h"

#include <QList>
#include <QString>
#include <chrono>
#include <optional>

namespace zuvo::data {

// A lesson's private notes, its questions and answers, and its attachments.
class StudyRepository {
public:
    virtual ~StudyRepository() = default;

    // In the service's order.
    virtual Outcome<QList<domain::LessonNote>> notes(qint64 lessonId) = 0;
    // The position is sent in whole seconds, truncated.
    virtual Outcome<domain::LessonNote> addNote(std::chrono::milliseconds position, QString body,
                                                qint64 lessonId) = 0;
    // Changes the text only; the note keeps its position.
    virtual Outcome<domain::LessonNote> updateNote(QString body, qint64 lessonId,
                                                   qint64 noteId) = 0;
    virtual Outcome<void> deleteNote(qint64 lessonId, qint64 noteId) = 0;
    virtual Outcome<domain::QuestionPage> questions(qint64 lessonId, int page = 1) = 0;
    // A new question, or an answer to the question `parentId`.
    virtual Outcome<domain::LessonQuestion> ask(QString body, qint64 lessonId,
                                                std::optional<qint64> parentId) = 0;
    // Saves the attachment to `savePath`; nothing is left there when it fails.
    virtual Outcome<void> downloadAttachment(QString attachmentId, qint64 lessonId,
                                             QString savePath) = 0;
};

} // namespace zuvo::data
