/*
 * Runs the study repository against a scripted test service and checks both sides of each
 * exchange: the value or failure the caller gets, and the requests the service recorded. A test
 * scripts or edits an answer where the default one will not do, runs one call through port(), then
 * reads the recorded requests by method and path. That record grows over a whole test, so later
 * steps take the last entry or clear it first. Download tests also look at the folder behind
 * pathIn(), because a failed transfer must leave nothing new there.
 */
#include "zuvo_data/src/study/api_study_repository.h"
#include "zuvo_data/tests/catalog/learn_test_support.h"

#include "zuvo_core/src/checked_file.h"
#include "zuvo_testing/support/small_disk.h"

#include <QTemporaryDir>

using namespace zuvo;
using namespace zuvo::learntest;
using namespace std::chrono_literals;
using zt::Answer;

namespace {

// The base classes are constructed before repo_, so apiClient() is ready when the member
// initialiser below calls it.
class StudyRepositoryTest : public LearnRepositoryTest, protected DownloadsFolder {
protected:
    // The note, question and attachment calls each get a client from apiClient(), so a test can
    // build a second repository with other time-outs beside this one.
    data::ApiStudyRepository repo_{api::NoteApi(apiClient()), api::QuestionApi(apiClient()),
                                   apiClient()};
    // Hands out the interface, not the concrete class, so the tests bind to the signatures and
    // default arguments that callers of StudyRepository see.
    data::StudyRepository& port() { return repo_; }
};

TEST_F(StudyRepositoryTest, NotesKeepTheServiceOrderAndOptionalPositions) {
    // The third note is a copy of the first with a new id and position. It stands last although 12
    // s comes before 95 s, so a repository that sorted by position would fail the checks below.
    scriptEdited("GET", "/api/v1/lessons/101/notes", 200, [](api::Json& b) {
        b["data"].push_back(b["data"][0]);
        b["data"][2]["id"] = 503;
        b["data"][2]["timestamp_seconds"] = 12;
    });
    const auto result = run(port().notes(101));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/lessons/101/notes")[0].header("authorization"),
              "Bearer T1");
    const auto& notes = result.value();
    ASSERT_EQ(notes.size(), 3);
    EXPECT_EQ(notes[0].id, 501);
    EXPECT_EQ(notes[0].body, QStringLiteral("مقاومت ۲۲۰ اهم برای LED"));
    EXPECT_EQ(notes[0].position, 95s);
    EXPECT_EQ(notes[1].id, 502);
    // A note without a position stays without one; mapping it to 0 s would tie it to the start of
    // the lesson.
    EXPECT_FALSE(notes[1].position.has_value());
    EXPECT_EQ(notes[2].id, 503);
    EXPECT_EQ(notes[2].position, 12s);
}

TEST_F(StudyRepositoryTest, AddAndEditSendTheirBodies) {
    // Positions go out as whole seconds, cut and not rounded: 83700 ms is sent as 83, where
    // rounding would give 84, and 900 ms as 0. A position of 0 ms is still sent as 0 and not left
    // out.
    const struct {
        std::chrono::milliseconds position;
        qint64 sent;
    } cases[] = {{900ms, 0}, {83700ms, 83}, {0ms, 0}};
    for (const auto& c : cases) {
        const auto added = run(port().addNote(c.position, QStringLiteral(" یادداشت "), 101));
        ASSERT_TRUE(added.isOk()) << added.toString().toStdString();
        EXPECT_EQ(added.value().id, 501);
        // Each turn of the loop posts to the same path, so only the last request belongs to this
        // case.
        const auto sent = service().requestsTo("POST", "/api/v1/lessons/101/notes").last();
        // The body goes out as given, untrimmed.
        EXPECT_EQ(bodyOf(sent), (api::Json{{"body", " یادداشت "}, {"timestamp_seconds", c.sent}}));
        EXPECT_TRUE(sent.header("idempotency-key").has_value());
    }

    const auto edited = run(port().updateNote(QStringLiteral("مقاومت ۲۲۰ یا ۳۳۰ اهم"), 101, 501));
    ASSERT_TRUE(edited.isOk()) << edited.toString().toStdString();
    EXPECT_EQ(edited.value().body, QStringLiteral("مقاومت ۲۲۰ یا ۳۳۰ اهم"));
    // The edit sends no position, so the 95 s here comes from the service's answer.
    EXPECT_EQ(edited.value().position, 95s);
    const auto sent = service().requestsTo("PATCH", "/api/v1/lessons/101/notes/501");
    ASSERT_EQ(sent.size(), 1);
    // The whole object is compared, so an edit that also sent "timestamp_seconds" would fail here.
    EXPECT_EQ(bodyOf(sent[0]), (api::Json{{"body", "مقاومت ۲۲۰ یا ۳۳۰ اهم"}}));
}

