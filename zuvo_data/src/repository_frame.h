#pragma once

// The frame every service-backed repository implementation follows; included by the `Api...`
// implementations only, never by a port.
//
// A feature's port is an abstract class of operations only (`NoteRepository`); its one
// implementation, `Api` + the port's name, holds its service areas (all over the one shared
// HTTP client) and nothing that changes between calls. Every operation returns `Outcome<T>`
// and runs its body inside `guarded`, so it completes with Ok and a domain value, or with Err
// and the failure of `ErrorMapper::map`; nothing is thrown past it.
//
//   // zuvo_data/src/notes/note_repository.h: includes repository.h and zuvo_domain only
//   class NoteRepository {
//   public:
//       virtual ~NoteRepository() = default;
//       virtual Outcome<QList<domain::Note>> notes(qint64 lessonId) = 0;
//   };
//
//   // zuvo_data/src/notes/api_note_repository.h: holds what it is given, nothing else (one
//   // area is `api_` of an AreaRepository, several are members of their own)
//   class ApiNoteRepository final : public AreaRepository<NoteRepository, api::NoteApi> {
//   public:
//       using AreaRepository::AreaRepository;
//       Outcome<QList<domain::Note>> notes(qint64 lessonId) override;
//   };
//
//   // zuvo_data/src/notes/api_note_repository.cpp: includes this header; one request and a
//   // mapping of its answer is `fetched` (below), anything else a body of its own in `guarded`
//   Outcome<QList<domain::Note>> ApiNoteRepository::notes(qint64 lessonId) {
//       return fetched<QList<domain::Note>>(
//           calling(api_, api::NoteApi::lessonsNotesIndex, lessonId),
//           [](const auto& reply) { return mapEach(reply.data, toNote); });
//   }
//
// A reply section whose keys match a domain value one for one is read straight into it (the
// record is declared over the domain value with ZUVO_WIRE_RECORD_OF in zuvo_api), so it needs
// no mapper here.
//
//   // tests (zuvo_data/tests/notes/): against the local service, over real HTTPS
//   // in a zuvo::testing::FakeServiceTest; set `tokens_` first for a signed-in client
//   ApiNoteRepository repo{api::NoteApi(apiClient())};
//
// - Capture the arguments by value: the body runs after the operation has returned.
// - `requireData` refuses an answer without a body; never treat it as an empty success.
// - Map inside the body: a throw while mapping (`MappingError` from the date rules below, or a
//   code without a counterpart) ends the operation as Err like a transport failure.
// - Keep lists in the order of the reply; no sorting, filtering or caching.

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/client/error_mapper.h"
#include "zuvo_core/src/failure.h"
#include "zuvo_core/src/message_error.h"
#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/page.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <exception>
#include <optional>
#include <qcoro/qcorotask.h>
#include <type_traits>
#include <utility>

namespace zuvo::data {

// A reply that had to carry a body and had none.
class MissingBodyError : public core::MessageError {
public:
    MissingBodyError() : core::MessageError(QStringLiteral("the answer has no body")) {}
};

// A reply value that cannot become a domain value (a required date that does not parse).
class MappingError : public core::MessageError {
public:
    using core::MessageError::MessageError;
};

// The one error handler of every repository: whatever was thrown, one failure.
inline core::FailurePtr sharedErrorHandler(std::exception_ptr error) {
    return api::ErrorMapper::map(std::move(error));
}

// Runs `body` (a callable returning QCoro::Task<T>) inside Result::guard with the shared
// handler.
template <typename T, typename Body> Outcome<T> guarded(Body body) {
    return core::Result<T>::guard(std::move(body), &sharedErrorHandler);
}

// The decoded record of an answer; throws MissingBodyError when the answer had no body.
template <typename T> T requireData(api::ApiResponse<T>&& response) {
    if (!response.data) {
        throw MissingBodyError();
    }
    return std::move(*response.data);
}

// The operation of one request: `send` makes the call, `map` turns the answer's body into the
// domain value, both inside `guarded` and behind `requireData`:
//
//   return fetched<domain::Workshop>(calling(api_, api::WorkshopApi::workshopsShow, id),
//                                    [](const auto& reply) { return toWorkshop(reply.data); });
//
// `send` runs when the operation starts, so capture its arguments by value; work out inside it
// what may throw (a request built by a mapping), so that the throw ends the operation as Err.
template <typename T, typename Send, typename Map> Outcome<T> fetched(Send send, Map map) {
    return guarded<T>([send = std::move(send), map = std::move(map)]() -> QCoro::Task<T> {
        auto pending = send();
        co_return map(requireData(co_await std::move(pending)));
    });
}

// The `send` of `fetched` for one call of `endpoint` through `area`, its arguments kept by value
// (they are worked out before the operation starts, so nothing in them may throw):
//
//   return fetched<domain::Order>(calling(api_, api::OrderApi::ordersShow, number), orderOf);
template <typename Area, typename Endpoint, typename... Args>
auto calling(const Area& area, const Endpoint& endpoint, Args... args) {
    return [&area, &endpoint, ... args = std::move(args)] { return area.call(endpoint, args...); };
}

// The body of the answer, as it was decoded (for replies read straight into domain values).
inline constexpr auto replyData = [](auto&& reply) { return std::move(reply.data); };

// An optional service integer as an optional int.
template <typename T> std::optional<int> narrowed(const std::optional<T>& v) {
    return v ? std::optional<int>(int(*v)) : std::nullopt;
}

// Each of `rows` mapped, in their order.
template <typename Rows, typename Map> auto mapEach(const Rows& rows, Map map) {
    QList<std::decay_t<decltype(map(*rows.begin()))>> out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        out.append(map(row));
    }
    return out;
}

// The domain page of a paged reply: its items mapped one by one, its numbers from its meta.
template <typename Reply, typename Map> auto pageOf(const Reply& reply, Map map) {
    domain::Page<std::decay_t<decltype(map(reply.data.front()))>> page;
    page.items = mapEach(reply.data, map);
    page.currentPage = int(reply.meta.currentPage);
    page.lastPage = int(reply.meta.lastPage);
    page.total = int(reply.meta.total);
    return page;
}

// ---- The date rules ----------------------------------------------------------------------

// A required date: parsed and converted to local time; throws MappingError when it does not
// parse.
QDateTime requiredLocalDate(const QString& text);
// Left as parsed (its own offset kept), or the current time when it does not parse.
QDateTime dateOrNow(const QString& text);
// Converted to local time, or the epoch as a local date-time when it does not parse.
QDateTime localDateOrEpoch(const QString& text);
// Converted to local time; none when missing or when it does not parse.
std::optional<QDateTime> optionalLocalDate(const std::optional<QString>& text);
// As parsed (local without a zone, that instant with one); none when missing or when it does
// not parse.
std::optional<QDateTime> optionalDate(const std::optional<QString>& text);

// ---- Enumerations ------------------------------------------------------------------------

// The wire enumeration's member whose text is the domain member's own (what a query sends);
// none when the domain member has no text or the wire enumeration has no such member.
template <api::wire::Enumeration E, typename Member> std::optional<E> wireMember(Member member) {
    const std::optional<QString> text = member.wire();
    return text ? api::wire::enumFromText<E>(*text) : std::nullopt;
}

} // namespace zuvo::data
