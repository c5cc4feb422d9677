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
    explicit Diagram_Print(QWidget *parent = nullptr);

    QLabel *lblSimID = nullptr;
    QLabel *lblAddComments = nullptr;
    // "Date:", the date, "Time:", the time; hidden unless a stamp is asked for
    std::array<QLabel *, 4> lblDate {};

    void Form_Load() override;

    // Shows the four date labels with the date and time given, or hides them.
    void setDateStamp(bool shown, const QString &date, const QString &time);

    // The height in twips of the paper that the next loads lay themselves out
    // for; 0, as at the start, for paper of no limit.
    static void setPaperHeight(int twips);

private:
    void createControls();
    void fitOnPaper();
    void fitIdentifierAndComment(int idRoom, int commentRoom);
};
