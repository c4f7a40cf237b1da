#include "pictureloader.h"

#include "formatslog.h"
#include "regularfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QtEndian>
#include <algorithm>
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
constexpr qint64 kHeadBytes = kFileHeaderSize + kV5Header + kMaskBytes + qint64{256} * 4;

// A run-length picture has no more pixels than this, whatever its shape. Its
// whole stream is followed to check it, but only the pixels of the tile are
// written, so the costliest one accepted (a million runs of one pixel, or
// four megabytes of jumps that stand still) takes a few milliseconds.
constexpr qint64 kMaxRunLengthPixels = qint64{1024} * 1024;

// Where the name of a picture is asked for in the log and there is none.
constexpr const char* kBytesInMemory = "picture in memory";

// The report for a picture file that cannot be opened or read, in the
// player's language.
std::string cannotOpen(const char* name) {
    return QCoreApplication::translate("PictureError", "Cannot open file %1")
        .arg(QString::fromLocal8Bit(name))
        .toStdString();
}

// Writes why a picture was refused to the log, as "NAME: CAUSE".
//
// The board is drawn at every step, and every drawing loads its pictures
// again: a file is logged once for a cause while it stays refused for it,
// and again when the cause changes or after it has loaded in between. Files
// are told apart by their full path. Pictures in memory are logged each time.
class RefusalLog {
  public:
    // NAME is a file's name in the working directory, or what to call
    // bytes in memory.
    RefusalLog(const char* name, bool isFile) : name_(name), isFile_(isFile) {}

    const char* name() const { return name_; }

    void refused(const QString& cause) const {
        if (isFile_) {
            const QMutexLocker lock(&mutex());
            QString& last = lastCauses()[path()];
            if (last == cause) {
                return;
            }
            last = cause;
        }
        qCWarning(lcFormats, "%s: %ls", name_, qUtf16Printable(cause));
    }

    void loaded() const {
        if (isFile_) {
            const QMutexLocker lock(&mutex());
            if (!lastCauses().isEmpty()) {
                lastCauses().remove(path());
            }
        }
    }

  private:
    QString path() const { return QDir::current().absoluteFilePath(QString::fromLocal8Bit(name_)); }
    // The cause last logged for each file refused since it last loaded.
    static QHash<QString, QString>& lastCauses() {
        static QHash<QString, QString> causes;
        return causes;
    }
    static QMutex& mutex() {
        static QMutex instance;
        return instance;
    }

    const char* name_;
    bool isFile_;
};

// A check that refused the picture: CHECK goes to the log, the player is told
// kBitmapNotValid.
struct Refusal {
    const char* check;
};

[[noreturn]] void refuse(const char* check) {
    throw Refusal{check};
}

// A read of the file that failed: the player is told that it cannot be opened.
struct ReadFailure {
    QString reason;
};

