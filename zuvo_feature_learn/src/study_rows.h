#pragma once

#include "zuvo_domain/src/catalog/catalog.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace zuvo::feature::learn {

// One note as its row shows it.
class StudyNoteItem {
    Q_GADGET
    ZUVO_ROW_FIELD(qint64, noteId) = 0;
    ZUVO_ROW_FIELD(QString, body);
    ZUVO_ROW_FIELD(bool, hasPosition) = false;
    ZUVO_ROW_FIELD(qint64, seconds) = 0;
    // "کل درس" without a position.
    ZUVO_ROW_FIELD(QString, moment);

    QString rowKey() const { return QString::number(noteId); }
};

// One question or one of its answers, in the order they are shown.
class StudyQuestionItem {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, author);
    ZUVO_ROW_FIELD(QString, body);
    ZUVO_ROW_FIELD(QDateTime, createdAt);
    ZUVO_ROW_FIELD(QString, badge);
    ZUVO_ROW_FIELD(QString, badgeStyle);
    ZUVO_ROW_FIELD(bool, reply) = false;
    // A new question follows: a gap after this entry.
    ZUVO_ROW_FIELD(bool, gapAfter) = false;
    // The question's place in its thread, with its author, time and text.
    QString key{};

    QString rowKey() const { return key; }
};

// One of the lesson's files on its card.
class StudyAttachmentItem {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, attachmentId);
    ZUVO_ROW_FIELD(QString, title);
    // "PDF", "ZIP", "فایل"
    ZUVO_ROW_FIELD(QString, kind);
    // The kind is written in Latin letters.
    ZUVO_ROW_FIELD(bool, latinKind) = false;
    ZUVO_ROW_FIELD(bool, pdf) = false;
    ZUVO_ROW_FIELD(QString, size);
    ZUVO_ROW_FIELD(bool, downloading) = false;
    // Why its last download failed; empty when it did not.
    ZUVO_ROW_FIELD(QString, failure);

    QString rowKey() const { return attachmentId; }
};

// A failed download: the attachment's id and the message.
using AttachmentFailure = std::pair<QString, QString>;

// The lesson's files as their cards show them: the one being saved, and the last failure
// while nothing is saved.
QList<StudyAttachmentItem> studyAttachmentRows(const QList<domain::LessonAttachment>& files,
                                               const std::optional<QString>& downloading,
                                               const std::optional<AttachmentFailure>& failure);

} // namespace zuvo::feature::learn
