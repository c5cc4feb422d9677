#pragma once

#include "common/DistinctModelValues.h"
#include "common/TextFit.h"
#include "model/ModelState.h"
#include "platform/controls/FittedLabel.h"
#include "platform/windows/Twips.h"
#include "results/DiagramLabels.h"

#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What a window's table says of one label: its text, its designed place in
// twips, its alignment and how it takes its size.
enum class Sizing {
    Fixed, // keeps its designed size
    ToText, // keeps its left and top and takes the size of its text
    Downwards, // keeps its width and takes the height of its wrapped lines
};

struct ExpectedLabel
{
    const QWidget *label; // a QLabel or a platform::FittedLabel
    const char *name;
    std::string text;
    int left, top, width, height;
    Qt::Alignment alignment;
    Sizing sizing;
};

inline void expectLabels(const std::vector<ExpectedLabel> &table)
{
    for (const ExpectedLabel &e : table) {
        SCOPED_TRACE(e.name);
        const QWidget *l = e.label;
        const Qt::Alignment alignment = labelAlignment(l);
        EXPECT_EQ(labelText(l).toStdString(), e.text);
        EXPECT_EQ(l->y(), platform::twips(e.top));
        EXPECT_EQ(alignment & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask), e.alignment);
        if (e.sizing != Sizing::ToText) {
            EXPECT_EQ(l->x(), platform::twips(e.left));
        }
        switch (e.sizing) {
        case Sizing::Fixed:
            EXPECT_EQ(l->width(), platform::twips(e.width));
            EXPECT_EQ(l->height(), platform::twips(e.height));
            break;
        case Sizing::ToText: {
            // the text stands where its alignment puts it in the designed box
            EXPECT_EQ(l->size(), l->sizeHint());
            const int left = platform::twips(e.left);
            const int right = left + platform::twips(e.width);
            if (e.alignment & Qt::AlignRight) {
                EXPECT_EQ(l->geometry().right() + 1, right);
            } else if (e.alignment & Qt::AlignHCenter) {
                EXPECT_NEAR(l->x() + l->width() / 2.0, (left + right) / 2.0, 1);
            } else {
                EXPECT_EQ(l->x(), left);
            }
            break;
        }
        case Sizing::Downwards:
            EXPECT_EQ(l->width(), platform::twips(e.width));
            EXPECT_GE(l->height(), l->heightForWidth(l->width()));
            break;
        }
    }
}

// Where a label's text lies, in the pixels of the window that holds it.
inline QRect textRect(const QWidget *control)
{
    const QFontMetrics metrics(control->font());
    // a label that cuts its text is read as it draws it
    if (const auto *cut = qobject_cast<const platform::FittedLabel *>(control)) {
        return metrics.boundingRect(cut->textRoom(), int(cut->alignment()), cut->shownText())
            .translated(cut->pos());
    }
    const auto *label = qobject_cast<const QLabel *>(control);
    if (!label)
        return QRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return metrics.boundingRect(label->contentsRect(), flags, label->text())
        .translated(label->pos());
}

