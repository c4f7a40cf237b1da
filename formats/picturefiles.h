// The board's pictures as a drawing reads them: loadBoardPicture's tile, but
// a file that cannot have changed since it was last read is not read again.
#pragma once

#include <QImage>

#include <sys/types.h>
#include <ctime>
#include <string>
#include <vector>

namespace quillbar {

class BoardPictureFiles {
  public:
    // The tile FILENAME shows (loadBoardPicture's, errors and log included).
    // A file is read again unless it keeps what it was when last read: the
    // same file (device and inode), size, modification and status-change
    // times, and its last change lay more than a second before that read, so
    // that a change within the file system clock's resolution of it cannot
    // go unseen. Any write or replacement shows at the next call.
    QImage load(const char* fileName);

  private:
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
        bool operator==(const Stamp& other) const;
    };
    struct Kept {
        std::string name;
        Stamp stamp;
        QImage tile;
    };
    std::vector<Kept> kept_;
};

}  // namespace quillbar