quint16 u16(QByteArrayView bytes, qint64 at) {
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

quint32 u32(QByteArrayView bytes, qint64 at) {
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

qint32 i32(QByteArrayView bytes, qint64 at) {
    return qFromLittleEndian<qint32>(bytes.data() + at);
}

// Where a picture's bytes come from: the open file, or the bytes of a whole
// file already in memory (what the fuzz target gives). Both are read the
// same way, piece by piece at offsets, so that the game and the fuzzer take
// one path.
class ByteSource {
  public:
    explicit ByteSource(const RegularFile& file) : file_(&file), size_(file.size()) {}
    explicit ByteSource(QByteArrayView bytes) : bytes_(bytes), size_(bytes.size()) {}

    // The size of the file when it was opened.
    qint64 size() const { return size_; }

    // LENGTH bytes from OFFSET on. A file that has shrunk since it was
    // measured is refused as one cut short.
    QByteArray read(qint64 offset, qint64 length) const {
        QByteArray bytes(length, Qt::Uninitialized);
        qint64 got = 0;
        if (file_ != nullptr) {
            got = file_->readAt(bytes.data(), length, offset);
            if (got < 0) {
                throw ReadFailure{file_->errorString()};
            }
        } else if (offset < bytes_.size()) {
            got = std::min(length, bytes_.size() - offset);
            std::copy_n(bytes_.data() + offset, got, bytes.data());
        }
        if (got < length) {
            refuse(QT_TRANSLATE_NOOP("PictureCheck", "the file ended while it was read"));
        }
        return bytes;
    }

  private:
    const RegularFile* file_ = nullptr;
    QByteArrayView bytes_;
    qint64 size_ = 0;
};

// What a bitmap's headers declare, each field checked on its own.
struct Header {
    quint32 infoSize = 0;
    int width = 0;
    int height = 0;  // rows, always positive
    bool topDown = false;
    int bitCount = 0;
    quint32 compression = kRgb;
    qint64 colours = 0;     // entries of the colour table; none above 8 bits
    qint64 tableEnd = 0;    // the end of the headers, masks and colour table
    qint64 dataOffset = 0;  // the first byte of the pixels

    bool runLength() const { return compression == kRle8 || compression == kRle4; }
    // A stored row of an uncompressed picture, padded to 4 bytes.
    qint64 rowBytes() const { return (qint64{width} * bitCount + 31) / 32 * 4; }
};

// The fields of a bitmap's headers as they stand, before any check of their
// values.
struct Declared {
    quint32 infoSize = 0;
    qint64 width = 0;
    qint64 height = 0;  // negative when stored top-down
    quint16 planes = 0;
    quint16 bitCount = 0;
    quint32 compression = kRgb;
    quint32 coloursUsed = 0;
    qint64 dataOffset = 0;
};

// Reads the headers at the start of a file; HEAD holds its first kHeadBytes,
// or the whole file if it is shorter. Refuses what is not a bitmap header
// in a form that Qt's decoder reads the way we mean.
Declared readHeaders(QByteArrayView head) {
    if (head.size() < kFileHeaderSize + 4 || head[0] != 'B' || head[1] != 'M') {
        refuse(QT_TRANSLATE_NOOP("PictureCheck", "no bitmap signature"));
    }
    Declared declared;
    declared.infoSize = u32(head, kFileHeaderSize);
    if (declared.infoSize != kCoreHeader && declared.infoSize != kInfoHeader &&
        declared.infoSize != kV4Header && declared.infoSize != kV5Header) {
        // Qt misreads the rarer sizes (52, 56) as the oldest form.
        refuse(
            QT_TRANSLATE_NOOP("PictureCheck", "a header size other than 12, 40, 108 or 124 bytes"));
    }
    if (head.size() < kFileHeaderSize + declared.infoSize) {
        refuse(QT_TRANSLATE_NOOP("PictureCheck", "the file ends inside its header"));
    }
    if (declared.infoSize == kCoreHeader) {
        declared.width = static_cast<qint16>(u16(head, 18));
        declared.height = static_cast<qint16>(u16(head, 20));
        declared.planes = u16(head, 22);
        declared.bitCount = u16(head, 24);
    } else {
        declared.width = i32(head, 18);
        declared.height = i32(head, 22);
        declared.planes = u16(head, 26);
        declared.bitCount = u16(head, 28);
        declared.compression = u32(head, 30);
        declared.coloursUsed = u32(head, 46);
    }
    declared.dataOffset = u32(head, 10);
    return declared;
}

// Checks the declared fields on their own, wherever the file ends: one plain
// picture of a sane size whose pixels follow its colour table.
Header checkHeaders(const Declared& declared) {
    const quint16 bitCount = declared.bitCount;
    const quint32 compression = declared.compression;
    if (declared.planes != 1) {
        refuse(QT_TRANSLATE_NOOP("PictureCheck", "a plane count other than 1"));
    }
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
        bitCount != 32) {
        refuse(QT_TRANSLATE_NOOP("PictureCheck", "a bit count other than 1, 4, 8, 16, 24 or 32"));
    }
    const bool knownCompression = compression == kRgb || (compression == kRle8 && bitCount == 8) ||
                                  (compression == kRle4 && bitCount == 4) ||
                                  (compression == kBitfields && (bitCount == 16 || bitCount == 32));
    if (!knownCompression) {
        refuse(QT_TRANSLATE_NOOP("PictureCheck", "a compression unknown for its bit count"));
    }

    const bool topDown = declared.height < 0;
    const qint64 width = declared.width;
    const qint64 rows = topDown ? -declared.height : declared.height;
    if (width < 1 || width > kPictureMaxSide || rows < 1 || rows > kPictureMaxSide) {
        refuse(QT_TRANSLATE_NOOP("PictureCheck", "a width or height outside 1 to 4096 pixels"));
    }
    Header header;
    header.infoSize = declared.infoSize;
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(rows);
    header.topDown = topDown;
    header.bitCount = bitCount;
    header.compression = compression;
    if (header.runLength() && topDown) {
        refuse(QT_TRANSLATE_NOOP(
            "PictureCheck", "a run-length picture stored top-down"));  // always stored bottom-up
    }
    if (header.runLength() && width * rows > kMaxRunLengthPixels) {
        refuse(QT_TRANSLATE_NOOP("PictureCheck",
                                 "a run-length picture of more than 1024 x 1024 pixels"));
    }

    // What lies between the headers and the pixels: masks, colour table.
    qint64 tableEnd = kFileHeaderSize + declared.infoSize;
    if (compression == kBitfields && declared.infoSize == kInfoHeader) {
        tableEnd += kMaskBytes;
    }
    if (bitCount <= 8) {
        const quint32 maxColours = 1u << bitCount;
        if (declared.coloursUsed > maxColours) {
            refuse(QT_TRANSLATE_NOOP("PictureCheck", "more colours than its bit count allows"));
        }
        header.colours = declared.coloursUsed != 0 ? declared.coloursUsed : maxColours;
        tableEnd += header.colours * (declared.infoSize == kCoreHeader ? 3 : 4);
    }
    header.tableEnd = tableEnd;
    header.dataOffset = declared.dataOffset;
    if (header.dataOffset < tableEnd) {
        refuse(QT_TRANSLATE_NOOP("PictureCheck",
                                 "pixels that start inside the headers or colour table"));
    }
    return header;
}

// The end of the bytes that hold the pixels, in a file of FILESIZE bytes: of
// the last row of an uncompressed picture; for run-length encoding, of the
// bytes the stream may use (its own end marker says where it stops).
qint64 pixelsEnd(const Header& header, qint64 fileSize) {
    if (header.dataOffset >= fileSize) {
        refuse(QT_TRANSLATE_NOOP("PictureCheck", "pixels that start past the end of the file"));
    }
    if (header.runLength()) {
        const qint64 end = std::min(fileSize, kPictureReadLimit);
        if (header.dataOffset >= end) {
            refuse(QT_TRANSLATE_NOOP("PictureCheck",
                                     "a run-length stream that starts past the read limit"));
        }
        return end;
    }
    const qint64 end = header.dataOffset + header.rowBytes() * header.height;
    if (end > fileSize) {
        refuse(QT_TRANSLATE_NOOP("PictureCheck", "the file ends before its last row"));
    }
    return end;
}

// The part of a picture that shows: its top-left tile, or less if it is
// smaller.
QSize shownSize(const Header& header) {
    return {std::min(header.width, kPictureTileSize), std::min(header.height, kPictureTileSize)};
}

// The headers and colour table of a bitmap of the shown part alone, stored
// BITCOUNT bits a pixel, uncompressed, in the order of HEADER; the pixels are
// to be appended. HEAD is the start of the file. Qt reads the colours from
// the same bytes as in the picture.
QByteArray partHeaders(QByteArrayView head, const Header& header, int bitCount) {
    if (head.size() < header.tableEnd) {
        refuse(QT_TRANSLATE_NOOP("PictureCheck", "the file ends inside its colour table"));
    }
    const QSize shown = shownSize(header);
    const qint64 rowBytes = (qint64{shown.width()} * bitCount + 31) / 32 * 4;
    QByteArray part = head.first(header.tableEnd).toByteArray();
    char* const bytes = part.data();
    const int signedHeight = header.topDown ? -shown.height() : shown.height();
    if (header.infoSize == kCoreHeader) {
        qToLittleEndian(static_cast<qint16>(shown.width()), bytes + 18);
        qToLittleEndian(static_cast<qint16>(signedHeight), bytes + 20);
    } else {
        qToLittleEndian<qint32>(shown.width(), bytes + 18);
        qToLittleEndian<qint32>(signedHeight, bytes + 22);
        qToLittleEndian(static_cast<quint16>(bitCount), bytes + 28);
        if (header.runLength()) {
            qToLittleEndian(kRgb, bytes + 30);
            // The colour count, stated, since it no longer follows from the
            // bit count.
            qToLittleEndian(static_cast<quint32>(header.colours), bytes + 46);
        }
        qToLittleEndian(static_cast<quint32>(rowBytes * shown.height()), bytes + 34);
    }
    qToLittleEndian(static_cast<quint32>(header.tableEnd), bytes + 10);
    return part;
}

void setPartSize(QByteArray& part) {
    qToLittleEndian(static_cast<quint32>(part.size()), part.data() + 2);
}

// Where the stored rows of an uncompressed picture that hold its tile lie in
// the file: the last ones of a picture stored bottom-up, the first ones of
// one stored top-down.
struct ShownRows {
    qint64 offset = 0;
    qint64 length = 0;
};

ShownRows shownRows(const Header& header) {
    const int rows = shownSize(header).height();
    const qint64 firstRow = header.topDown ? 0 : header.height - rows;
    return {header.dataOffset + firstRow * header.rowBytes(), rows * header.rowBytes()};
}

// A bitmap of the shown part of an uncompressed picture: the same headers,
// masks and colours, then of each shown row only the bytes that hold the
// shown pixels. ROWS are the shown rows (shownRows).
QByteArray uncompressedPart(QByteArrayView head, const Header& header, QByteArrayView rows) {
    QByteArray part = partHeaders(head, header, header.bitCount);
    const QSize shown = shownSize(header);
    const qint64 partRowBytes = (qint64{shown.width()} * header.bitCount + 31) / 32 * 4;
    for (int row = 0; row < shown.height(); ++row) {
        part.append(rows.sliced(row * header.rowBytes(), partRowBytes));
    }
    setPartSize(part);
    return part;
}

// Follows the run-length stream STREAM (the bytes from the first pixel on, as
// far as the stream may go) to its end-of-picture marker, and hands every
// run to PUT(X, Y, COUNT, PIXEL): COUNT pixels from stored row Y (counted
// from the bottom), column X on, PIXEL(I) giving the colour of the I-th.
// Refuses the stream unless it ends with that marker, every run stays
// inside its row and every jump inside the picture: those are the streams
// that Qt's decoder reads the way we mean. What a run skips (a row ended
// early, a jump) is left alone.
template <typename Put>
void followRunLength(QByteArrayView stream, const Header& header, Put put) {
    const auto* bytes = reinterpret_cast<const uchar*>(stream.data());
    const bool fourBits = header.compression == kRle4;
    const qint64 end = stream.size();
    const qint64 width = header.width;
    const qint64 height = header.height;
    qint64 at = 0;
    qint64 x = 0;
    qint64 y = 0;
    while (at + 2 <= end) {
        const qint64 count = bytes[at];
        const uchar code = bytes[at + 1];
        at += 2;
        if (count > 0) {  // COUNT pixels from one byte: two colours in turn at 4 bits
            if (y >= height || x + count > width) {
                refuse(
                    QT_TRANSLATE_NOOP("PictureCheck", "a run-length run past the end of its row"));
            }
            put(x, y, count, [code, fourBits](qint64 i) {
                return !fourBits ? code : (i % 2 == 0 ? code >> 4 : code & 0x0f);
            });
            x += count;
            continue;
        }
        switch (code) {
            case 0:  // end of the row
                if (y >= height) {
                    refuse(QT_TRANSLATE_NOOP("PictureCheck",
                                             "a run-length row past the top of the picture"));
                }
                x = 0;
                ++y;
                break;
            case 1:  // end of the picture
                return;
            case 2: {  // jump right and up
                if (at + 2 > end) {
                    refuse(QT_TRANSLATE_NOOP("PictureCheck", "a run-length stream cut in a jump"));
                }
                const qint64 right = bytes[at];
                const qint64 up = bytes[at + 1];
                at += 2;
                if (y >= height || x + right > width || y + up >= height) {
                    refuse(
                        QT_TRANSLATE_NOOP("PictureCheck", "a run-length jump out of the picture"));
                }
                x += right;
                y += up;
                break;
            }
            default: {  // CODE pixels given one by one, padded to an even byte count
                if (y >= height || x + code > width) {
                    refuse(QT_TRANSLATE_NOOP("PictureCheck",
                                             "a run-length run past the end of its row"));
                }
                qint64 length = fourBits ? (code + 1) / 2 : code;
                length += length & 1;
                if (at + length > end) {
                    refuse(QT_TRANSLATE_NOOP("PictureCheck", "a run-length stream cut in a run"));
                }
                const uchar* const pixels = bytes + at;
                put(x, y, code, [pixels, fourBits](qint64 i) {
                    return !fourBits    ? pixels[i]
                           : i % 2 == 0 ? pixels[i / 2] >> 4
                                        : pixels[i / 2] & 0x0f;
                });
                at += length;
                x += code;
                break;
            }
        }
    }
    refuse(QT_TRANSLATE_NOOP("PictureCheck", "a run-length stream without its end marker"));
}

// A bitmap of the shown part of a run-length picture, one byte a pixel,
// uncompressed, from its stream STREAM (followRunLength). Only the pixels of
// the tile are written, so that the cost is that of following the stream;
// the pixels that the stream skips keep colour 0, as Qt's decoder leaves
// them in an image we clear first.
QByteArray runLengthPart(QByteArrayView head, const Header& header, QByteArrayView stream) {
    const QSize shown = shownSize(header);
    const qint64 partRowBytes = (qint64{shown.width()} + 3) / 4 * 4;
    QByteArray part = partHeaders(head, header, 8);
    const qint64 pixelsAt = part.size();
    part.append(QByteArray(partRowBytes * shown.height(), '\0'));

    const qint64 shownWidth = shown.width();
    // The tile is the top rows; stored rows count from the bottom.
    const qint64 firstShownRow = header.height - shown.height();
    char* const pixels = part.data() + pixelsAt;
    followRunLength(stream, header, [&](qint64 x, qint64 y, qint64 count, auto pixel) {
        if (y < firstShownRow || x >= shownWidth) {
            return;
        }
        char* const row = pixels + (y - firstShownRow) * partRowBytes;
        const qint64 last = std::min(x + count, shownWidth);
        for (qint64 i = 0; x + i < last; ++i) {
            row[x + i] = static_cast<char>(pixel(i));
        }
    });
    setPartSize(part);
    return part;
}

// Decodes PART, a bitmap of the shown part made above, and puts it on a
// white tile.
QImage decodePart(const QByteArray& part, QSize shown) {
    QBuffer buffer;
    buffer.setData(part);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    QImage picture;
    if (!reader.read(&picture)) {
        refuse(QT_TRANSLATE_NOOP("PictureCheck", "Qt's decoder did not read it"));
    }
    if (picture.size() != shown) {
        refuse(QT_TRANSLATE_NOOP("PictureCheck", "Qt's decoder read another size"));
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

    // A picture smaller than the tile leaves white.
    QImage tile(kPictureTileSize, kPictureTileSize, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    painter.drawImage(QPoint(0, 0), picture);
    return tile;
}

// The one way a picture is read, from a file or from memory: the headers
// first, which say what more to read, then only what the tile needs: the
// rows that show of an uncompressed picture, however large; the stream of a
// run-length one, as far as it may go. Why it was refused goes to LOG.
QImage readPicture(const ByteSource& source, const RefusalLog& log) {
    try {
        const QByteArray head = source.read(0, std::min(source.size(), kHeadBytes));
        const Header header = checkHeaders(readHeaders(head));
        const qint64 end = pixelsEnd(header, source.size());
        QByteArray part;
        if (header.runLength()) {
            part = runLengthPart(head, header,
                                 source.read(header.dataOffset, end - header.dataOffset));
        } else {
            const ShownRows rows = shownRows(header);
            part = uncompressedPart(head, header, source.read(rows.offset, rows.length));
        }
        QImage tile = decodePart(part, shownSize(header));
        log.loaded();
        return tile;
    } catch (const Refusal& refusal) {
        log.refused(QCoreApplication::translate("PictureCheck", "not a bitmap the game shows: %1")
                        .arg(QCoreApplication::translate("PictureCheck", refusal.check)));
    } catch (const ReadFailure& failure) {
        log.refused(
            QCoreApplication::translate("PictureCheck", "cannot read: %1").arg(failure.reason));
        throw PictureError(cannotOpen(log.name()));
    } catch (const std::exception& error) {
        // Out of memory, or anything else on the way: the content is unusable.
        log.refused(QCoreApplication::translate("PictureCheck", "not read: %1")
                        .arg(QString::fromLocal8Bit(error.what())));
    }
    throw PictureError(QCoreApplication::translate("PictureError", kBitmapNotValid).toStdString());
}

}  // namespace

QImage loadBoardPicture(const char* fileName) {
    const RefusalLog log(fileName, true);
    const RegularFile file(fileName);
    if (!file.isOpen()) {
        // Missing, unreadable, a FIFO, a device, a folder ...
        log.refused(
            QCoreApplication::translate("PictureCheck", "cannot open: %1").arg(file.errorString()));
        throw PictureError(cannotOpen(fileName));
    }
    return readPicture(ByteSource(file), log);
}

QImage decodeBoardPicture(QByteArrayView file) {
    return readPicture(ByteSource(file), RefusalLog(kBytesInMemory, false));
}

}  // namespace quillbar
