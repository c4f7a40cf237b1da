#include "pictureloader.h"

#include "regularfile.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

namespace quillbar {

namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr quint32 kCoreHeader = 12;  // the oldest form: 16-bit sizes, 3-byte colours
constexpr quint32 kInfoHeader = 40;
constexpr quint32 kV4Header = 108;  // colour masks inside the header
constexpr quint32 kV5Header = 124;
constexpr qint64 kMaskBytes = 12;  // three colour masks after a 40-byte header

constexpr quint32 kRgb = 0;
constexpr quint32 kRle8 = 1;
constexpr quint32 kRle4 = 2;
constexpr quint32 kBitfields = 3;

// The headers, masks and colour table of any bitmap we accept fit in this.
constexpr qint64 kHeadBytes = kFileHeaderSize + kV5Header + kMaskBytes + 256 * 4;

// A run-length picture is decoded whole: it has no more pixels than this,
// whatever its shape, so that the largest costs about a millisecond.
constexpr qint64 kMaxRunLengthPixels = 1024 * 1024;

// Qt's own limit on one image while a board picture decodes, in megabytes.
// The checks below keep every accepted picture far under it.
constexpr int kDecodeLimitMb = 32;

[[noreturn]] void notValid() {
    throw PictureError(kBitmapNotValid);
}

quint16 u16(QByteArrayView bytes, qint64 at) {
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

quint32 u32(QByteArrayView bytes, qint64 at) {
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

qint32 i32(QByteArrayView bytes, qint64 at) {
    return qFromLittleEndian<qint32>(bytes.data() + at);
}

// Where a bitmap's parts lie, as its headers declare them.
struct Layout {
    quint32 infoSize = 0;
    int width = 0;
    int height = 0;  // rows, always positive
    bool topDown = false;
    int bitCount = 0;
    quint32 compression = kRgb;
    qint64 tableEnd = 0;    // the end of the headers, masks and colour table
    qint64 dataOffset = 0;  // the first byte of the pixels
    qint64 rowBytes = 0;    // a stored row, padded to 4 bytes (uncompressed)
    // The end of the pixels of an uncompressed picture; for run-length
    // encoding, the end of the bytes the stream may use.
    qint64 dataEnd = 0;

    bool runLength() const { return compression == kRle8 || compression == kRle4; }
};

// Checks the headers at the start of a file of FILESIZE bytes; HEAD holds at
// least its first kHeadBytes (or the whole file if it is shorter). Returns
// nothing unless the headers describe one plain picture that Qt's decoder
// reads, of a sane size, whose pixels lie within the file and within the
// read limit.
std::optional<Layout> readLayout(QByteArrayView head, qint64 fileSize) {
    if (head.size() < kFileHeaderSize + 4 || head[0] != 'B' || head[1] != 'M') {
        return std::nullopt;
    }
    const quint32 infoSize = u32(head, kFileHeaderSize);
    if (infoSize != kCoreHeader && infoSize != kInfoHeader && infoSize != kV4Header &&
        infoSize != kV5Header) {
        return std::nullopt;  // Qt misreads the rarer sizes (52, 56) as the oldest form
    }
    if (head.size() < kFileHeaderSize + infoSize) {
        return std::nullopt;
    }

    qint64 width = 0;
    qint64 height = 0;
    quint16 planes = 0;
    quint16 bitCount = 0;
    quint32 compression = kRgb;
    quint32 coloursUsed = 0;
    if (infoSize == kCoreHeader) {
        width = static_cast<qint16>(u16(head, 18));
        height = static_cast<qint16>(u16(head, 20));
        planes = u16(head, 22);
        bitCount = u16(head, 24);
    } else {
        width = i32(head, 18);
        height = i32(head, 22);
        planes = u16(head, 26);
        bitCount = u16(head, 28);
        compression = u32(head, 30);
        coloursUsed = u32(head, 46);
    }

    if (planes != 1) {
        return std::nullopt;
    }
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
        bitCount != 32) {
        return std::nullopt;
    }
    const bool knownCompression = compression == kRgb || (compression == kRle8 && bitCount == 8) ||
                                  (compression == kRle4 && bitCount == 4) ||
                                  (compression == kBitfields && (bitCount == 16 || bitCount == 32));
    if (!knownCompression) {
        return std::nullopt;
    }

    const bool topDown = height < 0;
    const qint64 rows = topDown ? -height : height;
    if (width < 1 || width > kPictureMaxSide || rows < 1 || rows > kPictureMaxSide) {
        return std::nullopt;
    }
    Layout layout;
    layout.infoSize = infoSize;
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(rows);
    layout.topDown = topDown;
    layout.bitCount = bitCount;
    layout.compression = compression;
    if (layout.runLength() && (topDown || width * rows > kMaxRunLengthPixels)) {
        return std::nullopt;  // a run-length picture is always stored bottom-up
    }

    // What lies between the headers and the pixels: masks, colour table.
    qint64 tableEnd = kFileHeaderSize + infoSize;
    if (compression == kBitfields && infoSize == kInfoHeader) {
        tableEnd += kMaskBytes;
    }
    if (bitCount <= 8) {
        const quint32 maxColours = 1u << bitCount;
        if (coloursUsed > maxColours) {
            return std::nullopt;
        }
        const qint64 colours = coloursUsed != 0 ? coloursUsed : maxColours;
        tableEnd += colours * (infoSize == kCoreHeader ? 3 : 4);
    }
    layout.tableEnd = tableEnd;
    layout.dataOffset = u32(head, 10);
    if (layout.dataOffset < tableEnd || layout.dataOffset >= fileSize) {
        return std::nullopt;
    }

    if (layout.runLength()) {
        // The stream's own end marker says where it stops; it must lie within
        // what we are willing to read.
        layout.dataEnd = std::min(fileSize, kPictureReadLimit);
        if (layout.dataOffset >= layout.dataEnd) {
            return std::nullopt;
        }
    } else {
        layout.rowBytes = (width * bitCount + 31) / 32 * 4;
        layout.dataEnd = layout.dataOffset + layout.rowBytes * rows;
        if (layout.dataEnd > fileSize) {
            return std::nullopt;  // cut short
        }
    }
    return layout;
}

// The stored rows of an uncompressed picture that hold its top-left tile:
// the last ones of a picture stored bottom-up, the first ones of one stored
// top-down.
struct ShownRows {
    int width = 0;
    int height = 0;
    qint64 offset = 0;  // in the file
    qint64 length = 0;
};

ShownRows shownRows(const Layout& layout) {
    ShownRows shown;
    shown.width = std::min(layout.width, kPictureTileSize);
    shown.height = std::min(layout.height, kPictureTileSize);
    const qint64 firstRow = layout.topDown ? 0 : layout.height - shown.height;
    shown.offset = layout.dataOffset + firstRow * layout.rowBytes;
    shown.length = shown.height * layout.rowBytes;
    return shown;
}

// A bitmap of the shown part of an uncompressed picture alone: the same
// headers, masks and colours, then of each shown row only the bytes that
// hold the shown pixels. Decoding it costs the same whatever the size of the
// picture. HEAD is the start of the file, ROWS the shown rows.
QByteArray shownPart(QByteArrayView head, const Layout& layout, QByteArrayView rows) {
    const ShownRows shown = shownRows(layout);
    const qint64 rowBytes = (shown.width * layout.bitCount + 31) / 32 * 4;
    QByteArray part = head.first(layout.tableEnd).toByteArray();
    char* const header = part.data();
    const int signedHeight = layout.topDown ? -shown.height : shown.height;
    if (layout.infoSize == kCoreHeader) {
        qToLittleEndian(static_cast<qint16>(shown.width), header + 18);
        qToLittleEndian(static_cast<qint16>(signedHeight), header + 20);
    } else {
        qToLittleEndian(static_cast<qint32>(shown.width), header + 18);
        qToLittleEndian(static_cast<qint32>(signedHeight), header + 22);
        qToLittleEndian(static_cast<quint32>(rowBytes * shown.height), header + 34);
    }
    qToLittleEndian(static_cast<quint32>(layout.tableEnd), header + 10);
    for (int row = 0; row < shown.height; ++row) {
        part.append(rows.sliced(row * layout.rowBytes, rowBytes));
    }
    qToLittleEndian(static_cast<quint32>(part.size()), part.data() + 2);
    return part;
}

// Follows a run-length stream from the first pixel byte. True if it ends with
// the end-of-picture marker inside FILE, every run stays inside its row and
// every jump inside the picture: then the decoder reads exactly these bytes.
bool runLengthStreamIsComplete(QByteArrayView file, const Layout& layout) {
    const auto* bytes = reinterpret_cast<const uchar*>(file.data());
    const qint64 end = std::min<qint64>(layout.dataEnd, file.size());
    const qint64 width = layout.width;
    const qint64 height = layout.height;
    qint64 at = layout.dataOffset;
    qint64 x = 0;
    qint64 y = 0;
    while (at + 2 <= end) {
        const qint64 count = bytes[at];
        const qint64 code = bytes[at + 1];
        at += 2;
        if (count > 0) {  // COUNT pixels from one byte
            if (y >= height || x + count > width) {
                return false;
            }
            x += count;
            continue;
        }
        switch (code) {
            case 0:  // end of the row
                if (y >= height) {
                    return false;
                }
                x = 0;
                ++y;
                break;
            case 1:  // end of the picture
                return true;
            case 2: {  // jump right and up
                if (at + 2 > end) {
                    return false;
                }
                const qint64 right = bytes[at];
                const qint64 up = bytes[at + 1];
                at += 2;
                if (y >= height || x + right > width || y + up >= height) {
                    return false;
                }
                x += right;
                y += up;
                break;
            }
            default: {  // CODE pixels given one by one, padded to an even byte count
                if (y >= height || x + code > width) {
                    return false;
                }
                qint64 length = layout.compression == kRle4 ? (code + 1) / 2 : code;
                length += length & 1;
                if (at + length > end) {
                    return false;
                }
                at += length;
                x += code;
                break;
            }
        }
    }
    return false;  // no end marker
}

// Lowers Qt's allocation limit for image decoding while it lives.
class DecodeLimit {
  public:
    explicit DecodeLimit(int megabytes) : saved_(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~DecodeLimit() { QImageReader::setAllocationLimit(saved_); }
    DecodeLimit(const DecodeLimit&) = delete;
    DecodeLimit& operator=(const DecodeLimit&) = delete;

  private:
    int saved_;
};

// Decodes a bitmap whose layout has been checked and cuts out its tile.
QImage decodeChecked(QByteArrayView file, const Layout& layout) {
    QByteArray bytes = QByteArray::fromRawData(file.data(), layout.dataEnd);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);

    QImage picture;
    if (layout.runLength()) {
        // Pixels that the stream skips (a row ended early, a jump) show
        // colour 0. The decoder fills in an image of the right size and
        // format that it is given instead of a fresh, uninitialised one.
        picture = QImage(layout.width, layout.height, QImage::Format_Indexed8);
        if (picture.isNull()) {
            notValid();
        }
        picture.fill(0u);
    }
    {
        const DecodeLimit limit(kDecodeLimitMb);
        if (!reader.read(&picture)) {
            notValid();
        }
    }
    if (picture.width() != layout.width || picture.height() != layout.height) {
        notValid();
    }
    // A pixel may name a colour past the end of a short colour table: painting
    // would read beyond the table. Such colours are black.
    const int tableSize = picture.format() == QImage::Format_Mono       ? 2
                          : picture.format() == QImage::Format_Indexed8 ? 256
                                                                        : 0;
    if (picture.colorCount() < tableSize) {
        QList<QRgb> table = picture.colorTable();
        while (table.size() < tableSize) {
            table.append(qRgb(0, 0, 0));
        }
        picture.setColorTable(table);
    }

    // Only the top-left cell-sized part shows; a smaller picture leaves white.
    QImage tile(kPictureTileSize, kPictureTileSize, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    painter.drawImage(QPoint(0, 0), picture,
                      picture.rect() & QRect(0, 0, kPictureTileSize, kPictureTileSize));
    return tile;
}

QImage decodeRunLength(QByteArrayView file, const Layout& layout) {
    if (!runLengthStreamIsComplete(file, layout)) {
        notValid();
    }
    return decodeChecked(file, layout);
}

// PART is the shown part of an uncompressed picture (shownPart).
QImage decodeUncompressed(const QByteArray& part) {
    const std::optional<Layout> layout = readLayout(part, part.size());
    if (!layout) {
        notValid();
    }
    return decodeChecked(part, *layout);
}

// Closes a file descriptor when it goes out of scope.
// Fills BYTES from index FROM on with the file's bytes from FILEOFFSET + FROM.
// A read error counts as a file that cannot be opened; a file that has
// shrunk since we looked at it, as one cut short.
void readRange(const RegularFile& file, QByteArray& bytes, qint64 from,
               const std::string& cannotOpen, qint64 fileOffset = 0) {
    const qint64 wanted = bytes.size() - from;
    const std::int64_t got = file.readAt(bytes.data() + from, wanted, fileOffset + from);
    if (got < 0) {
        throw PictureError(cannotOpen);
    }
    if (got < wanted) {
        notValid();
    }
}

}  // namespace

QImage decodeBoardPicture(QByteArrayView file) {
    try {
        const std::optional<Layout> layout = readLayout(file, file.size());
        if (!layout) {
            notValid();
        }
        if (layout->runLength()) {
            return decodeRunLength(file, *layout);
        }
        const ShownRows shown = shownRows(*layout);
        return decodeUncompressed(
            shownPart(file, *layout, file.sliced(shown.offset, shown.length)));
    } catch (const PictureError&) {
        throw;
    } catch (const std::exception&) {
        notValid();  // out of memory, or anything else on the way: the content is unusable
    }
}

QImage loadBoardPicture(const char* fileName) {
    const std::string cannotOpen = std::string("Cannot open file ") + fileName;
    const RegularFile file(fileName);
    if (!file.isOpen()) {
        throw PictureError(cannotOpen);  // missing, unreadable, a FIFO, a device, a folder ...
    }
    const qint64 fileSize = file.size();

    try {
        // The headers first; they say what more to read.
        QByteArray head(std::min(fileSize, kHeadBytes), Qt::Uninitialized);
        readRange(file, head, 0, cannotOpen);
        const std::optional<Layout> layout = readLayout(head, fileSize);
        if (!layout) {
            notValid();
        }
        if (layout->runLength()) {
            // The stream says where it ends: read as far as it may go.
            QByteArray whole(layout->dataEnd, Qt::Uninitialized);
            std::copy(head.cbegin(), head.cbegin() + std::min(head.size(), whole.size()),
                      whole.begin());
            readRange(file, whole, head.size(), cannotOpen);
            return decodeRunLength(whole, *layout);
        }
        // Only the rows that show, however large the picture.
        const ShownRows shown = shownRows(*layout);
        QByteArray rows(shown.length, Qt::Uninitialized);
        readRange(file, rows, 0, cannotOpen, shown.offset);
        return decodeUncompressed(shownPart(head, *layout, rows));
    } catch (const PictureError&) {
        throw;
    } catch (const std::exception&) {
        notValid();
    }
}

}  // namespace quillbar
