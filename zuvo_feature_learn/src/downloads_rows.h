#pragma once

#include "zuvo_feature_learn/src/offline_providers.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::learn {

// Texts of the downloads screen.
class DownloadsDesktopCopy {
public:
    // The whole gibibytes: "۲۰ گیگابایت".
    static QString capLabel(qint64 bytes);
    // "۳۵۰ مگابایت از ۲۰ گیگابایت"
    static QString usedOfCap(qint64 used, qint64 cap);
    // "۳ درس روی این دستگاه"
    static QString held(qint64 count);
};

// The caps offered: 5, 10, 20, 50 and 100 GiB.
const QList<qint64>& cacheCapChoices();

// One stored lesson of the downloads list.
class DownloadRow {
    Q_GADGET
    QML_VALUE_TYPE(downloadRow)
    ZUVO_ROW_FIELD(qint64, lessonId) = 0;
    ZUVO_ROW_FIELD(QString, courseSlug);
    ZUVO_ROW_FIELD(QString, lessonTitle);
    ZUVO_ROW_FIELD(QString, courseTitle);
    ZUVO_ROW_FIELD(QString, size);
    ZUVO_ROW_FIELD(bool, failed) = false;
    // Only a finished copy opens.
    ZUVO_ROW_FIELD(bool, openable) = false;

public:
    QString rowKey() const { return QString::number(lessonId); }
};

// The stored lessons, in the order kept.
QList<DownloadRow> downloadRows(const DownloadsState& state);

// The meter and the cap above the list.
class DownloadsSummary {
    Q_GADGET
    QML_VALUE_TYPE(downloadsSummary)
    ZUVO_ROW_FIELD(bool, loading) = true;
    ZUVO_ROW_FIELD(bool, hasCopies) = false;
    ZUVO_ROW_FIELD(QString, used);
    ZUVO_ROW_FIELD(bool, overCap) = false;
    // Share of the cap in use, 0–1; full when the cap is 0 or less.
    ZUVO_ROW_FIELD(double, fill) = 0;
    ZUVO_ROW_FIELD(QString, held);
    ZUVO_ROW_FIELD(bool, lowSpace) = false;
    // QList<QString>, not QStringList: qmllint 6.4 takes only the former for a list<string>.
    ZUVO_ROW_FIELD(QList<QString>, capLabels);
    // -1: the cap is none of the choices.
    ZUVO_ROW_FIELD(int, selectedCap) = -1;
    ZUVO_ROW_FIELD(bool, capSettable) = false;

public:
    static DownloadsSummary of(const DownloadsState& state, qint64 cap, bool capSettable);
};

} // namespace zuvo::feature::learn
