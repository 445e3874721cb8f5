/*
 * Builds the attachment cards from the files, the id being saved and the last failure; it keeps no
 * state, so the caller rebuilds the whole list after each change.
 */
#include "zuvo_feature_learn/src/study_rows.h"

#include "zuvo_feature_learn/src/study_controller.h"

namespace zuvo::feature::learn {

namespace {

bool isLatin(const QString& text) {
    for (QChar c : text) {
        // Tests for ASCII, so digits and punctuation pass too, as does an empty text.
        if (c.unicode() > 127) {
            return false;
        }
    }
    return true;
}

} // namespace

QList<StudyAttachmentItem> studyAttachmentRows(const QList<domain::LessonAttachment>& files,
                                               const std::optional<QString>& downloading,
                                               const std::optional<AttachmentFailure>& failure) {
    QList<StudyAttachmentItem> out;
    for (const auto& a : files) {
        const QString kind = a.kind();
        // A running download hides the last failure, even when it is for another file.
        const bool failed = !downloading && failure && failure->first == a.id;
        // An empty `downloading` equals no id, so no card is marked then.
        out.append({.attachmentId = a.id,
                    .title = a.title,
                    .kind = kind,
                    .latinKind = isLatin(kind),
                    .pdf = kind == QStringLiteral("PDF"),
                    .size = StudyCopy::size(a.sizeBytes),
                    .downloading = downloading == a.id,
                    .failure = failed ? failure->second : QString()});
    }
    return out;
}

} // namespace zuvo::feature::learn
