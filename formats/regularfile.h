// A media file, opened for reading only when it is a regular file. The name
// is opened without waiting, so a FIFO (which would wait for a writer), a
// device or a folder of that name is turned away at once.
#pragma once

#include <QString>
#include <cstdint>

namespace quillbar {

class RegularFile {
  public:
    explicit RegularFile(const char* path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // False when the name is missing, unreadable or not a regular file.
    bool isOpen() const { return fd_ >= 0; }
    // The size when it was opened.
    std::int64_t size() const { return size_; }

    // Reads up to `length` bytes from `offset` on into `into`. Returns how
    // many it read, fewer when the file ends first, or -1 on a read error.
    std::int64_t readAt(char* into, std::int64_t length, std::int64_t offset) const;

    // Why the file is not open, or why the last read failed: the system's
    // reason ("No such file or directory", "Permission denied") or the kind
    // of thing the name leads to ("a FIFO, not a regular file"). For the log.
    QString errorString() const;

  private:
    int fd_ = -1;
    std::int64_t size_ = 0;
    // What refused the file: the errno of the failed call, or the type bits
    // of a file that is not a regular one.
    mutable int errno_ = 0;
    unsigned fileType_ = 0;
};

}  // namespace quillbar
