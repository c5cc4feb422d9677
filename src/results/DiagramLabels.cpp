/*
 * Lays out and fills a white diagram window: an SVG picture spans the client area behind boxes and
 * labels placed in twips from DiagramPlaces, and the setters then write ModelState values into
 * those labels. createDiagramControls has to run first, because every other method writes into the
 * labels it makes. Value labels shrink or grow to their text but keep the edge their alignment
 * names. The heading keeps its width and wraps downwards, and keepHeadingClear, which reads the
 * heading's height and so follows setNameLabels, moves the rest of the drawing and the window down
 * by any extra height.
 */
#include "results/DiagramLabels.h"

#include "model/ModelState.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FittedLabel.h"
#include "platform/controls/Pictures.h"
#include "platform/files/AppPath.h"
#include "platform/windows/Twips.h"
#include "results/ResultsPageParts.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

using results::value;

namespace {

constexpr Qt::Alignment LeftTop = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment MiddleTop = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment RightTop = Qt::AlignRight | Qt::AlignTop;

// The heading's designed box: one line, above the cloud of the drawing.
constexpr int HeadingTop = 120;
constexpr int HeadingLineHeight = 240;

QLabel *placed(QWidget *parent, const QString &text, const DiagramPlace &p, Qt::Alignment alignment,
    bool bold = false)
{
    return platform::label(parent, text, p.left, p.top, p.width, p.height, bold, alignment);
}

// A label sized to its text keeps its top, and its text stays where its
// alignment puts it in the designed box: the left edge, the middle or the
// right edge stays, so a long number grows away from the line it labels.
void sizeToText(QLabel *label)
{
    // For example, a right-aligned box at left 100 px and 200 px wide, holding text 80 px wide,
    // moves to left 100 + 200 - 80 = 220; a centred one moves to 100 + 60 = 160.
    const QRect box = label->geometry();
    const QSize text = label->sizeHint();
    int left = box.left();
    if (label->alignment() & Qt::AlignHCenter)
        left += (box.width() - text.width()) / 2;
    else if (label->alignment() & Qt::AlignRight)
        left += box.width() - text.width();
    // The height also comes from the size hint, so the box may shrink or grow in both directions
    // while its top stays put.
    label->setGeometry(QRect(QPoint(left, box.top()), text));
}

// Keeps its width and grows or shrinks downwards to hold its wrapped words.
void wrapDownwards(QWidget *label)
{
    // The heading's word wrap, set in createDiagramControls, is what makes heightForWidth give the
    // height of its wrapped lines.
    label->resize(label->width(), label->heightForWidth(label->width()));
}

void setSized(QLabel *label, const QString &text)
{
    label->setText(text);
    sizeToText(label);
}

QString fugacityUnit()
{
    // Type 2 shows its fugacity column in mol per cubic metre, and every other type shows it in
    // Pa.
    if (ModelState.ChemicalType == 2)
        return QStringLiteral(" mol/m") + QString::fromStdString(ModelState.SuperscriptThree);
    return QStringLiteral(" Pa");
}

// Appends a line break; each multi-line label passes its last part without it, so the text ends
// without a blank line.
QString line(const QString &text) { return text + QLatin1Char('\n'); }

}

DiagramLabels::DiagramLabels(QWidget *parent)
    : platform::Form(parent)
{
}

