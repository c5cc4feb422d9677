/*
 * Checks that the texts in a window's controls fit where they are drawn, and that labels paint the
 * text a test expects. unfitTexts shows the window if needed and lets one Walker visit every
 * visible child, once for each tab page, then returns what the Walker gathered. The Walker
 * measures each kind of control with its font metrics against its room, narrowed by every parent's
 * rect. It records a named, placed report at most once for each control and text. drawsText
 * renders a label onto white and compares which pixels are inked with those of the expected text,
 * drawn by a QPainter in the same room; showsCut builds on it.
 */
#include "common/TextFit.h"

#include "platform/controls/FittedLabel.h"
#include "platform/controls/Frame.h"
#include "platform/controls/PlainLabel.h"
#include "platform/windows/Twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <set>
#include <sstream>
#include <utility>

namespace {

// The part of the widget's rect that its parents up to the window leave
// uncovered, in the widget's own coordinates: what lies outside is not drawn.
QRect unclipped(const QWidget *widget, const QWidget *window)
{
    // Each step adds the widget's position in its parent to origin, so the parent's rect
    // translated by -origin is that parent in the first widget's coordinates. For example, a
    // 100x20 widget at 50,0 in a 120-wide parent is clipped to x 0 through 69.
    QRect clip = widget->rect();
    QPoint origin;
    // The loop stops at the window or at a widget with no parent, so the window's own rect is the
    // last clip applied.
    for (const QWidget *w = widget; w != window && w->parentWidget(); w = w->parentWidget()) {
        origin += w->pos();
        clip &= w->parentWidget()->rect().translated(-origin);
    }
    return clip;
}

// Names the nearest captioned group box or tab page around the control, for the failure message. A
// group box with no title is passed over for an outer one, and there is an empty string when
// neither is found.
QString container(const QWidget *control, const QWidget *window)
{
    for (const QWidget *w = control->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (const auto *box = qobject_cast<const QGroupBox *>(w); box && !box->title().isEmpty())
            return QStringLiteral(" in frame \"%1\"").arg(box->title());
        // A page of a QTabWidget sits in a QStackedWidget whose parent is the tab widget, so
        // indexOf on that widget gives the page's tab.
        const QWidget *stack = w->parentWidget();
        if (qobject_cast<const QStackedWidget *>(stack)) {
            if (const auto *tabs = qobject_cast<const QTabWidget *>(stack->parentWidget()))
                return QStringLiteral(" on tab \"%1\"").arg(tabs->tabText(tabs->indexOf(w)));
        }
    }
    return QString();
}

// The control by its name where it has one, else by its class; then where it
// stands in the window, in twips as the windows place their controls.
std::string controlName(const QWidget *control, const QWidget *window, const QString &part = {})
{
    QString name = control->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(control->metaObject()->className());
    const QPoint at = control->mapTo(window, QPoint(0, 0));
    name += QStringLiteral(" at %1,%2 twips")
                .arg(platform::pixelsToTwips(at.x()))
                .arg(platform::pixelsToTwips(at.y()));
    // part names a piece of the control, such as a cell or a caption, and comes between the
    // position and the container.
    return (name + part + container(control, window)).toStdString();
}

// Gathers UnfitText reports in unfit while visiting the window's visible children. One Walker
// serves every tab page, so m_reported stops a control that is seen on several pages from being
// reported more than once.
class Walker
{
public:
    Walker(QWidget &window, const OwnControlText &own)
        : m_window(window)
        , m_own(own)
    {
    }

    void walkShown()
    {
        // findChildren reaches every descendant. isVisible is false under a hidden parent, so
        // controls on pages behind the front tab wait until their page is brought forward.
        for (QWidget *w : m_window.findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            // The first kind that matches decides, so the caller's measure, and then FittedLabel,
            // take precedence over the general kinds below.
            if (const std::optional<DrawnText> drawn = m_own ? m_own(*w) : std::nullopt)
                check(w, drawn->text, drawn->needed, drawn->room);
            else if (auto *fitted = qobject_cast<platform::FittedLabel *>(w))
                checkFitted(fitted);
            else if (auto *label = qobject_cast<QLabel *>(w))
                checkLabel(label);
            else if (auto *button = qobject_cast<QPushButton *>(w))
                checkButton(button, QStyle::SE_PushButtonContents, Qt::AlignCenter);
            else if (auto *box = qobject_cast<QCheckBox *>(w))
                checkButton(box, QStyle::SE_CheckBoxContents, Qt::AlignLeft | Qt::AlignVCenter);
            else if (auto *option = qobject_cast<QRadioButton *>(w))
                checkButton(
                    option, QStyle::SE_RadioButtonContents, Qt::AlignLeft | Qt::AlignVCenter);
            else if (auto *frame = qobject_cast<QGroupBox *>(w))
                checkCaption(frame);
            else if (auto *grid = qobject_cast<QTableWidget *>(w))
                checkGrid(grid);
            else if (auto *area = qobject_cast<QTextEdit *>(w))
                checkTextArea(area);
        }
    }

