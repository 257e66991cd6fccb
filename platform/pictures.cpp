#include "pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

namespace platform {

QPixmap picture(const QString &file)
{
    // Kept in Qt's pixmap cache, as QPixmap(file) keeps its pictures: read once however often shown.
    QPixmap pixmap;
    if (QPixmapCache::find(file, &pixmap))
        return pixmap;
    QImageReader reader(file, QFileInfo(file).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    pixmap = QPixmap::fromImageReader(&reader);
    QPixmapCache::insert(file, pixmap);
    return pixmap;
}

QIcon icon(const QString &file)
{
    QIcon icon;
    icon.addPixmap(picture(file));
    return icon;
}

} // namespace platform
