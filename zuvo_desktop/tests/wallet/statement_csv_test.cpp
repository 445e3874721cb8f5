#include "zuvo_desktop/src/platform/desktop_downloads_sink.h"
#include "zuvo_feature_wallet/src/statement_csv.h"

#include "zuvo_core/src/checked_file.h"
#include "zuvo_testing/support/small_disk.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_testing/support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using zuvo::desktop::DesktopDownloadsSink;
using zuvo::domain::EnumLabels;
using zuvo::domain::TransactionDirection;
using zuvo::domain::WalletKind;
using zuvo::domain::WalletMovement;
using zuvo::feature::wallet::StatementCsv;
using zuvo::feature::wallet::WalletState;

namespace {

using zuvo::testing::u8;

QDateTime local(int y, int mo, int d, int h, int mi) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

// Only the top-up kind and the incoming direction have labels. A movement with another kind or
// direction therefore gets empty cells, as the second row of the expected file shows.
EnumLabels labels() {
    EnumLabels l;
    l.groups.insert(u8("wallet_transaction_kind"), {{u8("topup"), u8("شارژ")}});
    l.groups.insert(u8("transaction_direction"), {{u8("in"), u8("واریز")}});
    return l;
}

// Both descriptions begin with a character that a spreadsheet takes for the start of a formula,
// and the first also holds quotes and a comma, so it needs quoting as well.
QList<WalletMovement> movements() {
    return {{TransactionDirection::credit, WalletKind::topup, 125000, u8(R"(=HYPERLINK("x"),1)"),
             1250000, local(2024, 3, 20, 9, 5)},
            {TransactionDirection::debit, WalletKind::unknown, 40000, u8("@خرید"), 1210000,
             local(2024, 3, 21, 14, 30)}};
}

// A statement of `lastPage` pages of one row each; `failOn` fails that page.
struct Pages final : zuvo::data::WalletRepository {
    int lastPage = 1;
    // Pages count from 1, so 0 matches none and the repository answers without failing.
    int failOn = 0;
    QList<zuvo::domain::StatementQuery> asked;
    zuvo::data::Outcome<zuvo::domain::WalletBalance> balance() override {
        co_return zuvo::core::Ok{zuvo::domain::WalletBalance{}};
    }
    zuvo::data::Outcome<zuvo::domain::StatementPage>
    statement(zuvo::domain::StatementQuery q) override {
        // Recorded before the failure is decided, so a failed request is counted in asked too.
        asked.append(q);
        if (q.page == failOn) {
            co_return zuvo::core::Err{zuvo::core::sharedUnknownFailure()};
        }
        WalletMovement row;
        // The amount carries the page number, which makes the rows of different pages distinct.
        row.amount = q.page;
        co_return zuvo::core::Ok{zuvo::domain::StatementPage{{row}, q.page, lastPage, lastPage}};
    }
    zuvo::data::Outcome<zuvo::domain::TopupIntent> topup(qint64, QString) override {
        co_return zuvo::core::Err{zuvo::core::sharedUnknownFailure()};
    }
    zuvo::data::Outcome<zuvo::domain::Withdrawal> withdraw(qint64, QString, QString) override {
        co_return zuvo::core::Err{zuvo::core::sharedUnknownFailure()};
    }
};

// The wallet showing page 1 of `lastPage` under a credit filter.
WalletState showing(int lastPage) {
    WalletState s;
    s.query.direction = TransactionDirection::credit;
    s.page = {movements(), 1, lastPage, 2};
    // pageQuery tells which filters the rows on screen belong to. While it equals query, the shown
    // page can be used as it is.
    s.pageQuery = s.query;
    s.isLoading = false;
    return s;
}

// Hands out a path in a folder that does not exist.
struct LostFolder final : zuvo::data::AttachmentSink {
    QCoro::Task<QString> pathFor(QString name) override {
        co_return QStringLiteral("/nonexistent-folder/") + name;
    }
    QCoro::Task<bool> reveal(QString) override { co_return false; }
};

TEST(StatementCsv, WritesTheStatementAsSpreadsheetText) {
    QTemporaryDir dir;
    DesktopDownloadsSink sink(dir.path());
    // The file is named after this day, 1 Farvardin 1403, not after the days of its rows.
    const QDateTime now = local(2024, 3, 20, 18, 0);
    const QString first =
        zuvo::testing::waitFor(StatementCsv::save(sink, movements(), labels(), now));
    EXPECT_EQ(QFileInfo(first).fileName(), u8("گزارش کیف پول — ۱ فروردین ۱۴۰۳.csv"));

    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file starts with the UTF-8 byte order mark and ends its lines with CR LF. Dates, times
    // and amounts are in Persian digits, and the quotes inside the first description are doubled.
    const QByteArray expected =
        QByteArray("\xEF\xBB\xBF") +
        u8("تاریخ,ساعت,شرح,نوع,جهت,مبلغ (تومان),موجودی پس از (تومان)\r\n"
           "۱ فروردین ۱۴۰۳,۹:۰۵,\"'=HYPERLINK(\"\"x\"\"),1\",شارژ,واریز,۱۲۵٬۰۰۰,۱٬۲۵۰٬۰۰۰\r\n"
           "۲ فروردین ۱۴۰۳,۱۴:۳۰,'@خرید,,,۴۰٬۰۰۰,۱٬۲۱۰٬۰۰۰\r\n")
            .toUtf8();
    // Counts bytes, not characters: the Persian letters and digits take two bytes apiece in UTF-8.
    EXPECT_EQ(bytes.size(), 299);
    EXPECT_EQ(bytes, expected);

    // Same day, same name: the first file is kept and the second gets a number in its name.
    const QString second =
        zuvo::testing::waitFor(StatementCsv::save(sink, movements(), labels(), now));
    EXPECT_EQ(QFileInfo(second).fileName(), u8("گزارش کیف پول — ۱ فروردین ۱۴۰۳ (۲).csv"));
}

TEST(StatementCsv, GathersEveryPageOfTheFilters) {
    struct Case {
        int lastPage;
        int requests;
        int rows;
    };
    // A single page is already on screen, so its 2 rows are used without a request. With 3 pages,
    // page 1 is fetched again along with the others, one row per page. 55 pages stop after 40
    // requests, which gives 40 rows.
    for (const Case& c : {Case{1, 0, 2}, Case{3, 3, 3}, Case{55, 40, 40}}) {
        Pages repo;
        repo.lastPage = c.lastPage;
        const auto rows = zuvo::testing::waitFor(StatementCsv::gather(repo, showing(c.lastPage)));
        ASSERT_TRUE(rows.isOk());
        EXPECT_EQ(rows.value().size(), c.rows) << c.lastPage;
        ASSERT_EQ(repo.asked.size(), c.requests) << c.lastPage;
        for (int i = 0; i < repo.asked.size(); ++i) {
            EXPECT_EQ(repo.asked[i].page, i + 1);
            EXPECT_EQ(repo.asked[i].direction, TransactionDirection::credit);
        }
    }

    Pages failing;
    failing.lastPage = 3;
    failing.failOn = 2;
    const auto failed = zuvo::testing::waitFor(StatementCsv::gather(failing, showing(3)));
    EXPECT_TRUE(failed.isErr());
    // Page 1 succeeds and page 2 fails, which ends the run: page 3 is not asked for, and the
    // caller gets the error instead of a partial statement.
    EXPECT_EQ(failing.asked.size(), 2);

    // Rows left from other filters (a failed reload) are not exported: the pages are fetched.
    Pages repo;
    WalletState stale = showing(1);
    // query now asks for debits while pageQuery still says credits. The two shown rows are passed
    // over although there is one page only, and the single row comes from the repository.
    stale.query.direction = TransactionDirection::debit;
    const auto fetched = zuvo::testing::waitFor(StatementCsv::gather(repo, stale));
    ASSERT_TRUE(fetched.isOk());
    ASSERT_EQ(repo.asked.size(), 1);
    EXPECT_EQ(repo.asked[0].direction, TransactionDirection::debit);
    EXPECT_EQ(fetched.value().size(), 1);
}

TEST(StatementCsv, QuotesAndNeutralisesCells) {
    struct Case {
        const char* text;
        const char* cell;
    };
    for (const Case& c :
         {Case{"ساده", "ساده"}, Case{"a,b", "\"a,b\""}, Case{"line\nbreak", "\"line\nbreak\""},
          Case{"-1,2", "\"'-1,2\""}, Case{"+9", "'+9"}, Case{"\tx", "'\tx"}, Case{"a-b", "a-b"}}) {
        // The order matters. neutralise puts the apostrophe first and field quotes the result, so
        // -1,2 becomes '-1,2 and then "'-1,2" with the apostrophe inside the quotes. Only the
        // leading character counts, which leaves a-b alone.
        EXPECT_EQ(StatementCsv::field(StatementCsv::neutralise(u8(c.text))), u8(c.cell)) << c.text;
    }
}

TEST(StatementCsv, AFolderThatCannotBeWrittenThrows) {
    LostFolder sink;
    EXPECT_THROW(zuvo::testing::waitFor(
                     StatementCsv::save(sink, movements(), labels(), local(2024, 3, 20, 18, 0))),
                 zuvo::core::StorageError);
    // The save must not create the missing folder on its way to failing.
    EXPECT_FALSE(QFileInfo::exists("/nonexistent-folder"));
}

// A real full disk (a small tmpfs): the save fails as a full disk and leaves no short file.
TEST(StatementCsv, AFullDiskLeavesNoStatementBehind) {
    zuvo::testing::SmallDisk disk(64 * 1024);
    // Where the small disk cannot be mounted the test is skipped with the reason, as the failure
    // could not be produced there.
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.why().toStdString();
    }
    DesktopDownloadsSink sink(disk.path());
    disk.fill(1024);
    // Caught by hand because the kind of error matters here, not just its type.
    try {
        zuvo::testing::waitFor(
            StatementCsv::save(sink, movements(), labels(), local(2024, 3, 20, 18, 0)));
        FAIL() << "saved on a full disk";
    } catch (const zuvo::core::StorageError& e) {
        EXPECT_EQ(e.error(), zuvo::core::WriteError::diskFull);
    }
    // Hidden files and *.part names are searched as well, so a partly written file under a working
    // name would also be found.
    EXPECT_TRUE(
        QDir(disk.path()).entryList({"*.csv", "*.part"}, QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