    // Reports come in the order they are found: the front pages first, then each other page of
    // each tab widget.
    std::vector<UnfitText> unfit;

private:
    void add(const QWidget *control, const QString &text, const QRect &needed, const QRect &room,
        const QString &part = {})
    {
        const std::string name = controlName(control, &m_window, part);
        // The key is the full name, which holds the position and the part, together with the text.
        // A control met again on a later pass is dropped, while two cells with the same text still
        // differ by their part.
        if (!m_reported.insert({ name, text }).second)
            return;
        unfit.push_back({ name, text.toStdString(), needed.width(), needed.height(), room.width(),
            room.height() });
    }

    // The text drawn at `needed` shows whole only inside the room that the
    // control and its parents leave.
    void check(const QWidget *control, const QString &text, const QRect &needed, const QRect &room)
    {
        // An empty text is never reported, whatever its rect.
        const QRect shown = room & unclipped(control, &m_window);
        if (!text.isEmpty() && !shown.contains(needed))
            add(control, text, needed, shown);
    }

    // Each line as the label breaks it (a CR shows as a blank), wrapped where
    // the label wraps; the first line too wide is the one reported.
    void checkLabel(const QLabel *label)
    {
        const QString text = label->text();
        if (text.isEmpty())
            return;
        // what a plain label draws: a line it finds too wide shows cut with "…"
        if (auto *plain = qobject_cast<const platform::PlainLabel *>(label);
            plain && plain->isCut()) {
            // A cut plain label is reported without measuring it; needed is an empty QRect, so the
            // report gives its need as 0x0.
            add(label, text, QRect(), plain->textRoom(),
                QStringLiteral(" cut, shown as \"") + plain->shownText() + QStringLiteral("\""));
            return;
        }
        const int margin = label->margin();
        // The margin is taken off each side of contentsRect, the area the label lays its text out
        // in.
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        // visualAlignment swaps left and right in a right-to-left layout, so the bounding rect
        // lands where the label draws.
        const int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()))
            | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QFontMetrics metrics(label->font());
        const QRect needed = metrics.boundingRect(room, flags, text);
        const QRect shown = room & unclipped(label, &m_window);
        // A whole text that fits ends the check; only a text that does not fit is split to find
        // the line to report.
        if (shown.contains(needed))
            return;
        for (QString line : text.split(QLatin1Char('\n'))) {
            line.replace(QLatin1Char('\r'), QLatin1Char(' '));
            // Each line is measured alone in the same room, and the first one that crosses either
            // side of shown is the one reported.
            const QRect lineNeeded = metrics.boundingRect(room, flags, line);
            if (lineNeeded.left() < shown.left() || lineNeeded.right() > shown.right()) {
                add(label, line, lineNeeded, shown);
                return;
            }
        }
        add(label, text, needed, shown); // every line fits across, not all of them below another
    }

    // A label cut on purpose shows whole what it draws, whole or its
    // beginning and "…", and fits as long as its tooltip holds the whole text.
    void checkFitted(const platform::FittedLabel *label)
    {
        const QString text = label->text();
        const QRect room = label->textRoom();
        const int flags
            = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
        // needed is measured from shownText, what the label draws, rather than from text, so a
        // label that cuts is judged by its cut form.
        const QRect needed
            = QFontMetrics(label->font()).boundingRect(room, flags, label->shownText());
        const QRect shown = room & unclipped(label, &m_window);
        // A cut label whose tooltip holds the whole text falls through to the size check like any
        // other.
        if (label->isCut() && label->toolTip() != text)
            add(label, text, needed, shown, QStringLiteral(" cut, with no tooltip of it whole"));
        else if (!text.isEmpty() && !shown.contains(needed))
            add(label, text, needed, shown);
    }

    // Rich text fits its area, laid out at the area's width, where the area
    // has no scroll bar to reach the rest; and the area is not cut by the
    // window, or what scrolls into that part is never seen.
    void checkTextArea(const QTextEdit *area)
    {
        const QTextDocument *document = area->document();
        if (document->isEmpty())
            return;
        const QWidget *viewport = area->viewport();
        const QRect room = viewport->rect();
        const QRect shown = room & unclipped(viewport, &m_window);
        const QSize size = document->size().toSize();
        QRect needed(room.topLeft(), size);
        // Where a vertical scroll bar can appear, the height is capped at the room's, since the
        // rest scrolls into view. A document 300 high in a 200-high room then needs 200, so only a
        // cut by the window can fail.
        if (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            needed.setHeight(std::min(size.height(), room.height()));
        if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            needed.setWidth(std::min(size.width(), room.width()));
        if (!shown.contains(needed))
            add(area, document->toPlainText().left(60), needed, shown, QStringLiteral(" text"));
    }

    void checkButton(const QAbstractButton *button, QStyle::SubElement contents, int alignment)
    {
        // The option is filled as the button paints itself; the default and auto-default features
        // can change the contents rect the style returns.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (const auto *push = qobject_cast<const QPushButton *>(button)) {
            if (push->autoDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            if (push->isDefault())
                option.features |= QStyleOptionButton::DefaultButton;
        }
        const QRect room = button->style()->subElementRect(contents, &option, button);
        const QRect needed
            = QFontMetrics(button->font())
                  .boundingRect(room, alignment | Qt::TextShowMnemonic, button->text());
        check(button, button->text(), needed, room);
    }

    void checkCaption(const QGroupBox *frame)
    {
        const QString caption = frame->title();
        if (caption.isEmpty())
            return;
        const auto *drawn = qobject_cast<const platform::Frame *>(frame);
        // A platform::Frame gives the width its caption may take, while a plain group box offers
        // its whole width.
        const int room = drawn ? drawn->captionRoom() : frame->width();
        const QRect needed
            = QFontMetrics(frame->font()).boundingRect(QRect(), Qt::TextShowMnemonic, caption);
        if (needed.width() > room)
            add(frame, caption, needed, QRect(0, 0, room, needed.height()),
                QStringLiteral(" caption"));
    }

    // Cells against their column (or merged columns) less the margin that
    // item views leave each side of a text, as far as the grid shows them.
    void checkGrid(const QTableWidget *grid)
    {
        const QWidget *viewport = grid->viewport();
        // The text margin is the style's focus-frame margin plus one pixel; a metric of 2 leaves 3
        // pixels on each side of every cell.
        const int margin
            = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        const QRect shown = viewport->rect() & unclipped(viewport, &m_window);
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QTableWidgetItem *cell = grid->item(r, c);
                // Missing, empty and hidden cells are skipped, since a hidden row or column has no
                // drawn rect.
                if (!cell || cell->text().isEmpty() || grid->isRowHidden(r)
                    || grid->isColumnHidden(c))
                    continue;
                const QVariant cellFont = cell->data(Qt::FontRole);
                const QFont font = cellFont.isValid() ? cellFont.value<QFont>() : grid->font();
                // A text alignment of 0 means none is set; it is then taken as left and vertically
                // centred.
                int alignment = cell->textAlignment();
                if (alignment == 0)
                    alignment = Qt::AlignLeft | Qt::AlignVCenter;
                // visualRect is in the viewport's coordinates, the same as shown, and covers a
                // merged span, so a spanning cell is measured against all its columns.
                const QRect room
                    = grid->visualRect(grid->model()->index(r, c)).adjusted(margin, 0, -margin, 0);
                const QRect needed = QFontMetrics(font).boundingRect(room, alignment, cell->text());
                // A cell scrolled wholly out of view leaves room & shown empty, so its text is
                // reported as well.
                if (!(room & shown).contains(needed))
                    add(grid, cell->text(), needed, room & shown,
                        QStringLiteral(" cell %1,%2").arg(r).arg(c));
            }
        }
    }

    QWidget &m_window;
    const OwnControlText &m_own;
    std::set<std::pair<std::string, QString>> m_reported;
};

}

