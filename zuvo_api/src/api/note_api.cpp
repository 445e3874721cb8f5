/*
 * Lists, adds, changes and deletes a lesson's notes. Each method builds a protected operation from
 * a path template and its arguments, adds the body where there is one, and hands it to send, whose
 * template argument sets the type of the reply.
 */
#include "zuvo_api/src/api/note_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<LessonsNotesIndex200Response>> NoteApi::lessonsNotesIndex(qint64 lesson) {
    Operation op =
        protectedOperation("GET", QStringLiteral("/v1/lessons/{lesson}/notes"), {lesson});
    co_return co_await send<LessonsNotesIndex200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<LessonsNotesStore201Response>>
NoteApi::lessonsNotesStore(qint64 lesson, NoteRequest body) {
    Operation op =
        protectedOperation("POST", QStringLiteral("/v1/lessons/{lesson}/notes"), {lesson});
    op.body(std::move(body));
    co_return co_await send<LessonsNotesStore201Response>(client_, std::move(op));
}

// A changed note comes back in the same record type as a newly stored one.
QCoro::Task<ApiResponse<LessonsNotesStore201Response>>
NoteApi::lessonsNotesUpdate(qint64 lesson, qint64 note, NoteRequest body) {
    // Arguments follow the order of the placeholders: lesson 7 and note 3 give
    // /v1/lessons/7/notes/3.
    Operation op = protectedOperation("PATCH", QStringLiteral("/v1/lessons/{lesson}/notes/{note}"),
                                      {lesson, note});
    op.body(std::move(body));
    co_return co_await send<LessonsNotesStore201Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<QList<std::any>>> NoteApi::lessonsNotesDestroy(qint64 lesson, qint64 note) {
    Operation op = protectedOperation("DELETE", QStringLiteral("/v1/lessons/{lesson}/notes/{note}"),
                                      {lesson, note});
    // No record type exists for this reply, so its type name is passed as text.
    co_return co_await send<QList<std::any>>(client_, std::move(op),
                                             QStringLiteral("List<Object>"));
}

} // namespace zuvo::api
