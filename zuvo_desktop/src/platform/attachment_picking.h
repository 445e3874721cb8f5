#pragma once

#include "zuvo_domain/src/support/support.h"

#include <QList>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class QFileDialog;

namespace zuvo::desktop {

// The system's file-open dialog for several files of any type.
class AttachmentDialog {
public:
    virtual ~AttachmentDialog() = default;
    // The chosen paths in the dialog's order; none when cancelled.
    virtual QCoro::Task<std::optional<QStringList>> chooseFiles() = 0;
};

// A non-blocking QFileDialog (needs a QApplication).
std::shared_ptr<AttachmentDialog> systemAttachmentDialog();
// The dialog it shows: several existing files, from the folder of the last pick (the home
// folder at first), with Persian labels and column names.
QFileDialog* makeAttachmentFileDialog();
// Where the next dialog opens: the folder of the last accepted pick of this run while it
// exists, else the home folder.
QString attachmentFolder();
void rememberAttachmentFolder(const QString& folder);

// At most this many files per pick; further ones are left out.
inline constexpr int maxPickedAttachments = 5;

// The first five chosen files by name (no folders). Files of at most the ticket limit are read
// whole, off the interface thread; larger ones come with their size only. A cancel, a failing
// dialog or a file that cannot be read gives the empty list.
QCoro::Task<QList<domain::TicketDraftFile>>
pickAttachments(std::shared_ptr<AttachmentDialog> dialog);
QCoro::Task<QList<domain::TicketDraftFile>> pickAttachments();

} // namespace zuvo::desktop