std::vector<UnfitText> unfitTexts(QWidget &window, const OwnControlText &own)
{
    // A hidden window is shown for the walk, because walkShown skips every control that is not
    // visible; it is hidden again at the end.
    const bool wasShown = window.isVisible();
    if (!wasShown)
        window.show();
    // processEvents lets the show and layout events run before anything is measured.
    QCoreApplication::processEvents();
    Walker walker(window, own);
    walker.walkShown();
    // Each visible tab widget brings every other page forward in turn, since the front pages were
    // walked above. A tab widget on a page that is not in front is not visible, so it is passed
    // over.
    for (QTabWidget *tabs : window.findChildren<QTabWidget *>()) {
        if (!tabs->isVisible())
            continue;
        const int front = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == front)
                continue;
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            walker.walkShown();
        }
        // The page that was in front is put back, so the walk leaves each tab widget as it found
        // it.
        tabs->setCurrentIndex(front);
    }
    if (!wasShown)
        window.hide();
    return walker.unfit;
}

std::string describeUnfit(const std::string &window, const std::vector<UnfitText> &unfit)
{
    std::ostringstream out;
    // Each report gives one line, such as 'Main: Save at 120,30 twips: "Save" needs 40x15 px, has
    // 30x15'.
    for (const UnfitText &u : unfit) {
        out << window << ": " << u.control << ": \"" << u.text << "\" needs " << u.neededWidth
            << "x" << u.neededHeight << " px, has " << u.roomWidth << "x" << u.roomHeight << "\n";
    }
    return out.str();
}

