#pragma once

#include "zuvo_data/src/files/attachment_sink.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_domain/src/wallet/wallet.h"
#include "zuvo_feature_wallet/src/wallet_controller.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::wallet {

// The wallet statement as a spreadsheet file: UTF-8 with a byte order mark, CR LF lines.
class StatementCsv {
public:
    // At most this many statement pages go into one file.
    static constexpr int maxPages = 40;

    // Every movement under the state's filters, page after page; the rows on screen when they
    // are the whole statement of those filters. The first failed page fails it all.
    static QCoro::Task<core::Result<QList<domain::WalletMovement>>>
    gather(data::WalletRepository& repository, feature::wallet::WalletState state);
    // Writes the file under a free name in `sink`'s folder, whole or not at all; throws
    // std::runtime_error when the folder or the file cannot be written.
    static QCoro::Task<QString> save(data::AttachmentSink& sink,
                                     const QList<domain::WalletMovement>& movements,
                                     const domain::EnumLabels& labels, QDateTime now);
    static QString compose(const QList<domain::WalletMovement>& movements,
                           const domain::EnumLabels& labels);
    // The seven cells of one movement, not yet quoted.
    static QStringList rowOf(const domain::WalletMovement& movement,
                             const domain::EnumLabels& labels);
    // "گزارش کیف پول — <Jalali date>.csv"
    static QString filenameFor(const QDateTime& at);

    // An apostrophe before a leading = + - @ TAB or CR, so spreadsheets keep the cell text.
    static QString neutralise(const QString& text);
    // Quoted, inner quotes doubled, when it holds a comma, a quote or a line break.
    static QString field(const QString& text);
};

} // namespace zuvo::feature::wallet
