/*
 * Reads picture files with QImageReader. readAll collects every image the file holds, in order.
 * loadPicture keeps the one with the largest area, loadIcon adds every image to a QIcon, and
 * setPicture puts loadPicture's result into a label. loadDrawing loads an SVG into a renderer and
 * falls back to a built-in copy.
 */
#include "platform/controls/Pictures.h"

#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QSvgRenderer>

#include <vector>

namespace platform {

namespace {
std::vector<QImage> readAll(const QString &path)
{
    std::vector<QImage> images;
    QImageReader reader(path);
    // A reader reports an image count of 0 when it cannot tell, so one read is still tried.
    const int count = reader.imageCount() > 0 ? reader.imageCount() : 1;
    for (int i = 0; i < count; ++i) {
        // Reading stops at the first image that cannot be reached or decoded, keeping those read
        // before it.
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage image = reader.read();
        if (image.isNull())
            break;
        images.push_back(std::move(image));
    }
    return images;
}
}

QPixmap loadPicture(const QString &path)
{
    QImage largest;
    for (const QImage &image : readAll(path)) {
        // A null image has an area of 0, so any real image replaces it. Because the comparison is
        // strict, the first of several equal-sized images wins.
        if (image.width() * image.height() > largest.width() * largest.height())
            largest = image;
    }
    return largest.isNull() ? QPixmap() : QPixmap::fromImage(largest);
}

QIcon loadIcon(const QString &path)
{
    QIcon icon;
    for (const QImage &image : readAll(path))
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

void setPicture(QLabel *image, const QString &path)
{
    const QPixmap picture = loadPicture(path);
    // Clearing the label keeps a previous picture from staying on screen when the new file cannot
    // be read.
    if (picture.isNull())
        image->clear();
    else
        image->setPixmap(picture);
}

bool loadDrawing(QSvgRenderer &renderer, const QString &path, const QString &builtInCopy)
{
    if (renderer.load(path))
        return true;
    // The result of loading the built-in copy is not checked; false only means the file itself was
    // not used.
    renderer.load(builtInCopy);
    return false;
}

}