void DiagramLabels::createDiagramControls(
    int clientWidth, int clientHeight, const DiagramPlaces &places)
{
    setClientSizeTwips(clientWidth, clientHeight);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    // Without auto-fill, the palette's white window colour would not be painted behind the
    // picture.
    setAutoFillBackground(true);

    // made first, so that every label and shape stands over it
    m_picture = new DiagramPicture(this);
    // Spans the whole client area, so the drawing is stretched to the window's designed size.
    platform::placeTwips(m_picture, 0, 0, clientWidth, clientHeight);

    // The count comes from the Shape1 array, so places.Shape1 needs at least as many entries.
    for (size_t i = 0; i < Shape1.size(); ++i) {
        const DiagramPlace &p = places.Shape1[i];
        Shape1[i] = new QFrame(this);
        Shape1[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        Shape1[i]->setLineWidth(1);
        platform::placeTwips(Shape1[i], p.left, p.top, p.width, p.height);
    }

    lblModel = placed(this, QStringLiteral("TARNO"), places.lblModel, LeftTop, true);
    lblModel->setFont(platform::dialogFont(18, true));
    // Sized only after the 18-point font is set, so that the text is measured in the font it is
    // shown in.
    sizeToText(lblModel);
    // Left empty here; setNameLabels writes the version text and sizes the label to it.
    version = placed(this, QString(), places.version, LeftTop);
    version->setFont(platform::dialogFont(9.75, true));
    const DiagramPlace &heading = places.lblChemicalInLake;
    lblChemicalInLake = platform::fittedNameLabel(
        this, heading.left, heading.top, heading.width, heading.height, false, MiddleTop);
    lblChemicalInLake->setFont(platform::dialogFont(9.75, true));
    lblChemicalInLake->setWordWrap(true);

    const char *media[] = { "Water", "Sediment", "Inflow Water", "Air" };
    for (size_t i = 0; i < lblMedia.size(); ++i)
        lblMedia[i] = placed(
            this, QString::fromLatin1(media[i]), places.lblMedia[i], Qt::AlignCenter, true);

    TransferUnitsLabel = placed(this, QStringLiteral("All transfers have units of kg/year."),
        places.TransferUnitsLabel, LeftTop);
    TransferUnitsLabel->setWordWrap(true);

    // The value labels all start empty, and their alignments decide which edge stays fixed when
    // setFlowLabels and the other setters size them to their numbers.
    EmissionLabel = placed(this, QString(), places.EmissionLabel, RightTop);
    TransferLabel = placed(this, QString(), places.TransferLabel, MiddleTop);
    Flux9Label = placed(this, QString(), places.Flux9Label, RightTop);
    Flux8Label = placed(this, QString(), places.Flux8Label, LeftTop);
    FluxNetLabel = placed(this, QString(), places.FluxNetLabel, LeftTop);
    Flux7Label = placed(this, QString(), places.Flux7Label, LeftTop);
    Flux4Label = placed(this, QString(), places.Flux4Label, RightTop);
    Flux3Label = placed(this, QString(), places.Flux3Label, LeftTop);
    Flux1Label = placed(this, QString(), places.Flux1Label, LeftTop);
    Flux2Label = placed(this, QString(), places.Flux2Label, LeftTop);

    AirLabel1 = placed(this, QString(), places.AirLabel1, MiddleTop);
    InflowLabel1 = placed(this, QString(), places.InflowLabel1, MiddleTop);
    WaterLabel1 = placed(this, QString(), places.WaterLabel1, MiddleTop);
    SedimentLabel1 = placed(this, QString(), places.SedimentLabel1, MiddleTop);

    lblSysTotals[0] = placed(this, QString(), places.lblSysTotals[0], LeftTop);
    QFont italic = platform::dialogFont();
    italic.setItalic(true);
    // Only the "Chemical Summary" caption is italic; the totals below use the plain dialog font.
    lblSysTotals[0]->setFont(italic);
    lblSysTotals[1] = placed(this, QString(), places.lblSysTotals[1], LeftTop);
    // "Overall Residence Time" is wider than the box; its last word takes a
    // line of its own in the room left below the five lines
    lblSysTotals[1]->setWordWrap(true);
}

// False before createDiagramControls has made the picture, and also when the loaded drawing is not
// valid.
bool DiagramLabels::hasPicture() const { return m_picture && !m_picture->isEmpty(); }

void DiagramLabels::loadPicture()
{
    // Passes both the file in the application folder and the resource copy; hasPicture then tells
    // whether a valid drawing came of it.
    m_picture->load(platform::appFile(QStringLiteral("/images/TARNOdiag.svg")),
        QStringLiteral(":/images/TARNOdiag.svg"));
}

void DiagramLabels::setNameLabels()
{
    setSized(version, QString::fromStdString(ModelState.VersionText));
    // Sets the text without resizing to it: the heading keeps its designed width, and the next
    // line only changes its height.
    lblChemicalInLake->setText(QString::fromStdString(ModelState.ChemicalName)
        + QStringLiteral("  in  ") + QString::fromStdString(ModelState.LakeName));
    wrapDownwards(lblChemicalInLake);
}

// A heading of more lines than its designed one would run into the cloud and
// the labels below it: everything under the heading moves down by as much,
// and the window grows by as much. A heading that needs more than the room
// shows the lines that fit, cut with "…", and whole as its tooltip.
void DiagramLabels::keepHeadingClear(int room)
{
    // Height minus overrun is the one-line height from the heading's top to its designed bottom.
    // For example, a heading at top 8 px, 48 px tall, with the designed bottom at 24 px, has an
    // overrun of 32, so tallest is 16 + room; with room 20 it is cut to 36 px. A negative room
    // counts as 0.
    const int tallest = lblChemicalInLake->height() - headingOverrun() + std::max(0, room);
    if (lblChemicalInLake->height() > tallest)
        lblChemicalInLake->resize(lblChemicalInLake->width(), tallest);
    const int overrun = headingOverrun();
    if (overrun > 0)
        moveDrawingDown(overrun, { lblModel, version, lblChemicalInLake });
}

int DiagramLabels::headingOverrun() const
{
    // QRect::bottom() is one pixel above the true bottom edge, hence the + 1 before the comparison
    // with the designed line.
    return lblChemicalInLake->geometry().bottom() + 1
        - platform::twips(HeadingTop + HeadingLineHeight);
}

void DiagramLabels::moveDrawingDown(int pixels, std::initializer_list<const QWidget *> staying)
{
    QWidget *client = clientArea();
    // Only direct children of the client area move; widgets nested inside them move along with
    // their parent.
    for (QWidget *child : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (std::find(staying.begin(), staying.end(), child) == staying.end())
            child->move(child->x(), child->y() + pixels);
    }
    // The client area grows by the same amount, so the items that moved down still fit inside the
    // window.
    setClientHeight(client->height() + pixels);
}

void DiagramLabels::setFlowLabels()
{
    // Each number is written and then sized, so every flow label's box fits its value.
    setSized(EmissionLabel, value(ModelState.EmissionKg));
    setSized(Flux9Label, value(ModelState.AirToWaterKg));
    setSized(Flux8Label, value(ModelState.WaterToAirKg));
    setSized(FluxNetLabel, value(ModelState.OutflowKg));
    setSized(Flux7Label, value(ModelState.ProcessRatesKg[7]));
    setSized(Flux1Label, value(ModelState.ProcessRatesKg[1]));
    setSized(Flux2Label, value(ModelState.ProcessRatesKg[2]));
    setSized(Flux3Label, value(ModelState.SedimentToWaterKg));
    setSized(Flux4Label, value(ModelState.WaterToSedimentKg));
}

void DiagramLabels::setCompartmentLabels()
{
    // any other type keeps the designed captions
    const int type = ModelState.ChemicalType;
    if (type != 1 && type != 2 && type != 3)
        return;
    const QString unit = fugacityUnit();
    const QString perCubicMetre
        = QStringLiteral(" ng/m") + QString::fromStdString(ModelState.SuperscriptThree);
    const ModelStateRecord &m = ModelState;
    // Air and inflow show two lines, fugacity and concentration; water adds the amount in kg above
    // these, and sediment also adds a concentration per gram dry weight below them.
    setSized(AirLabel1,
        line(value(m.Fugacities[4]) + unit) + value(m.BulkConcentrationsNg[4]) + perCubicMetre);
    setSized(InflowLabel1,
        line(value(m.Fugacities[3]) + unit) + value(m.BulkConcentrationsNg[3])
            + QStringLiteral(" ng/L"));
    setSized(WaterLabel1,
        line(value(m.AmountsKg[1]) + QStringLiteral(" kg")) + line(value(m.Fugacities[1]) + unit)
            + value(m.BulkConcentrationsNg[1]) + QStringLiteral(" ng/L"));
    setSized(SedimentLabel1,
        line(value(m.AmountsKg[2]) + QStringLiteral(" kg")) + line(value(m.Fugacities[2]) + unit)
            + line(value(m.BulkConcentrationsNg[2]) + perCubicMetre)
            + value(m.PhaseConcentrationsNg[2][2]) + QStringLiteral(" ng/g dry wt"));
}

void DiagramLabels::setTransferAndTotals(const QString &residenceHeading)
{
    // Only the transfer number is sized to its text; the totals keep their designed boxes, and the
    // second one wraps.
    setSized(TransferLabel, value(ModelState.InflowKg));
    lblSysTotals[0]->setText(QStringLiteral("Chemical Summary"));
    const QString indent = QStringLiteral("     ");
    // Five lines, the last without a break: a caption, the mass in kg, the caller's residence
    // heading, then the residence time in hours and in years.
    lblSysTotals[1]->setText(line(QStringLiteral("Mass in System"))
        + line(indent + value(ModelState.TotalAmountKg) + QStringLiteral(" kg"))
        + line(residenceHeading)
        + line(indent + value(ModelState.ResidenceTimeSystemH) + QStringLiteral(" h")) + indent
        + value(ModelState.ResidenceTimeSystemY) + QStringLiteral(" y"));
}

DiagramPicture::DiagramPicture(QWidget *parent)
    : QWidget(parent)
    , m_renderer(new QSvgRenderer(this))
{
    // Lets clicks pass through to whatever lies under the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

DiagramPicture::~DiagramPicture() = default;

void DiagramPicture::load(const QString &path, const QString &builtInCopy)
{
    platform::loadDrawing(*m_renderer, path, builtInCopy);
    // Repaints, so a newly loaded drawing shows at once.
    update();
}

bool DiagramPicture::isEmpty() const { return !m_renderer->isValid(); }

void DiagramPicture::paintEvent(QPaintEvent *)
{
    // Without a valid drawing nothing is painted, and the window's white background shows through.
    if (!m_renderer->isValid())
        return;
    QPainter painter(this);
    // Stretches the drawing to the widget's exact rectangle, so its corners meet the widget's
    // corners whatever the window's proportions.
    m_renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
    m_renderer->render(&painter, QRectF(rect()));
}
