/*
 * Keeps the note endpoints as constants and gives each a thin method that passes its endpoint, the
 * path arguments and any body to call. The endpoint supplies the HTTP method, path, access and
 * reply type, so a method adds only what varies between calls. The methods are const and return a
 * PendingAnswer, not the decoded reply itself.
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_study_records.h"

#include <QList>
#include <any>
#include <memory>

namespace zuvo::api {

// What each call of NoteApi sends.
struct NoteEndpoints {
    static constexpr Endpoint<LessonsNotesIndex200Response> lessonsNotesIndex{
        "GET", "/v1/lessons/{lesson}/notes", Access::bearer};
    static constexpr Endpoint<LessonsNotesStore201Response> lessonsNotesStore{
        "POST", "/v1/lessons/{lesson}/notes", Access::bearer};
    static constexpr Endpoint<LessonsNotesStore201Response> lessonsNotesUpdate{
        "PATCH", "/v1/lessons/{lesson}/notes/{note}", Access::bearer};
    // The last value names the reply type as text; the other endpoints here leave it out.
    static constexpr Endpoint<QList<std::any>> lessonsNotesDestroy{
        "DELETE", "/v1/lessons/{lesson}/notes/{note}", Access::bearer, "List<Object>"};
    static constexpr EndpointInfo all[]{lessonsNotesIndex, lessonsNotesStore, lessonsNotesUpdate,
                                        lessonsNotesDestroy};
};

// The learner's private notes on a lesson.
class NoteApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<LessonsNotesIndex200Response> lessonsNotesIndex(qint64 lesson) const {
        return call(NoteEndpoints::lessonsNotesIndex, {lesson});
    }
    PendingAnswer<LessonsNotesStore201Response> lessonsNotesStore(qint64 lesson,
                                                                  NoteRequest body) const {
        // The body was taken by value, so it can be moved on without touching the caller's object.
        return call(NoteEndpoints::lessonsNotesStore, {lesson}, std::move(body));
    }
    // Lesson comes before note, as in the path. Both are qint64, so the compiler would not notice
    // a swap.
    PendingAnswer<LessonsNotesStore201Response> lessonsNotesUpdate(qint64 lesson, qint64 note,
                                                                   NoteRequest body) const {
        return call(NoteEndpoints::lessonsNotesUpdate, {lesson, note}, std::move(body));
    }
    // No record: an empty body gives nothing, an empty
    // JSON array an empty list, any other body fails to decode
    PendingAnswer<QList<std::any>> lessonsNotesDestroy(qint64 lesson, qint64 note) const {
        return call(NoteEndpoints::lessonsNotesDestroy, {lesson, note});
    }
};

} // namespace zuvo::api
