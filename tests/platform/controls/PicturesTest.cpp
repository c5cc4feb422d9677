/*
 * Tests for the picture helpers: loadPicture and loadIcon read icon files named through appFile,
 * and setPicture puts a file's picture into a QLabel, or empties it when the file fails.
 * loadDrawing fills a QSvgRenderer from a file, falls back to a built-in copy, and reports whether
 * the file itself was used. The fixture points the application path at its data directory before
 * each test and clears it afterwards, so appFile names resolve there. Files made by the tests go
 * into that same directory.
 */
#include "platform/controls/Pictures.h"
#include "common/TempDataDir.h"
#include "platform/files/AppPath.h"

#include <QFile>
#include <QLabel>
#include <QSvgRenderer>

#include <gtest/gtest.h>

class PicturesTest : public testing::Test
{
protected:
    // appFile resolves names against this path, so it must be set before any test body runs.
    void SetUp() override { platform::setAppPath(data.path()); }
    // Clearing the path keeps this test's directory from reaching later code.
    void TearDown() override { platform::setAppPath(QString()); }
    TempDataDir data;
};

TEST_F(PicturesTest, ProgramIconsLoadFromBesideTheProgram)
{
    // The list mixes letter cases ("/Images/TARNO.ico" beside "/images/tarno.ico"), and every name
    // is expected to load.
    for (const char *name : { "/images/tarno.ico", "/images/point.ico", "/images/check.ico",
             "/Images/TARNO.ico", "/images/W95Info.ico" }) {
        SCOPED_TRACE(name);
        const QPixmap picture = platform::loadPicture(platform::appFile(name));
        ASSERT_FALSE(picture.isNull());
        EXPECT_GE(picture.width(), 32);
        EXPECT_FALSE(platform::loadIcon(platform::appFile(name)).isNull());
    }
}

TEST_F(PicturesTest, IconWithSeveralSizesGivesTheLargestAndKeepsEverySize)
{
    const QString path = platform::appFile("/images/TARNO.ico");
    // This icon holds two sizes. loadPicture is expected to give the 48-pixel one, while loadIcon
    // keeps both.
    EXPECT_EQ(platform::loadPicture(path).width(), 48);
    EXPECT_EQ(platform::loadIcon(path).availableSizes().size(), 2);
}

TEST_F(PicturesTest, MissingOrUnreadablePictureLeavesTheImageEmpty)
{
    // A file with the right extension but text in it covers "unreadable", as opposed to "missing".
    QFile broken(data.file("images/broken.ico"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    for (const QString &path : { platform::appFile("/images/nothing.ico"), broken.fileName() }) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(platform::loadPicture(path).isNull());
        EXPECT_TRUE(platform::loadIcon(path).isNull());

        QLabel image;
        // A good picture goes in first, so the later failed load is seen to clear an existing
        // pixmap rather than merely leave an empty one.
        platform::setPicture(&image, platform::appFile("/images/check.ico"));
        ASSERT_FALSE(image.pixmap().isNull());
        platform::setPicture(&image, path);
        EXPECT_TRUE(image.pixmap().isNull());
    }
}

namespace {
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The two drawings differ in size, 300 × 200 against 800 × 100, which is how each case tells its
// source.
const QByteArray SmallDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200">
<rect x="10" y="10" width="100" height="50" fill="#000000"/>
</svg>
)";
const QByteArray WideDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="100">
<line x1="0" y1="50" x2="800" y2="50" stroke="#000000" stroke-width="4"/>
</svg>
)";
}

// The size tells which of the two drawings was read.
TEST_F(PicturesTest, ADrawingComesFromItsFileOrElseFromTheBuiltInCopy)
{
    const QString builtIn = data.file("images/builtin.svg");
    writeFile(builtIn, SmallDrawing);
    writeFile(data.file("images/good.svg"), WideDrawing);
    writeFile(data.file("images/garbage.svg"), "not a drawing at all");
    // The first half of the wide drawing cuts the SVG off midway, so it cannot be parsed.
    writeFile(data.file("images/cut.svg"), WideDrawing.left(WideDrawing.size() / 2));
    writeFile(data.file("images/empty.svg"), QByteArray());

    struct Case
    {
        const char *file;
        bool fromFile;
        QSize size;
    };
    const Case cases[] = {
        { "images/good.svg", true, { 800, 100 } },
        { "images/missing.svg", false, { 300, 200 } },
        { "images/garbage.svg", false, { 300, 200 } },
        { "images/cut.svg", false, { 300, 200 } },
        { "images/empty.svg", false, { 300, 200 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        QSvgRenderer renderer;
        // The return is true only when the named file itself was used. In every case the renderer
        // ends up valid, from one source or the other.
        EXPECT_EQ(platform::loadDrawing(renderer, data.file(c.file), builtIn), c.fromFile);
        EXPECT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.defaultSize(), c.size);
    }
}

TEST_F(PicturesTest, WithoutFileAndCopyTheDrawingIsEmpty)
{
    QSvgRenderer renderer;
    // Neither the file nor the copy exists, so nothing loads and the renderer stays invalid.
    EXPECT_FALSE(platform::loadDrawing(
        renderer, data.file("images/missing.svg"), data.file("images/gone.svg")));
    EXPECT_FALSE(renderer.isValid());
}