// Where a label's text leaves ink, in the pixels of the window that holds it:
// the letters themselves, without the room the font keeps below them.
inline QRect inkRect(QWidget *label)
{
    QImage image(label->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    return ink.translated(label->pos());
}

// Whether a label's text, every line of it, fits its place at its font.
inline bool textFits(const QWidget *label)
{
    const QRect text = textRect(label);
    return text.width() <= label->width() && text.height() <= label->height();
}

// The drawing alone, as the window draws it behind its labels, in window
// pixels from the window's top-left corner, rendered `scale` times finer.
class DrawingImage
{
public:
    DrawingImage(QWidget &window, int scale)
        : m_scale(scale)
    {
        QWidget *picture = window.findChild<DiagramPicture *>();
        if (!picture) {
            ADD_FAILURE() << "no drawing in " << window.metaObject()->className();
            return;
        }
        m_origin = picture->pos();
        m_image = QImage(picture->size() * scale, QImage::Format_RGB32);
        m_image.fill(Qt::white);
        QPainter painter(&m_image);
        painter.scale(scale, scale);
        picture->render(&painter);
    }

    // Pixels of the drawing's lines (anything not white) in the rectangle.
    int linePixels(const QRect &windowRect) const
    {
        const QRect r((windowRect.topLeft() - m_origin) * m_scale, windowRect.size() * m_scale);
        int count = 0;
        for (int y = std::max(0, r.top()); y <= std::min(r.bottom(), m_image.height() - 1); ++y)
            for (int x = std::max(0, r.left()); x <= std::min(r.right(), m_image.width() - 1); ++x)
                count += qGray(m_image.pixel(x, y)) < 245;
        return count;
    }

    const QImage &image() const { return m_image; }

private:
    int m_scale;
    QPoint m_origin;
    QImage m_image;
};

// The labels of both diagrams that carry numbers.
inline std::vector<const QLabel *> numberLabels(const DiagramLabels &d)
{
    return { d.EmissionLabel, d.TransferLabel, d.Flux9Label, d.Flux8Label, d.FluxNetLabel,
        d.Flux7Label, d.Flux4Label, d.Flux3Label, d.Flux1Label, d.Flux2Label, d.AirLabel1,
        d.InflowLabel1, d.WaterLabel1, d.SedimentLabel1, d.lblSysTotals[1] };
}

// A diagram as a reader needs it: every visible text fits its place, lies
// inside the window and meets no other text; neither the heading nor any
// number touches a line of the drawing, nor a number one of the frames (a
// pixel apart at least).
inline void expectClearLayout(QWidget &window, const DiagramLabels &d)
{
    const DrawingImage drawing(window, 4);
    EXPECT_EQ(drawing.linePixels(textRect(d.lblChemicalInLake).adjusted(-1, -1, 1, 1)), 0)
        << "the heading touches the drawing";
    for (const QLabel *number : numberLabels(d)) {
        SCOPED_TRACE(
            number->objectName().toStdString() + " \"" + number->text().toStdString() + "\"");
        const QRect around = textRect(number).adjusted(-1, -1, 1, 1);
        EXPECT_EQ(drawing.linePixels(around), 0) << "touches the drawing";
        for (const QFrame *frame : d.Shape1) {
            const QRect inner = frame->geometry().adjusted(1, 1, -1, -1);
            EXPECT_TRUE(inner.contains(around) || !frame->geometry().intersects(around))
                << "touches a frame";
        }
    }
    std::vector<QWidget *> shown;
    for (QWidget *l : window.findChildren<QWidget *>()) {
        if (l->isVisibleTo(&window) && !labelText(l).isEmpty())
            shown.push_back(l);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        QWidget *a = shown[i];
        SCOPED_TRACE(labelText(a).toStdString());
        EXPECT_TRUE(textFits(a)) << "text " << textRect(a).width() << " x " << textRect(a).height()
                                 << " wider or taller than its place " << a->width() << " x "
                                 << a->height();
        EXPECT_TRUE(window.rect().contains(textRect(a))) << "outside the window";
        const QRect ink = inkRect(a);
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(ink.intersects(inkRect(shown[j])))
                << "meets \"" << labelText(shown[j]).toStdString() << "\"";
    }
}

// Runs a check for both chemical types, with five fills that put every
// member once into each of the formatter's bands, so each label meets its
// widest text.
template <class Check> void forEveryTypeAndBand(Check check)
{
    for (int16_t type : { int16_t(1), int16_t(2) }) {
        for (int start = 100; start < 105; ++start) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", values from " << start);
            ModelState.ChemicalType = type;
            fillDistinctResults(start);
            check();
        }
    }
}

// Chemical and lake names that make a heading of two lines and more.
struct LongHeading
{
    const char *chemical;
    const char *lake;
};
inline const LongHeading LongHeadings[] = {
    { "2,2',4,4',5,5'-Hexachlorobiphenyl (PCB 153), technical grade",
        "Lake of the Woods (Minnesota and Ontario basins)" },
    { "Hexachlorobiphenyl (PCB 153)",
        "Lake of the Woods, Rainy River, Shoal Lake and Whitefish Bay" },
    { "1,2,3,4,5,6-Hexachlorocyclohexane (gamma isomer, lindane), technical grade of 99 percent",
        "Lake of the Woods (Minnesota and Ontario basins, with Shoal Lake, Whitefish Bay and the "
        "Northwest Angle Inlet, as surveyed in the long summer of the year before)" },
};
