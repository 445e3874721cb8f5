#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_core/src/message_error.h"

#include <QByteArray>
#include <QString>

namespace zuvo::core {

// Why a file could not be written.
enum class WriteError {
    none,
    diskFull,       // no space left (or the quota or file-size limit reached)
    folderUnusable, // the folder cannot be made or written: a file in its place, no right
    failed,         // any other error of the file system
};

// What the learner is told about a failed write, in Persian.
QString writeErrorMessage(WriteError error);
// The error of an errno value.
WriteError writeErrorOf(int errnoValue);

// The failure of a write that did not reach the disk: its message is the learner's text and
// its trace "disk_full" or "storage_unusable".
FailurePtr storageFailure(WriteError error);
bool isStorageFailure(const FailurePtr& failure);

// A write that did not reach the disk; `message()` is the learner's text.
class StorageError : public LearnerError {
public:
    StorageError(WriteError error, const QString& detail)
        : LearnerError(writeErrorMessage(error), detail), error_(error) {}
    WriteError error() const { return error_; }

private:
    WriteError error_;
};

// The longest start of `name` whose file-system form (UTF-8) takes at most `maxBytes`, cut
// between characters: never inside a letter, a surrogate pair or a letter and its marks.
QString cutToBytes(const QString& name, qsizetype maxBytes);
// The bytes `name` takes in a folder.
qsizetype fileNameBytes(const QString& name);
// The longest file name a folder takes, in bytes.
inline constexpr qsizetype maxFileNameBytes = 255;

// Modes of what the program writes: only the user reads them.
inline constexpr int privateFileMode = 0600;
inline constexpr int privateFolderMode = 0700;

// Makes the folder and its missing parents, each new one private. A file where a folder
// should be gives folderUnusable.
WriteError makePrivateFolder(const QString& path);
// Makes a folder the user keeps (as Downloads) and its missing parents, with the usual
// permissions; throws StorageError, saying why, when it cannot.
void makeUserFolder(const QString& path);

// The one way the program writes a file. The bytes go to a hidden temporary file beside the
// target (".<name>.<id>.part", locked while it is written); every write is checked, and
// `commit` flushes, syncs, compares the size on disk with what was written and only then
// renames it over the target and syncs the folder. Any failure removes the temporary file and
// leaves the target as it was. The folder is made (private) unless `makeFolder` is false. Not
// copyable; an object that is neither committed nor discarded discards itself.
class CheckedFile {
public:
    explicit CheckedFile(QString target, int mode = privateFileMode, bool makeFolder = true);
    ~CheckedFile();
    CheckedFile(const CheckedFile&) = delete;
    CheckedFile& operator=(const CheckedFile&) = delete;

    // Makes the folder and the temporary file.
    bool open();
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    bool commit();
    void discard();

    qint64 written() const { return written_; }
    WriteError error() const { return error_; }
    // The error with the path and the system's text, for logs.
    QString errorString() const { return detail_; }
    const QString& target() const { return target_; }
    // Throws StorageError unless the last step succeeded.
    void throwIfFailed() const;

private:
    bool failWith(int errnoValue, const char* step);

    QString target_;
    QString temp_;
    int mode_;
    bool makeFolder_;
    int fd_ = -1;
    qint64 written_ = 0;
    bool committed_ = false;
    WriteError error_ = WriteError::none;
    QString detail_;
};

// Removes the temporary files that CheckedFile writers left in `folder` (a process killed while
// writing) and that no writer holds any more; answers how many went.
int removeStaleParts(const QString& folder);

// Writes the whole file at once through CheckedFile; throws StorageError on failure.
void writeFileChecked(const QString& path, const QByteArray& bytes, int mode = privateFileMode,
                      bool makeFolder = true);
// The same, answering the error instead of throwing.
WriteError tryWriteFile(const QString& path, const QByteArray& bytes, int mode = privateFileMode);

} // namespace zuvo::core
