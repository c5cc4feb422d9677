#pragma once

#include "platform/windows/Form.h"

#include <QString>

#include <array>
#include <initializer_list>

class QFrame;
class QLabel;
namespace platform {
class FittedLabel;
}
class DiagramPicture;
class QSvgRenderer;

// Where a label or shape stands, in twips from the window's inner top-left corner.
struct DiagramPlace
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The places of the labels and shapes that both diagrams carry.
struct DiagramPlaces
{
    DiagramPlace lblModel, version, lblChemicalInLake;
    std::array<DiagramPlace, 4> lblMedia;
    DiagramPlace TransferUnitsLabel;
    DiagramPlace EmissionLabel, TransferLabel, Flux9Label, Flux8Label, FluxNetLabel, Flux7Label,
        Flux4Label, Flux3Label, Flux1Label, Flux2Label;
    DiagramPlace AirLabel1, InflowLabel1, WaterLabel1, SedimentLabel1;
    std::array<DiagramPlace, 2> lblSysTotals;
    std::array<DiagramPlace, 2> Shape1;
};

// The lake diagram that the screen window and the printed page share: the
// drawing behind, the fixed texts and the labels that carry the last
// Compute, filled by the same rules for both.
class DiagramLabels : public platform::Form
{
    Q_OBJECT
public:
    explicit DiagramLabels(QWidget *parent = nullptr);

    QLabel *lblModel = nullptr;
    QLabel *version = nullptr;
    platform::FittedLabel *lblChemicalInLake = nullptr;
    std::array<QLabel *, 4> lblMedia {};
    QLabel *TransferUnitsLabel = nullptr;
    QLabel *EmissionLabel = nullptr;
    QLabel *TransferLabel = nullptr;
    QLabel *Flux9Label = nullptr;
    QLabel *Flux8Label = nullptr;
    QLabel *FluxNetLabel = nullptr;
    QLabel *Flux7Label = nullptr;
    QLabel *Flux4Label = nullptr;
    QLabel *Flux3Label = nullptr;
    QLabel *Flux1Label = nullptr;
    QLabel *Flux2Label = nullptr;
    QLabel *AirLabel1 = nullptr;
    QLabel *InflowLabel1 = nullptr;
    QLabel *WaterLabel1 = nullptr;
    QLabel *SedimentLabel1 = nullptr;
    std::array<QLabel *, 2> lblSysTotals {};
    std::array<QFrame *, 2> Shape1 {};

    // Whether a drawing stands behind the labels: the file's, or the built-in
    // copy when the file is missing or unreadable.
    bool hasPicture() const;

protected:
    // Makes the drawing, the shapes and the shared labels at their places.
    void createDiagramControls(int clientWidth, int clientHeight, const DiagramPlaces &places);

    // The load steps both windows take, in the order each calls them.
    void loadPicture();
    void setNameLabels();
    // The heading grows by at most `room` pixels beyond its designed line.
    void keepHeadingClear(int room);
    // How far the whole heading reaches below its designed line, in pixels.
    int headingOverrun() const;
    void setFlowLabels();
    void setCompartmentLabels();
    void setTransferAndTotals(const QString &residenceHeading);

    // Moves every control but those staying down, and grows the window by as much.
    void moveDrawingDown(int pixels, std::initializer_list<const QWidget *> staying);

private:
    DiagramPicture *m_picture = nullptr;
};

// The lake drawing as the diagram windows show it, stretched over the whole
// window: the picture file, or the copy built into the program.
class DiagramPicture : public QWidget
{
    Q_OBJECT
public:
    explicit DiagramPicture(QWidget *parent);
    ~DiagramPicture() override;

    // The file's drawing, or the built-in copy where the file will not do.
    void load(const QString &path, const QString &builtInCopy);
    bool isEmpty() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer *m_renderer = nullptr;
};
