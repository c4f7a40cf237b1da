// Reading the two board pictures, "Rabbit.bmp" and "Poison.bmp", from the
// working directory.
//
// The files are outside input, so the loader trusts nothing in them: it opens
// only a regular file and never waits on one, reads no more than the headers
// say the picture needs (and never more than a few megabytes), and checks
// every header field before Qt's decoder sees a byte. Whatever fails gets one
// of two messages: "Cannot open file NAME" when the name does not lead to a
// readable regular file, "Bitmap image is not valid" for any content that is
// not one complete, plain bitmap of a sane size.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <stdexcept>

namespace quillbar {

// A board picture that could not be read; what() is the message to report.
class PictureError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A cell is this many pixels wide and high.
inline constexpr int kPictureTileSize = 22;

// The message for content that is not a usable bitmap.
inline constexpr const char* kBitmapNotValid =
    QT_TRANSLATE_NOOP("PictureError", "Bitmap image is not valid");

// A run-length stream must end within this many bytes from the start of the
// file; an uncompressed picture is read only in its headers and the rows of
// its tile. So a load reads at most this and a few kilobytes.
inline constexpr qint64 kPictureReadLimit = qint64{4} * 1024 * 1024;

// Widest and highest picture accepted.
inline constexpr int kPictureMaxSide = 4096;

// Reads FILENAME (a bare name, looked up in the working directory) and
// returns the cell-sized tile it shows: the picture's top-left 22 x 22
// pixels, white where the picture is smaller. Throws PictureError; why the
// file was refused goes to the log (quillbar.formats), once while the file
// stays refused for that cause: again when the cause changes or after the
// file has loaded in between.
QImage loadBoardPicture(const char* fileName);

// The same for the bytes of a whole file already in memory, read the same
// way, piece by piece at offsets (the fuzz target's way in). Throws
// PictureError with kBitmapNotValid.
QImage decodeBoardPicture(QByteArrayView file);

}  // namespace quillbar
