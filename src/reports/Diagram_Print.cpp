#include "reports/Diagram_Print.h"

#include "model/ModelState.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FittedLabel.h"
#include "platform/text/LineBreaks.h"
#include "platform/windows/Twips.h"

#include <QLabel>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <numeric>

namespace {

constexpr Qt::Alignment LeftTop = Qt::AlignLeft | Qt::AlignTop;

DiagramPlaces paperPlaces()
{
    DiagramPlaces p;
    p.lblModel = { 120, 0, 0, 0 };
    p.version = { 120, 360, 1155, 240 };
    p.lblChemicalInLake = { 1650, 120, 7995, 240 };
    p.lblMedia = { { { 4200, 2880, 2415, 195 }, { 4200, 5040, 2415, 195 },
        { 1080, 2640, 1485, 195 }, { 4920, 840, 375, 195 } } };
    p.TransferUnitsLabel = { 8040, 1080, 1095, 735 };
    p.EmissionLabel = { 2520, 1800, 1020, 195 };
    p.TransferLabel = { 2880, 2640, 990, 195 };
    p.Flux9Label = { 4320, 2040, 780, 195 };
    p.Flux8Label = { 5640, 2400, 780, 195 };
    p.FluxNetLabel = { 7800, 2640, 930, 195 };
    p.Flux7Label = { 7800, 3240, 780, 195 };
    p.Flux4Label = { 4320, 4440, 780, 195 };
    p.Flux3Label = { 5685, 4560, 780, 195 };
    p.Flux1Label = { 7800, 4920, 780, 195 };
    p.Flux2Label = { 7800, 5400, 780, 195 };
    p.AirLabel1 = { 4920, 1080, 660, 195 };
    p.InflowLabel1 = { 1320, 2880, 900, 195 };
    p.WaterLabel1 = { 4890, 3120, 930, 195 };
    p.SedimentLabel1 = { 4800, 5280, 1140, 195 };
    p.lblSysTotals = { { { 1680, 4920, 1455, 375 }, { 1680, 5160, 1455, 1455 } } };
    p.Shape1 = { { { 1560, 4800, 1695, 1935 }, { 240, 4200, 1215, 2535 } } };
    return p;
}

constexpr int BoxLeft = 120;
constexpr int BoxWidth = 3735;
constexpr int BoxHeight = 495;
constexpr int SimIDTop = 720;
constexpr int CommentsTop = 1200;
// The drawing begins below the comment's designed box.
constexpr int DrawingTop = CommentsTop + BoxHeight;

QLabel *textBox(QWidget *parent, int top)
{
    return platform::label(parent, QString(), BoxLeft, top, BoxWidth, BoxHeight, false, LeftTop);
}

// The text broken into lines that fit the box's width, long words too; the
// box keeps its width and takes the height of its lines.
void holdWrapped(QLabel *box)
{
    const QStringList lines
        = platform::breakLines(box->text(), box->font(), box->contentsRect().width());
    box->setText(lines.join(QLatin1Char('\n')));
    box->resize(box->width(), box->sizeHint().height());
}

// How much taller a box's text is than its designed two lines, the caption
// and one line of text.
int heightBeyondTwoLines(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    const auto height = [&metrics](const QString &text) {
        return metrics.boundingRect(QRect(), 0, text).height();
    };
    return std::max(0, height(text) - height(QStringLiteral("Caption\nText")));
}

// How far the comment's box, taller by its lines, reaches below its designed
// box; less than nothing where its lines leave part of that box free.
int heightBeyondBox(const QLabel *box, const QString &text)
{
    const QFontMetrics metrics(box->font());
    const int frame
        = box->sizeHint().height() - metrics.boundingRect(QRect(), 0, box->text()).height();
    return metrics.boundingRect(QRect(), 0, text).height() + frame - platform::twips(BoxHeight);
}

// A wrapped box keeps the lines that reach at most `room` pixels beyond what
// it was designed for, two lines at least; where lines are left out, the last
// one kept ends in "…".
void cutToRoom(QLabel *box, int room, const std::function<int(const QString &)> &beyond)
{
    const QStringList lines = box->text().split(QLatin1Char('\n'));
    qsizetype kept = lines.size();
    while (kept > 2 && beyond(lines.first(kept).join(QLatin1Char('\n'))) > room)
        --kept;
    if (kept == lines.size())
        return;
    box->setText(platform::firstLines(lines, kept, box->font(), box->contentsRect().width())
                     .join(QLatin1Char('\n')));
    box->resize(box->width(), box->sizeHint().height());
}

// Shares the room among the needs: the smallest need first, each taking what
// it needs or an equal part of what is left, so that what one leaves goes to
// the others.
template <size_t N> std::array<int, N> shareRoom(const std::array<int, N> &needs, int room)
{
    std::array<size_t, N> order;
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(
        order.begin(), order.end(), [&needs](size_t a, size_t b) { return needs[a] < needs[b]; });
    std::array<int, N> given {};
    int waiting = int(N);
    for (size_t i : order) {
        given[i] = std::clamp(needs[i], 0, room / waiting);
        room -= given[i];
        --waiting;
    }
    return given;
}

}