namespace {

// Which pixels of the image are not white: what a text drawn on white covers.
std::vector<bool> covered(const QImage &image)
{
    std::vector<bool> ink;
    // There is one flag per pixel, row by row, so two images of the same size compare equal only
    // when the same pixels are inked.
    ink.reserve(size_t(image.width()) * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink.push_back(image.pixel(x, y) != qRgb(255, 255, 255));
    return ink;
}

QImage white(const QSize &size)
{
    // RGB32 has no alpha, so after the white fill any pixel that a text touches reads as other
    // than white.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

}

testing::AssertionResult drawsText(QWidget *label, const QString &text, Qt::Alignment alignment)
{
    QRect room;
    // A FittedLabel gives its own text room. For a QLabel, the room is the contents rect less the
    // margin on each side, as the label lays out its text.
    if (const auto *fitted = qobject_cast<const platform::FittedLabel *>(label)) {
        room = fitted->textRoom();
    } else if (const auto *plain = qobject_cast<const QLabel *>(label)) {
        const int m = plain->margin();
        room = plain->contentsRect().adjusted(m, m, -m, -m);
    } else {
        return testing::AssertionFailure() << "not a label";
    }
    // what the label paints of itself, no background, no children
    QImage painted = white(label->size());
    // An empty region renders the whole label onto the white image, at its top-left corner.
    label->render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
    QImage expected = white(label->size());
    {
        QPainter painter(&expected);
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        // The expected text is drawn in black in the same room. Only which pixels are inked is
        // compared, not their colour, so the label's own text colour does not matter.
        painter.drawText(
            room, int(QStyle::visualAlignment(label->layoutDirection(), alignment)), text);
    }
    const std::vector<bool> ink = covered(painted);
    // A label that paints nothing fails with this message rather than with a mismatch.
    if (std::find(ink.begin(), ink.end(), true) == ink.end())
        return testing::AssertionFailure() << "paints no text";
    if (ink != covered(expected))
        return testing::AssertionFailure()
            << "does not paint \"" << text.toStdString() << "\" so aligned in its room";
    return testing::AssertionSuccess();
}

testing::AssertionResult showsCut(QWidget *control, const QString &text)
{
    const auto *label = qobject_cast<const platform::FittedLabel *>(control);
    if (!label)
        return testing::AssertionFailure() << "not a label that cuts its text";
    const QString shown = label->shownText();
    const QString ellipsis = QStringLiteral("\u2026");
    if (label->text() != text)
        return testing::AssertionFailure()
            << "reads back \"" << label->text().toStdString() << "\"";
    // The shown text must be a non-empty beginning of text followed by '…': "Long…" passes for
    // "Long name", while a bare "…" fails.
    if (!shown.endsWith(ellipsis) || shown.size() < 2 || !text.startsWith(shown.chopped(1)))
        return testing::AssertionFailure() << "shows \"" << shown.toStdString() << "\"";
    // The cut form's drawn width must not exceed the width of the text room.
    if (QFontMetrics(label->font()).horizontalAdvance(shown) > label->textRoom().width())
        return testing::AssertionFailure() << "draws past its width";
    if (label->toolTip() != text)
        return testing::AssertionFailure()
            << "tooltip \"" << label->toolTip().toStdString() << "\"";
    // what it paints is the cut form, not the whole text it holds
    const QString cut
        = QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, label->textRoom().width());
    return drawsText(control, cut, label->alignment());
}

QString labelText(const QWidget *label)
{
    if (const auto *fitted = qobject_cast<const platform::FittedLabel *>(label))
        return fitted->text();
    if (const auto *plain = qobject_cast<const QLabel *>(label))
        return plain->text();
    return QString();
}

Qt::Alignment labelAlignment(const QWidget *label)
{
    if (const auto *fitted = qobject_cast<const platform::FittedLabel *>(label))
        return fitted->alignment();
    if (const auto *plain = qobject_cast<const QLabel *>(label))
        return plain->alignment();
    // An empty Alignment is returned for any widget that is neither kind of label.
    return {};
}
