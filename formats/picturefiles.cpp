#include "picturefiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>

#include "pictureloader.h"

namespace quillbar {

namespace {

// How long after a file's last change its times are trusted to show the
// next one: far more than a file system clock's tick.
constexpr std::chrono::seconds kSettled{1};

std::chrono::nanoseconds sinceEpoch(const timespec& time) {
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

bool BoardPictureFiles::Stamp::operator==(const Stamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
}

QImage BoardPictureFiles::load(const char* fileName) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    struct stat status {};
    const bool regular = ::stat(fileName, &status) == 0 && S_ISREG(status.st_mode);
    const Stamp stamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
    auto kept = std::find_if(kept_.begin(), kept_.end(),
                             [&](const Kept& entry) { return entry.name == fileName; });
    if (regular && kept != kept_.end() && kept->stamp == stamp) {
        return kept->tile;
    }
    if (kept != kept_.end()) {
        kept_.erase(kept);
    }
    // Anything that is not a regular file, and every refusal, is the
    // loader's to answer, as at every drawing.
    QImage tile = loadBoardPicture(fileName);
    const auto lastChange = std::max(sinceEpoch(status.st_mtim), sinceEpoch(status.st_ctim));
    if (regular && now - lastChange > kSettled) {
        kept_.push_back({fileName, stamp, tile});
    }
    return tile;
}

}  // namespace quillbar
