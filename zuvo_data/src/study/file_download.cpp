#include "zuvo_data/src/study/file_download.h"

#include "zuvo_api/src/client/auth_interceptor.h"
#include "zuvo_core/src/checked_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <filesystem>
#include <system_error>

namespace zuvo::data {

QCoro::Task<> downloadToFile(std::shared_ptr<api::HttpClient> client, QString path,
                             QString savePath) {
    const QFileInfo target(savePath);
    if (savePath.isEmpty() || target.fileName().isEmpty()) {
        throw FileDownloadError(QStringLiteral("no file name to save to"));
    }
    const QString folder = target.absolutePath();
    core::makeUserFolder(folder);
    // A fresh hidden name beside the target, made by the client as any new file (so with the
    // usual permissions; the name kept short) and removed when this frame ends, unless it has
    // become the target.
    const QString partPath = QDir(folder).filePath(
        QStringLiteral(".%1.%2.part")
            .arg(target.fileName().left(64), QUuid::createUuid().toString(QUuid::WithoutBraces)));
    struct PartFile {
        QString path;
        ~PartFile() {
            if (!path.isEmpty()) {
                QFile::remove(path);
            }
        }
    } part{partPath};

    auto options = api::AuthInterceptor::secured();
    options->method = "GET";
    options->path = path;
    co_await client->download(std::move(options), partPath);

    std::error_code error;
    std::filesystem::rename(partPath.toStdU16String(), target.absoluteFilePath().toStdU16String(),
                            error);
    if (error) {
        core::WriteError why = core::writeErrorOf(error.value());
        throw core::StorageError(why == core::WriteError::none ? core::WriteError::failed : why,
                                 QStringLiteral("cannot save %1: %2")
                                     .arg(savePath, QString::fromStdString(error.message())));
    }
    part.path.clear();
}

} // namespace zuvo::data