TEST_F(StudyRepositoryTest, DeleteAnswers) {
    EXPECT_TRUE(run(port().deleteNote(101, 501)).isOk());
    ASSERT_EQ(service().requestsTo("DELETE", "/api/v1/lessons/101/notes/501").size(), 1);

    // The accepted answers are an empty 204 and a 200 with an empty array. A 200 with an object in
    // it is an unknown failure, and a 404 becomes NotFound, so deleting a note that is gone is
    // reported to the caller.
    service().script("DELETE", "/api/v1/lessons/101/notes/9", Answer::json(204, ""));
    EXPECT_TRUE(run(port().deleteNote(101, 9)).isOk());
    service().script("DELETE", "/api/v1/lessons/101/notes/9", Answer::json(200, "[]"));
    EXPECT_TRUE(run(port().deleteNote(101, 9)).isOk());
    service().script("DELETE", "/api/v1/lessons/101/notes/9", Answer::json(200, R"({"ok":1})"));
    expectUnknown(run(port().deleteNote(101, 9)), "object body");
    service().script("DELETE", "/api/v1/lessons/101/notes/9", Answer::problem(404, "not_found"));
    const auto missing = run(port().deleteNote(101, 9));
    ASSERT_TRUE(missing.isErr());
    EXPECT_TRUE(missing.failure()->is<core::NotFound>());
}

TEST_F(StudyRepositoryTest, QuestionsWithNestedAnswers) {
    auto result = run(port().questions(101));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    // No page was given, and the request still names page 1.
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/lessons/101/questions")[0].rawQuery, "page=1");
    const auto& page = result.value();
    ASSERT_EQ(zt::countsOf(page), (zt::PageCounts{1, 1, 1, 1}));
    const auto& q = page.items[0];
    EXPECT_EQ(q.body, QStringLiteral("چرا LED روشن نمی‌شود؟"));
    EXPECT_EQ(q.authorName, QStringLiteral("رضا احمدی"));
    EXPECT_FALSE(q.authorIsInstructor);
    EXPECT_FALSE(q.isPinned);
    EXPECT_TRUE(q.isAnswered);
    EXPECT_EQ(q.createdAt, QDateTime(QDate(2025, 12, 4), QTime(12, 0), Qt::UTC));
    ASSERT_EQ(q.answers.size(), 1);
    // The answer has neither "is_answered" nor "answers".
    EXPECT_TRUE(q.answers[0].authorIsInstructor);
    EXPECT_TRUE(q.answers[0].isPinned);
    EXPECT_FALSE(q.answers[0].isAnswered);
    EXPECT_TRUE(q.answers[0].answers.isEmpty());

    scriptEdited("GET", "/api/v1/lessons/101/questions", 200, [](api::Json& b) {
        // q refers into the "data" array, and push_back may move the elements. The edits after it
        // therefore go through b again and do not use q.
        auto& q = b["data"][0];
        q["created_at"] = "not a date";
        q["is_answered"] = nullptr;
        q["author"]["name"] = nullptr;
        // Puts a copy of the answer inside itself, which gives a second level of nesting for the
        // mapping to follow.
        q["answers"][0]["answers"] = api::Json::array({q["answers"][0]});
        b["data"].push_back(q);
        // Only the copy loses its answers; item 0 keeps them for the nesting check. A null list
        // must map to an empty one.
        b["data"][1]["answers"] = nullptr;
        b["meta"] = {{"current_page", 2}, {"last_page", 4}, {"total", 31}};
    });
    // Taken before the call, as the lower bound for the time that replaces an unreadable
    // "created_at".
    const QDateTime before = QDateTime::currentDateTime();
    result = run(port().questions(101, 2));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/lessons/101/questions").last().rawQuery,
              "page=2");
    const auto& edited = result.value();
    EXPECT_EQ(edited.lastPage, 4);
    EXPECT_EQ(edited.total, 31);
    EXPECT_GE(edited.items[0].createdAt, before);
    // A null flag reads as false, while a null author name stays absent and does not become an
    // empty string.
    EXPECT_FALSE(edited.items[0].isAnswered);
    EXPECT_FALSE(edited.items[0].authorName.has_value());
    ASSERT_EQ(edited.items[0].answers[0].answers.size(), 1);
    EXPECT_TRUE(edited.items[1].answers.isEmpty());
}

