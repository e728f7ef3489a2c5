#include "TinyVideo.h"

#include <QBuffer>
#include <QtEndian>

namespace {

void put32(QByteArray& bytes, quint32 value) {
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

void put16(QByteArray& bytes, quint16 value) {
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

// A RIFF chunk: its four-letter id, its length, its data padded to an even length.
QByteArray chunk(const char* id, const QByteArray& data) {
    QByteArray bytes(id, 4);
    put32(bytes, quint32(data.size()));
    bytes += data;
    if (data.size() % 2) bytes.append('\0');
    return bytes;
}

QByteArray list(const char* type, const QByteArray& data) { return chunk("LIST", QByteArray(type, 4) + data); }

}  // namespace

QByteArray tinyMotionJpegAvi(const QImage& picture, int frames, int perSecond) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 90);
    const quint32 width = quint32(picture.width());
    const quint32 height = quint32(picture.height());
    const quint32 frameBytes = quint32(jpeg.size());

    QByteArray mainHeader;  // avih
    put32(mainHeader, quint32(1'000'000 / perSecond));
    put32(mainHeader, frameBytes * quint32(perSecond));
    put32(mainHeader, 0);
    put32(mainHeader, 0x10);  // has an index
    put32(mainHeader, quint32(frames));
    put32(mainHeader, 0);
    put32(mainHeader, 1);  // one stream
    put32(mainHeader, frameBytes);
    put32(mainHeader, width);
    put32(mainHeader, height);
    for (int i = 0; i < 4; ++i) put32(mainHeader, 0);

    QByteArray streamHeader("vidsMJPG", 8);  // strh
    put32(streamHeader, 0);
    put16(streamHeader, 0);
    put16(streamHeader, 0);
    put32(streamHeader, 0);
    put32(streamHeader, 1);  // scale
    put32(streamHeader, quint32(perSecond));  // rate
    put32(streamHeader, 0);
    put32(streamHeader, quint32(frames));
    put32(streamHeader, frameBytes);
    put32(streamHeader, 0xFFFFFFFF);
    put32(streamHeader, 0);
    for (quint16 edge : {quint16(0), quint16(0), quint16(width), quint16(height)}) put16(streamHeader, edge);

    QByteArray format;  // strf: a bitmap header naming the codec
    put32(format, 40);
    put32(format, width);
    put32(format, height);
    put16(format, 1);
    put16(format, 24);
    format += "MJPG";
    put32(format, width * height * 3);
    for (int i = 0; i < 4; ++i) put32(format, 0);

    const QByteArray headers =
        list("hdrl", chunk("avih", mainHeader) + list("strl", chunk("strh", streamHeader) + chunk("strf", format)));
    QByteArray movie;
    QByteArray index;
    quint32 offset = 4;  // from the "movi" of the list
    for (int i = 0; i < frames; ++i) {
        const QByteArray frame = chunk("00dc", jpeg);
        index += "00dc";
        put32(index, 0x10);  // a key frame
        put32(index, offset);
        put32(index, frameBytes);
        movie += frame;
        offset += quint32(frame.size());
    }
    return chunk("RIFF", QByteArray("AVI ", 4) + headers + list("movi", movie) + chunk("idx1", index));
}
