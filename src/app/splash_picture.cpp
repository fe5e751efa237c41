#include "app/splash_picture.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
constexpr quint32 kMagic = 0x54565350;  // "TVSP"
constexpr quint32 kVersion = 1;

// Raw pixels rather than a compressed format: reading them back is a copy.
void writeImage(QDataStream& out, const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    out << qint32(rgb.width()) << qint32(rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        out.writeRawData(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 4);
}

std::optional<QImage> readImage(QDataStream& in, QSize expected) {
    qint32 w = 0, h = 0;
    in >> w >> h;
    if (in.status() != QDataStream::Ok || QSize(w, h) != expected || w <= 0 || h <= 0)
        return std::nullopt;
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        if (in.readRawData(reinterpret_cast<char*>(image.scanLine(y)), w * 4) != w * 4)
            return std::nullopt;
    return image;
}
}  // namespace

QString splashPicturePath(const QString& folder, const QString& texts, qreal scale) {
    const QByteArray key = QCryptographicHash::hash(
        (texts + QString::number(scale) + qVersion()).toUtf8(), QCryptographicHash::Md5);
    return QDir(folder).filePath(
        QStringLiteral("splash-%1.pixels").arg(QString::fromLatin1(key.toHex().left(16))));
}

std::optional<SplashPicture> readSplashPicture(const QString& path, QSize panel, QSize loading) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QDataStream in(&f);
    quint32 magic = 0, version = 0;
    SplashPicture p;
    qint32 versionWidth = 0, versionHeight = 0;
    in >> magic >> version >> versionWidth >> versionHeight >> p.creditPoints;
    if (magic != kMagic || version != kVersion || in.status() != QDataStream::Ok)
        return std::nullopt;
    p.versionSize = QSize(versionWidth, versionHeight);
    auto panelImage = readImage(in, panel);
    auto loadingImage = panelImage ? readImage(in, loading) : std::nullopt;
    if (!loadingImage) return std::nullopt;
    p.panel = *panelImage;
    p.loading = *loadingImage;
    return p;
}

bool writeSplashPicture(const QString& path, const SplashPicture& picture) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QDataStream out(&f);
    out << kMagic << kVersion << qint32(picture.versionSize.width())
        << qint32(picture.versionSize.height()) << picture.creditPoints;
    writeImage(out, picture.panel);
    writeImage(out, picture.loading);
    return out.status() == QDataStream::Ok && f.commit();
}
