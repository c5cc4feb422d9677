/*
 * Tests loading pictures and icons from the images folder beside the program. SetUp points the app
 * path at a temporary data folder and TearDown clears it again. loadPicture gives a pixmap,
 * loadIcon an icon, and setPicture puts a picture on a label.
 */
#include "common/TempDataDir.h"
#include "platform/AppPath.h"
#include "platform/Pictures.h"

#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

class PicturesTest : public testing::Test
{
protected:
    void SetUp() override { platform::setAppPath(data.path()); }
    void TearDown() override { platform::setAppPath(QString()); }
    TempDataDir data;
};

TEST_F(PicturesTest, ProgramIconsLoadFromBesideTheProgram)
{
    // The names are used with the case each is written in here, and every one must load at least
    // 32 pixels wide.
    for (const char *name : {"/images/tarno.ico", "/images/point.ico", "/images/check.ico",
                             "/Images/TARNO.ico", "/images/W95Info.ico"}) {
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
    // Of the icon's two sizes, the picture is the 48-pixel one, while the icon keeps both.
    EXPECT_EQ(platform::loadPicture(path).width(), 48);
    EXPECT_EQ(platform::loadIcon(path).availableSizes().size(), 2);
}

TEST_F(PicturesTest, MissingOrUnreadablePictureLeavesTheImageEmpty)
{
    QFile broken(data.file("images/broken.ico"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Plain text written under an .ico name stands for a picture that cannot be read.
    broken.write("not a picture");
    broken.close();

    for (const QString &path : {platform::appFile("/images/nothing.ico"), broken.fileName()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(platform::loadPicture(path).isNull());
        EXPECT_TRUE(platform::loadIcon(path).isNull());

        QLabel image;
        // A good picture is set first so that the failing path can be seen to clear it.
        platform::setPicture(&image, platform::appFile("/images/check.ico"));
        ASSERT_FALSE(image.pixmap().isNull());
        platform::setPicture(&image, path);
        EXPECT_TRUE(image.pixmap().isNull());
    }
}
