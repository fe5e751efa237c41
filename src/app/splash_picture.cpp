#include "app/splash_picture.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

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

// The kept file, mapped while any image shown from it lives: the images are the file's own
// pages in the system's cache, not copies of them. The file is only ever replaced whole
// (written aside, then renamed over), never changed where it lies.
struct MappedPicture {
    QFile file;
    const uchar* bytes = nullptr;
    qint64 size = 0;
};

// An image over the mapped file's pixels at the offset; the last image gone, the mapping goes.
QImage imageOver(const std::shared_ptr<MappedPicture>& mapped, qint64 offset, QSize size) {
    auto* owner = new std::shared_ptr<MappedPicture>(mapped);
    QImage image(
        mapped->bytes + offset, size.width(), size.height(), size.width() * 4, QImage::Format_RGB32,
        [](void* info) { delete static_cast<std::shared_ptr<MappedPicture>*>(info); }, owner);
    if (image.isNull()) delete owner;  // not made, so it will never let go of the mapping
    return image;
}

// Reads the size an image was kept with at the offset and its pixels after it, which RGB32
// lines (whole words) let lie one after the other. Moves the offset past them.
std::optional<QImage> mappedImage(const std::shared_ptr<MappedPicture>& mapped, qint64& offset,
                                  QSize expected) {
    if (mapped->size - offset < 8) return std::nullopt;
    QDataStream in(
        QByteArray::fromRawData(reinterpret_cast<const char*>(mapped->bytes + offset), 8));
    qint32 w = 0, h = 0;
    in >> w >> h;
    if (QSize(w, h) != expected || w <= 0 || h <= 0) return std::nullopt;
    const qint64 bytes = qint64(w) * 4 * h;
    if (mapped->size - offset - 8 < bytes) return std::nullopt;
    QImage image = imageOver(mapped, offset + 8, expected);
    offset += 8 + bytes;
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
    auto mapped = std::make_shared<MappedPicture>();
    mapped->file.setFileName(path);
    constexpr qint64 kHeader = 24;
    if (!mapped->file.open(QIODevice::ReadOnly)) return std::nullopt;
    mapped->size = mapped->file.size();
    if (mapped->size < kHeader) return std::nullopt;
    mapped->bytes = mapped->file.map(0, mapped->size);
    if (!mapped->bytes) return std::nullopt;

    QDataStream in(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped->bytes), kHeader));
    quint32 magic = 0, version = 0;
    qint32 versionWidth = 0, versionHeight = 0;
    SplashPicture p;
    in >> magic >> version >> versionWidth >> versionHeight >> p.creditPoints;
    if (magic != kMagic || version != kVersion || in.status() != QDataStream::Ok)
        return std::nullopt;
    p.versionSize = QSize(versionWidth, versionHeight);
    qint64 offset = kHeader;
    auto panelImage = mappedImage(mapped, offset, panel);
    auto loadingImage = panelImage ? mappedImage(mapped, offset, loading) : std::nullopt;
    if (!loadingImage) return std::nullopt;
    p.panel = std::move(*panelImage);
    p.loading = std::move(*loadingImage);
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