Diagram_Print::Diagram_Print(int paperHeightTwips, QWidget *parent)
    : DiagramLabels(parent)
    , m_paperHeight(paperHeightTwips)
{
    createControls();
}

void Diagram_Print::createControls()
{
    createDiagramControls(9720, 6855, paperPlaces());
    lblSimID = textBox(this, SimIDTop);
    lblAddComments = textBox(this, CommentsTop);

    const int lefts[] = { 7440, 7920, 7440, 7920 };
    const int tops[] = { 6360, 6360, 6600, 6600 };
    const char *captions[] = { "Date:", "date", "Time:", "time" };
    for (size_t i = 0; i < lblDate.size(); ++i) {
        const bool caption = i % 2 == 0;
        lblDate[i] = platform::label(this, QString::fromLatin1(captions[i]), lefts[i], tops[i],
            caption ? 480 : 975, 255, false, LeftTop);
        if (caption)
            lblDate[i]->resize(lblDate[i]->sizeHint());
        lblDate[i]->hide();
    }
}

void Diagram_Print::Form_Load()
{
    loadPicture();
    setNameLabels();
    lblSimID->setText(
        QStringLiteral("Simulation Id.: \n") + QString::fromStdString(ModelState.SimulationID));
    lblAddComments->setText(QStringLiteral("Additional Comments:\n")
        + QString::fromStdString(ModelState.SimulationComments));
    fitOnPaper();
    setFlowLabels();
    setCompartmentLabels();
    setTransferAndTotals(QStringLiteral("Residence Time"));
}

// The heading, the identifier and the comment take the room that they need
// beyond their designed boxes as long as the drawing stays whole on the
// paper, at its designed size; a text that needs more is cut with "…" (the
// report prints it whole).
void Diagram_Print::fitOnPaper()
{
    holdWrapped(lblSimID);
    holdWrapped(lblAddComments);
    // paper smaller than the window leaves no room to share
    const int room
        = m_paperHeight > 0 ? std::max(0, platform::twips(m_paperHeight) - height()) : INT_MAX / 2;
    // a short comment leaves part of its box to a long identifier
    const int comment = heightBeyondBox(lblAddComments, lblAddComments->text());
    const std::array<int, 3> needs = { headingOverrun(),
        heightBeyondTwoLines(lblSimID->font(), lblSimID->text()), std::max(0, comment) };
    const std::array<int, 3> given = shareRoom(needs, room - std::min(0, comment));
    fitIdentifierAndComment(given[1], given[2]);
    keepHeadingClear(given[0]);
}

// The comment moves down by the lines the identifier takes beyond its
// designed two, so the gap between them stays as designed, and where they
// take more than their designed room the drawing with everything on it moves
// down by as much and the page grows.
void Diagram_Print::fitIdentifierAndComment(int idRoom, int commentRoom)
{
    const QFont idFont = lblSimID->font();
    const auto idBeyond
        = [&idFont](const QString &text) { return heightBeyondTwoLines(idFont, text); };
    cutToRoom(lblSimID, idRoom, idBeyond);
    lblAddComments->move(
        lblAddComments->x(), platform::twips(CommentsTop) + idBeyond(lblSimID->text()));
    cutToRoom(lblAddComments, commentRoom,
        [this](const QString &text) { return heightBeyondBox(lblAddComments, text); });
    const int overrun = lblAddComments->geometry().bottom() + 1 - platform::twips(DrawingTop);
    if (overrun > 0)
        moveDrawingDown(
            overrun, { lblModel, version, lblChemicalInLake, lblSimID, lblAddComments });
}

void Diagram_Print::setDateStamp(bool shown, const QString &date, const QString &time)
{
    for (QLabel *label : lblDate)
        label->setVisible(shown);
    if (!shown)
        return;
    lblDate[1]->setText(date);
    lblDate[3]->setText(time);
}
