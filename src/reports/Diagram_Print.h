#pragma once

#include "results/DiagramLabels.h"

#include <array>

// The lake diagram laid out for paper, never shown on the screen: loaded,
// printed as one page and unloaded by PrintDiagram. Besides the screen
// diagram's labels it carries the identifier, the comment and, when asked,
// the date and time of printing.
class Diagram_Print : public DiagramLabels
{
    Q_OBJECT
public:
    // Laid out for paper of this height in twips; 0 for paper of no limit.
    explicit Diagram_Print(int paperHeightTwips = 0, QWidget *parent = nullptr);

    QLabel *lblSimID = nullptr;
    QLabel *lblAddComments = nullptr;
    // "Date:", the date, "Time:", the time; hidden unless a stamp is asked for
    std::array<QLabel *, 4> lblDate {};

    void Form_Load() override;

    // Shows the four date labels with the date and time given, or hides them.
    void setDateStamp(bool shown, const QString &date, const QString &time);

private:
    void createControls();
    void fitOnPaper();
    void fitIdentifierAndComment(int idRoom, int commentRoom);

    const int m_paperHeight;
};
