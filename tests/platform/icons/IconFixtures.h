#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <QtEndian>

#include "HomeFixture.h"
#include "platform/icons/IconThemeLookup.h"

// Small picture files and icon themes for icon tests.
namespace IconFixtures {

inline QByteArray png(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An .icns file holding PNG pictures: each entry is a four-letter type, a big-endian length and the data.
inline QByteArray icns(const QList<QPair<QByteArray, QByteArray>>& entries) {
    QByteArray body;
    for (const auto& [type, data] : entries) {
        body += type;
        quint32 length = qToBigEndian<quint32>(quint32(8 + data.size()));
        body += QByteArray(reinterpret_cast<const char*>(&length), 4);
        body += data;
    }
    QByteArray file("icns");
    quint32 total = qToBigEndian<quint32>(quint32(8 + body.size()));
    file += QByteArray(reinterpret_cast<const char*>(&total), 4);
    return file + body;
}

inline QByteArray svg(QColor colour) {
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                          "<rect width='16' height='16' fill='%1'/></svg>")
        .arg(colour.name())
        .toUtf8();
}

// Writes <root>/<theme>/index.theme with the given directories ("48x48/apps" fixed at 48, "scalable/x"
// scalable from 16 to 256) and parents.
inline void writeTheme(const QString& root, const QString& theme, const QStringList& directories,
                       const QString& inherits = {}) {
    QString index = QStringLiteral("[Icon Theme]\nName=%1\nDirectories=%2\n").arg(theme, directories.join(u','));
    if (!inherits.isEmpty()) index += QStringLiteral("Inherits=%1\n").arg(inherits);
    for (const QString& d : directories) {
        index += QStringLiteral("\n[%1]\n").arg(d);
        if (d.startsWith(QLatin1String("scalable"))) {
            index += QStringLiteral("Size=48\nMinSize=16\nMaxSize=256\nType=Scalable\n");
        } else {
            index += QStringLiteral("Size=%1\nType=Fixed\n").arg(d.section(u'x', 0, 0));
        }
        QDir().mkpath(root + u'/' + theme + u'/' + d);
    }
    HomeFixture::writeBytes(root + u'/' + theme + QStringLiteral("/index.theme"), index.toUtf8());
}

inline QColor centre(const QImage& image) { return image.pixelColor(image.width() / 2, image.height() / 2); }

}  // namespace IconFixtures
