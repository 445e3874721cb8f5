/*
 * Exports a wallet statement as a CSV file. gather collects the movements for the current filters,
 * reusing the rows on screen when they are complete and otherwise reading page by page. compose
 * lays the movements out under a header row, and save encodes that text as UTF-8 and writes it to
 * the path the sink gives.
 */
#include "zuvo_feature_wallet/src/statement_csv.h"

#include "zuvo_core/src/checked_file.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"

#include <algorithm>
#include <stdexcept>

namespace zuvo::feature::wallet {

using core::Fa;
using core::FaDate;

// The state is taken by value, so changes on screen while a page is awaited do not alter the
// filters. The repository is a reference and must outlive the task.
QCoro::Task<core::Result<QList<domain::WalletMovement>>>
StatementCsv::gather(data::WalletRepository& repository, feature::wallet::WalletState state) {
    const bool onScreen = state.pageQuery && state.pageQuery->sameFilters(state.query);
    if (onScreen && state.page.lastPage <= 1) {
        co_return core::Ok{state.page.items};
    }
    // Rows of other filters tell nothing: the first page answers how many there are.
    int last = onScreen ? std::clamp(state.page.lastPage, 1, maxPages) : 1;
    QList<domain::WalletMovement> out;
    for (int page = 1; page <= last; ++page) {
        auto pageTask = repository.statement(state.query.atPage(page));
        const auto answer = co_await std::move(pageTask);
        if (!answer.isOk()) {
            // A failure on any page discards the rows gathered so far, so the caller gets no
            // partial statement.
            co_return core::Err{answer.failure()};
        }
        if (page == 1 && !onScreen) {
            // The bound is raised while the loop runs: last starts at 1, and a first answer with
            // lastPage 4 makes pages 2 to 4 follow. Pages past maxPages are left out.
            last = std::clamp(answer.value().lastPage, 1, maxPages);
        }
        out += answer.value().items;
    }
    co_return core::Ok{out};
}

QString StatementCsv::neutralise(const QString& text) {
    // A spreadsheet can read a cell that starts with such a character as a formula. The apostrophe
    // marks it as text: =1+1 becomes '=1+1.
    if (!text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front())) {
        return QLatin1Char('\'') + text;
    }
    return text;
}

QString StatementCsv::field(const QString& text) {
    static const QString special = QStringLiteral(",\"\r\n");
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return special.contains(c); })) {
        return text;
    }
    QString quoted = text;
    // Inner quotes are doubled before the outer ones are added: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QStringList StatementCsv::rowOf(const domain::WalletMovement& m, const domain::EnumLabels& labels) {
    const auto kind = labels.label(QStringLiteral("wallet_transaction_kind"), m.kind.wire());
    const auto direction =
        labels.label(QStringLiteral("transaction_direction"), m.direction.wire());
    return {FaDate::full(m.at),
            FaDate::time(m.at),
            neutralise(m.description),
            neutralise(kind.value_or(QString())),
            neutralise(direction.value_or(QString())),
            Fa::number(m.amount),
            Fa::number(m.balanceAfter)};
}

QString StatementCsv::compose(const QList<domain::WalletMovement>& movements,
                              const domain::EnumLabels& labels) {
    QList<QStringList> rows{{QStringLiteral("تاریخ"), QStringLiteral("ساعت"), QStringLiteral("شرح"),
                             QStringLiteral("نوع"), QStringLiteral("جهت"),
                             QStringLiteral("مبلغ (تومان)"),
                             QStringLiteral("موجودی پس از (تومان)")}};
    for (const auto& m : movements) {
        rows.append(rowOf(m, labels));
    }
    QStringList lines;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (const QString& cell : row) {
            cells.append(field(cell));
        }
        lines.append(cells.join(QLatin1Char(',')));
    }
    // The byte order mark lets spreadsheet programs recognise UTF-8, without which the Persian
    // text could be misread. The last row ends in CRLF too.
    return QChar(0xFEFF) + lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString StatementCsv::filenameFor(const QDateTime& at) {
    return QStringLiteral("گزارش کیف پول — ") + FaDate::full(at) + QStringLiteral(".csv");
}

QCoro::Task<QString> StatementCsv::save(data::AttachmentSink& sink,
                                        const QList<domain::WalletMovement>& movements,
                                        const domain::EnumLabels& labels, QDateTime now) {
    // Composed before the first suspension, so movements and labels are not read after the
    // co_await.
    const QByteArray bytes = compose(movements, labels).toUtf8();
    auto pathTask = sink.pathFor(filenameFor(now));
    const QString path = co_await std::move(pathTask);
    // A full disk or a lost folder leaves no truncated file behind.
    core::writeFileChecked(path, bytes, 0644, false);
    co_return path;
}

} // namespace zuvo::feature::wallet
