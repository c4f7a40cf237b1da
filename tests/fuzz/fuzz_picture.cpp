// Fuzz target: any bytes as the content of a board picture. The loader must
// return a cell-sized tile or refuse with "Bitmap image is not valid";
// nothing else, no crash, no read of memory it never wrote.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pictureloader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const QImage tile = quillbar::decodeBoardPicture(bytes);
        if (tile.width() != quillbar::kPictureTileSize ||
            tile.height() != quillbar::kPictureTileSize) {
            std::fprintf(stderr, "tile of %d x %d pixels\n", tile.width(), tile.height());
            std::abort();
        }
        // Let every pixel decide a branch: a pixel the decoder never wrote
        // then shows up under Valgrind.
        quint32 sum = 0;
        for (int y = 0; y < tile.height(); ++y) {
            for (int x = 0; x < tile.width(); ++x) {
                sum = sum * 31 + tile.pixel(x, y);
            }
        }
        if (sum == 0x5eed) {
            std::fprintf(stderr, "a rare tile\n");
        }
    } catch (const PictureError& error) {
        if (std::strcmp(error.what(), quillbar::kBitmapNotValid) != 0) {
            std::fprintf(stderr, "unexpected message: %s\n", error.what());
            std::abort();
        }
    }
    return 0;
}
