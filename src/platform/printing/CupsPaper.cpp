#include "platform/printing/CupsPaper.h"

#include <QMarginsF>

#include <cups/pwg.h>

#include <cstdlib>

namespace platform::cupsquestions {

namespace {

int collectionInteger(ipp_t *collection, const char *name)
{
    ipp_attribute_t *attribute = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return attribute ? ippGetInteger(attribute, 0) : 0;
}

// A media-col: its size and margins, sizes in hundredths of millimetres.
struct Media
{
    int width = 0;
    int length = 0;
    QMarginsF margins;
};

Media mediaOf(ipp_t *media)
{
    ipp_attribute_t *sizeAttribute
        = ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION);
    ipp_t *size = sizeAttribute ? ippGetCollection(sizeAttribute, 0) : nullptr;
    return { collectionInteger(size, "x-dimension"), collectionInteger(size, "y-dimension"),
        QMarginsF(collectionInteger(media, "media-left-margin"),
            collectionInteger(media, "media-top-margin"),
            collectionInteger(media, "media-right-margin"),
            collectionInteger(media, "media-bottom-margin")) };
}

// A paper named as lpoptions and the print dialogs name it: "A5", "Letter",
// "iso_a5_148x210mm", the first of a list such as "A5,Tray1".
const pwg_media_t *mediaNamed(const char *value)
{
    if (!value)
        return nullptr;
    const QByteArray first = QByteArray(value).split(',').front().trimmed();
    if (const pwg_media_t *media = pwgMediaForPWG(first.constData()))
        return media;
    if (const pwg_media_t *media = pwgMediaForLegacy(first.constData()))
        return media;
    return pwgMediaForPPD(first.constData());
}

// Sizes closer than a millimetre are the same paper.
constexpr int SameSize = 100;

// The margins the printer gives a paper of that size, where its
// media-col-database names it.
std::optional<QMarginsF> marginsFor(
    http_t *http, cups_dest_t *dest, cups_dinfo_t *info, const pwg_media_t *named)
{
    cups_size_t size;
    if (!cupsGetDestMediaByName(http, dest, info, named->pwg, CUPS_MEDIA_FLAGS_DEFAULT, &size))
        return std::nullopt;
    return QMarginsF(size.left, size.top, size.right, size.bottom);
}

}

// The name is read here, and the default taken here: libcups reads no list
// ("A5,Tray1") nor PageSize, and cupsGetDestMediaDefault() would put Letter,
// A4 or the printer's first size in place of a size that the printer does
// not list, of its media-col-default, and of no paper at all.
std::optional<PaperMeasures> paperOf(http_t *http, cups_dest_t *dest, cups_dinfo_t *info)
{
    Media paper;
    if (ipp_attribute_t *col = cupsFindDestDefault(http, dest, info, "media-col"))
        paper = mediaOf(ippGetCollection(col, 0));
    const char *chosen = cupsGetOption("media", dest->num_options, dest->options);
    if (!chosen)
        chosen = cupsGetOption("PageSize", dest->num_options, dest->options);
    const pwg_media_t *named = mediaNamed(chosen);
    if (!named && (paper.width <= 0 || paper.length <= 0)) {
        ipp_attribute_t *keyword = cupsFindDestDefault(http, dest, info, "media");
        named = keyword ? pwgMediaForPWG(ippGetString(keyword, 0, nullptr)) : nullptr;
        paper.margins = QMarginsF();
        if (!named)
            return std::nullopt;
    }
    if (named
        && (std::abs(named->width - paper.width) > SameSize
            || std::abs(named->length - paper.length) > SameSize)) {
        paper.margins = marginsFor(http, dest, info, named).value_or(paper.margins);
        paper.width = named->width;
        paper.length = named->length;
    }
    const QMarginsF margins = paper.margins / 100.0;
    PaperMeasures measures;
    measures.width = paper.width / 100.0;
    measures.height = paper.length / 100.0;
    measures.left = margins.left();
    measures.top = margins.top();
    measures.right = margins.right();
    measures.bottom = margins.bottom();
    return measures;
}

}
