/*
 * Turns the user's choice of files into ticket drafts. The pick awaits an AttachmentDialog,
 * shortens the list it answers, and hands the paths to a background worker that reads them; an
 * exception on the way ends as an empty list. The folder of the last accepted choice lives in a
 * static that the dialog builder reads and an accepted dialog writes, with no lock, so both belong
 * on one thread.
 */
#include "zuvo_desktop/src/platform/attachment_picking.h"

#include "zuvo_data/src/db/background_worker.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIdentityProxyModel>
#include <QPointer>
#include <QStandardPaths>
#include <QToolButton>
#include <iterator>
#include <qcoro/qcorosignal.h>
#include <stdexcept>

namespace zuvo::desktop {

namespace {

// The folder files were last attached from in this run.
QString& lastFolder() {
    static QString folder;
    return folder;
}

// The file list's columns in Persian: the files model names them in English.
class PersianColumns final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Replaces only the column titles shown to the user: section 1 gives the second name, while
    // section 4, row headers and other roles fall through to the files model.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        static const char* const names[] = {"نام", "اندازه", "نوع", "تاریخ تغییر"};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < int(std::size(names))) {
            return QString::fromUtf8(names[section]);
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
};

// Shows a fresh QFileDialog for each call, so one object can serve several picks.
class SystemAttachmentDialog final : public AttachmentDialog {
public:
    QCoro::Task<std::optional<QStringList>> chooseFiles() override {
        // Not deleted on close: the awaiting code resumes from a queued call, after a
        // deferred delete would already have taken the choice with it.
        QPointer<QFileDialog> dialog = makeAttachmentFileDialog();
        // open() returns at once and the user's answer comes through the event loop, so waiting
        // for finished after this line cannot miss it.
        dialog->open();
        auto finishedTask = qCoro(dialog.data(), &QDialog::finished);
        const int result = co_await std::move(finishedTask);
        // The QPointer turns null if the dialog was destroyed during the wait; that counts as a
        // cancel.
        if (!dialog) {
            co_return std::nullopt;
        }
        // The choice is copied out before the dialog is given up for deletion.
        const QStringList chosen = dialog->selectedFiles();
        dialog->deleteLater();
        if (result != QDialog::Accepted) {
            co_return std::nullopt;
        }
        // A cancelled dialog has returned by now, so only an accepted choice moves the remembered
        // folder. The first file's folder stands for the whole choice.
        if (!chosen.isEmpty()) {
            rememberAttachmentFolder(QFileInfo(chosen.first()).absolutePath());
        }
        co_return chosen;
    }
};

// Reads the files one after the other; throws when one cannot be read.
QList<domain::TicketDraftFile> readDrafts(const QStringList& paths) {
    QList<domain::TicketDraftFile> drafts;
    for (const auto& path : paths) {
        const QFileInfo info(path);
        domain::TicketDraftFile draft{info.fileName(), {}, info.size()};
        // One bad path gives up the whole batch: the exception drops the drafts already read too.
        if (!info.isFile() || !info.isReadable()) {
            throw std::runtime_error("unreadable file");
        }
        // A file over the limit is not opened; its draft carries the size and empty bytes.
        if (draft.sizeBytes <= domain::maxTicketAttachmentBytes) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                throw std::runtime_error("unreadable file");
            }
            // The size is checked again on what was read: the file may have grown.
            draft.bytes = file.read(domain::maxTicketAttachmentBytes + 1);
            // A failed read also gives short or empty bytes, so only the error flag tells it from
            // the end of the file.
            if (file.error() != QFileDevice::NoError) {
                throw std::runtime_error("unreadable file");
            }
            draft.sizeBytes = draft.bytes.size();
            // One byte more than the limit was asked for, so a file that grew shows itself: with a
            // limit of 10, up to 11 bytes are read, and 11 means too large. The size then stays at
            // 11, whatever the file's full length, and the bytes are dropped.
            if (draft.sizeBytes > domain::maxTicketAttachmentBytes) {
                draft.bytes.clear();
            }
        }
        drafts.append(std::move(draft));
    }
    return drafts;
}

} // namespace

// The dialog has no parent, so the caller must delete it.
QFileDialog* makeAttachmentFileDialog() {
    auto* dialog = new QFileDialog();
    dialog->setWindowTitle(QStringLiteral("پیوست فایل"));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setDirectory(attachmentFolder());
    // The dialog is the proxy's parent and takes it along when deleted.
    dialog->setProxyModel(new PersianColumns(dialog));
    // The buttons over the file list, named for a Persian reader.
    static const std::pair<const char*, const char*> buttons[] = {
        {"backButton", "قبلی"},
        {"forwardButton", "بعدی"},
        {"toParentButton", "پوشهٔ بالاتر"},
        {"newFolderButton", "پوشهٔ تازه"},
        {"listModeButton", "نمای فهرست"},
        {"detailModeButton", "نمای جزئیات"}};
    for (const auto& [name, label] : buttons) {
        // The buttons are found by the object names Qt gives them inside its own dialog; one that
        // is not there is skipped.
        if (auto* button = dialog->findChild<QToolButton*>(QLatin1String(name))) {
            button->setToolTip(QString::fromUtf8(label));
            button->setAccessibleName(QString::fromUtf8(label));
        }
    }
    dialog->setNameFilter(QStringLiteral("همهٔ فایل‌ها (*)"));
    dialog->setLayoutDirection(Qt::RightToLeft);
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("پوشه:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("نام فایل:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("نوع فایل:"));
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("پیوست"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("انصراف"));
    return dialog;
}

// The empty test comes first because QDir takes an empty path for the working directory, which
// exists. The folder is looked up anew on each call, as it may have been removed since the last
// pick.
QString attachmentFolder() {
    const QString folder = lastFolder();
    return !folder.isEmpty() && QDir(folder).exists()
               ? folder
               : QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

void rememberAttachmentFolder(const QString& folder) {
    lastFolder() = folder;
}

std::shared_ptr<AttachmentDialog> systemAttachmentDialog() {
    return std::make_shared<SystemAttachmentDialog>();
}

// The dialog is taken by value: the coroutine's own share keeps it alive while the user chooses.
QCoro::Task<QList<domain::TicketDraftFile>>
pickAttachments(std::shared_ptr<AttachmentDialog> dialog) {
    try {
        auto chooseFilesTask = dialog->chooseFiles();
        const auto chosen = co_await std::move(chooseFilesTask);
        if (!chosen || chosen->isEmpty()) {
            co_return {};
        }
        // Cut before reading, so of seven chosen files the last two are never opened.
        const QStringList paths = chosen->mid(0, maxPickedAttachments);
        // The worker is held here until its result has arrived; the lambda has its own copy of the
        // paths for the other thread.
        auto reader = std::make_shared<data::BackgroundWorker>(QStringLiteral("zuvo-attachments"));
        auto pendingTask =
            reader->run<QList<domain::TicketDraftFile>>([paths] { return readDrafts(paths); });
        // Awaited inside the try, so that an exception from readDrafts is rethrown here and caught
        // below.
        co_return co_await std::move(pendingTask);
    } catch (...) {
        co_return {};
    }
}

QCoro::Task<QList<domain::TicketDraftFile>> pickAttachments() {
    auto pickAttachmentsTask = pickAttachments(systemAttachmentDialog());
    co_return co_await std::move(pickAttachmentsTask);
}

} // namespace zuvo::desktop
