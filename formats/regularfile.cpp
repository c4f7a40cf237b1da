/*
 * Holds one file descriptor from constructor to destructor, open only if the name led to a regular
 * file. Opening and the type check happen in the constructor; a failure leaves either an errno or
 * the file's type bits behind, and errorString turns whichever was kept into text.
 */
#include "regularfile.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace quillbar {

RegularFile::RegularFile(const char* path) {
    // O_NONBLOCK lets the open of a FIFO return without a writer, so the type check below is
    // reached. O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        errno_ = errno;
        return;
    }
    // Asks about the descriptor, not the path, so the answer holds for the very file opened even
    // if the name is replaced meanwhile.
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // Saved before close, which may overwrite errno.
        errno_ = errno;
        ::close(fd);
        return;
    }
    if (!S_ISREG(info.st_mode) || info.st_size < 0) {
        fileType_ = info.st_mode & S_IFMT;
        ::close(fd);
        return;
    }
    fd_ = fd;
    size_ = info.st_size;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// Loops because pread may deliver less than asked. An error after some bytes still returns -1, not
// the partial count.
std::int64_t RegularFile::readAt(char* into, std::int64_t length, std::int64_t offset) const {
    std::int64_t done = 0;
    while (done < length) {
        const ssize_t got =
            ::pread(fd_, into + done, static_cast<std::size_t>(length - done), offset + done);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            errno_ = errno;
            return -1;
        }
        if (got == 0) {
            break;  // the file ends here
        }
        done += got;
    }
    return done;
}

QString RegularFile::errorString() const {
    if (errno_ != 0) {
        return qt_error_string(errno_);
    }
    switch (fileType_) {
        case 0:
            return QCoreApplication::translate("RegularFile", "no error");
        // Reached only when fstat gave a negative size.
        case S_IFREG:
            return QCoreApplication::translate("RegularFile", "a regular file of no known size");
        case S_IFDIR:
            return QCoreApplication::translate("RegularFile", "a folder, not a regular file");
        case S_IFIFO:
            return QCoreApplication::translate("RegularFile", "a FIFO, not a regular file");
        case S_IFCHR:
            return QCoreApplication::translate("RegularFile",
                                               "a character device, not a regular file");
        case S_IFBLK:
            return QCoreApplication::translate("RegularFile", "a block device, not a regular file");
        case S_IFSOCK:
            return QCoreApplication::translate("RegularFile", "a socket, not a regular file");
        default:
            return QCoreApplication::translate("RegularFile", "not a regular file");
    }
}

}  // namespace quillbar