TEST_F(StudyRepositoryTest, AskSendsTheParentOnlyWhenGiven) {
    auto result = run(port().ask(QStringLiteral("برد من شناسایی نمی‌شود."), 101,
                                 std::nullopt));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    EXPECT_EQ(result.value().authorName, QStringLiteral("شما"));
    EXPECT_FALSE(result.value().isAnswered);
    // Comparing the whole body proves that "parent_id" is left out when there is no parent, not
    // sent as null.
    EXPECT_EQ(bodyOf(service().requestsTo("POST", "/api/v1/lessons/101/questions").last()),
              (api::Json{{"body", "برد من شناسایی نمی‌شود."}}));

    ASSERT_TRUE(run(port().ask(QStringLiteral("پاسخ"), 101, 12)).isOk());
    EXPECT_EQ(bodyOf(service().requestsTo("POST", "/api/v1/lessons/101/questions").last()),
              (api::Json{{"body", "پاسخ"}, {"parent_id", 12}}));
}

TEST_F(StudyRepositoryTest, AttachmentIsSavedWithTheBearer) {
    const QString target = pathIn(QStringLiteral("نقشه پایه‌ها.pdf"));
    const auto result = run(port().downloadAttachment(QStringLiteral("att-1"), 101, target));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto sent = service().requestsTo("GET", "/api/v1/lessons/101/attachments/att-1");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].header("authorization"), "Bearer T1");
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Both sides are parsed, so spacing and key order do not matter.
    EXPECT_EQ(api::Json::parse(file.readAll().toStdString()),
              api::Json::parse(R"({"attachment":"att-1","pages":2})"));
    // The target is the only file, so no temporary file was left beside it. The check must come
    // before "plain" is created.
    EXPECT_EQ(filesLeft(), QStringList{QStringLiteral("نقشه پایه‌ها.pdf")});
    // The permissions of any new file, not those of a private temporary one.
    QFile plain(pathIn(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // Compared with a file made here and not with fixed bits, because the permissions of a new
    // file depend on the umask of the process.
    EXPECT_EQ(QFileInfo(target).permissions(), QFileInfo(plain).permissions());
    plain.remove();

    // A second download replaces the file; missing folders are made.
    service().script("GET", "/api/v1/lessons/7/attachments/b", Answer::json(200, "[2]"));
    ASSERT_TRUE(run(port().downloadAttachment(QStringLiteral("b"), 7, target)).isOk());
    // Neither "a" nor "a/b" exists yet, so the download has to make both.
    const QString nested = pathIn(QStringLiteral("a/b/c.pdf"));
    ASSERT_TRUE(run(port().downloadAttachment(QStringLiteral("b"), 7, nested)).isOk());
    QFile again(target);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    // The new content is shorter than the old, so writing over it without truncating would leave a
    // tail of the first download.
    EXPECT_EQ(again.readAll(), "[2]");
    EXPECT_TRUE(QFile::exists(nested));
}

TEST_F(StudyRepositoryTest, AttachmentIdIsOneEscapedSegment) {
    // The script is matched on the decoded path, while rawPath below shows what was really sent,
    // with each slash as %2F.
    service().script("GET", "/api/v1/lessons/7/attachments/../../me", Answer::json(200, "{}"));
    const auto result =
        run(port().downloadAttachment(QStringLiteral("../../me"), 7, pathIn(QStringLiteral("x"))));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    ASSERT_EQ(service().requests().size(), 1);
    EXPECT_EQ(service().requests()[0].rawPath, "/api/v1/lessons/7/attachments/..%2F..%2Fme");

    // ".." alone is refused before anything is sent.
    service().clearRequests();
    // Escaping cannot help here: dots are not percent-encoded, so ".." would remain a step up in
    // the path.
    expectUnknown(run(port().downloadAttachment(QStringLiteral(".."), 7, pathIn("y"))), "..");
    expectUnknown(run(port().downloadAttachment(QString(), 7, pathIn("y"))), "empty id");
    EXPECT_TRUE(service().requests().isEmpty());
    // "x" is from the accepted download above; the refused calls did not create "y".
    EXPECT_EQ(filesLeft(), QStringList{QStringLiteral("x")});
}

TEST_F(StudyRepositoryTest, FailedDownloadsLeaveNoFile) {
    const QString target = pathIn(QStringLiteral("file.pdf"));
    service().script("GET", "/api/v1/lessons/7/attachments/x", Answer::problem(403, "forbidden"));
    auto result = run(port().downloadAttachment(QStringLiteral("x"), 7, target));
    ASSERT_TRUE(result.isErr());
    EXPECT_TRUE(result.failure()->is<core::Forbidden>());
    EXPECT_TRUE(filesLeft().isEmpty());

    service().script("GET", "/api/v1/lessons/7/attachments/x", Answer::problem(404, "not_found"));
    result = run(port().downloadAttachment(QStringLiteral("x"), 7, target));
    ASSERT_TRUE(result.isErr());
    EXPECT_TRUE(result.failure()->is<core::NotFound>());
    EXPECT_TRUE(filesLeft().isEmpty());

    // A file already there survives a failed download unchanged.
    {
        QFile existing(target);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("kept");
    }
    service().script("GET", "/api/v1/lessons/7/attachments/x", Answer::json(500, "{}"));
    result = run(port().downloadAttachment(QStringLiteral("x"), 7, target));
    ASSERT_TRUE(result.isErr());
    EXPECT_EQ(filesLeft(), QStringList{QStringLiteral("file.pdf")});
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
}

TEST_F(StudyRepositoryTest, AnInterruptedDownloadLeavesNoFile) {
    // The service stops answering: the client gives up after its receive time-out.
    data::ApiStudyRepository slow{api::NoteApi(apiClient()), api::QuestionApi(apiClient()),
                                  apiClient({.receive = std::chrono::milliseconds(200)})};
    // The service stays silent for 2 s, ten times the 200 ms the client waits, so the client is
    // the one to give up.
    service().script("GET", "/api/v1/lessons/7/attachments/x", Answer::silent(2s));
    const auto result =
        run(slow.downloadAttachment(QStringLiteral("x"), 7, pathIn(QStringLiteral("slow.pdf"))));
    ASSERT_TRUE(result.isErr());
    EXPECT_TRUE(result.failure()->is<core::ServerUnreachable>()) << result.toString().toStdString();
    EXPECT_TRUE(filesLeft().isEmpty());
}

TEST_F(StudyRepositoryTest, AFolderThatCannotBeMadeSaysSo) {
    {
        // A plain file stands where a folder is needed, so "blocker/inside" cannot be created.
        QFile blocker(pathIn(QStringLiteral("blocker")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const auto result = run(port().downloadAttachment(
        QStringLiteral("att-1"), 101, pathIn(QStringLiteral("blocker/inside/file.pdf"))));
    ASSERT_TRUE(result.isErr());
    EXPECT_EQ(result.failure()->message(),
              core::writeErrorMessage(core::WriteError::folderUnusable));
    // The folder is dealt with before the request, so a hopeless target costs no transfer.
    EXPECT_TRUE(service().requests().isEmpty());
}

// On a full disk (a real small tmpfs) the attachment's failure says that the disk is full, and
// nothing half-written stays.
TEST_F(StudyRepositoryTest, AFullDiskSaysSo) {
    zt::SmallDisk disk(256 * 1024);
    // Where the small disk cannot be mounted the test is skipped, as there is nothing to measure.
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.why().toStdString();
    }
    // The 128 KiB answer would fit on an empty 256 KiB disk, so the failure depends on fill()
    // taking up room first.
    Answer big = Answer::json(200, QByteArray(128 * 1024, 'p'));
    big.contentType = "application/pdf";
    service().script("GET", "/api/v1/lessons/7/attachments/big", big);
    disk.fill(16 * 1024);
    const auto result =
        run(port().downloadAttachment(QStringLiteral("big"), 7, disk.path("notes.pdf")));
    ASSERT_TRUE(result.isErr());
    EXPECT_EQ(result.failure()->message(), core::writeErrorMessage(core::WriteError::diskFull))
        << result.toString().toStdString();
    // Hidden files are listed too, otherwise a leftover temporary file with a leading dot would go
    // unnoticed.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{".filler"});
}

} // namespace
