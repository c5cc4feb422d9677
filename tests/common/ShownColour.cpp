/*
 * Grabs a control into an image and counts the colour of each pixel inside a 3-pixel margin; the
 * most common colour is taken as its back colour. Rgb and its stream operator write colours out as
 * numbers.
 */
#include "common/ShownColour.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

#include <map>

QColor shownBackColour(QWidget *control)
{
    QWidget *face = control;
    if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit())
        face = combo->lineEdit();
    const QImage image = face->grab().toImage();
    // A 20 by 10 face counts columns 3 to 16 and rows 3 to 6, which is 56 pixels.
    constexpr int margin = 3; // past the frame of a text box
    std::map<QRgb, int> counts;
    for (int y = margin; y < image.height() - margin; ++y)
        for (int x = margin; x < image.width() - margin; ++x)
            ++counts[image.pixel(x, y)];
    if (counts.empty())
        return QColor(); // too small to show a face
    auto most = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        // On a tie the first count wins, which is the lowest QRgb value, since the map is ordered.
        if (it->second > most->second)
            most = it;
    }
    return QColor::fromRgb(most->first);
}

Rgb rgbOf(const QColor &colour) { return { colour.red(), colour.green(), colour.blue() }; }

std::ostream &operator<<(std::ostream &out, const Rgb &rgb)
{
    return out << "red " << rgb.red << ", green " << rgb.green << ", blue " << rgb.blue;
}
