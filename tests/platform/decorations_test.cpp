/*
 * Checks the decorative controls. LinkLabel opens its address through testsupport::desktop() both
 * on a mouse click and on click(), the latter even while hidden. GifBanner plays a looping GIF
 * written to a temporary file, stops on request, and raises onClick and onMouseMove. RotatedLabel
 * draws its caption along the height of a tall narrow control, and Surface raises onMouseMove only
 * over its own area, not over its children.
 */
#include "support/recorders.h"

#include <platform/desktop.h>
#include <platform/fonts.h>
#include <platform/gifbanner.h>
#include <platform/linklabel.h>
#include <platform/rotatedlabel.h>
#include <platform/surface.h>

#include <QBuffer>
#include <QMovie>
#include <QTemporaryFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(LinkLabel, OpensItsAddressWhenClickedOrClickedInCode)
{
    LinkLabel label("abcURLLabel1", "Интернет-страница автора программы", QUrl("https://author.example.org/"));
    label.show();
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
    QTest::mouseClick(&label, Qt::LeftButton);
    label.hide();
    // click() still opens the address after hide(), so the same address is opened twice.
    label.click();
    EXPECT_EQ(testsupport::desktop().opened,
              QList<QUrl>({QUrl("https://author.example.org/"), QUrl("https://author.example.org/")}));
}

// Two frames of 20 ms, repeating endlessly.
const unsigned char loopingGif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x02, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x21, 0xf9, 0x04, 0x00, 0x02, 0x00, 0x00, 0x00, 0x21, 0xff, 0x0b, 0x4e, 0x45, 0x54, 0x53, 0x43, 0x41, 0x50, 0x45,
    0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x02, 0x00, 0x00, 0x02,
    0x03, 0x84, 0x6f, 0x05, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x02, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x04,
    0x00, 0x02, 0x00, 0x80, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x02, 0x03, 0x84, 0x6f, 0x05, 0x00, 0x3b};

struct BannerFixture : testing::Test {
    BannerFixture()
    {
        // A QTemporaryFile gets its name when opened; closing it flushes the bytes before
        // GifBanner reads the file by that name.
        gif.open();
        gif.write(reinterpret_cast<const char *>(loopingGif), sizeof loopingGif);
        gif.close();
        // The banner is made only after the file has been written, hence a unique_ptr built in the
        // body.
        banner = std::make_unique<GifBanner>("RxGIFAnimator2", gif.fileName());
        banner->resize(4, 2);
        banner->show();
    }
    QTemporaryFile gif;
    std::unique_ptr<GifBanner> banner;
};

TEST_F(BannerFixture, TheBannerPlaysItsFramesOverAndOverUntilStopped)
{
    EXPECT_FALSE(banner->animates());
    // A banner starts still until setAnimate(true).
    banner->setAnimate(true);
    EXPECT_TRUE(banner->animates());
    QList<int> frames;
    QObject::connect(banner->movie(), &QMovie::frameChanged, [&](int frame) { frames << frame; });
    // At 20 ms a frame, five frame changes take about 100 ms; the wait allows up to 1 s.
    QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 5, 1000);
    // Frame 0 appearing twice among the first four changes shows the movie went back to its start.
    EXPECT_EQ(frames.mid(0, 4).count(0), 2);
    banner->setAnimate(false);
    EXPECT_FALSE(banner->animates());
    const qsizetype stoppedAt = frames.size();
    // 80 ms spans four frame periods, and no frame may change once stopped.
    QTest::qWait(80);
    EXPECT_EQ(frames.size(), stoppedAt);
}

TEST_F(BannerFixture, TheBannerRaisesClicksAndMouseMoves)
{
    int clicks = 0, moves = 0;
    banner->onClick.bind([&] { ++clicks; });
    banner->onMouseMove.bind([&] { ++moves; });
    EXPECT_EQ(banner->cursor().shape(), Qt::PointingHandCursor);
    // Two moves to different points make sure at least one move event reaches the banner.
    QTest::mouseMove(banner.get(), QPoint(1, 1));
    QTest::mouseMove(banner.get(), QPoint(2, 1));
    EXPECT_GE(moves, 1);
    // (2, 1) lies inside the 4 x 2 banner.
    QTest::mouseClick(banner.get(), Qt::LeftButton, {}, QPoint(2, 1));
    EXPECT_EQ(clicks, 1);
}

TEST(RotatedLabel, TheCaptionReadsUpwardsAlongTheControl)
{
    RotatedLabel label("abcRotLabel1", "Стальмера 3.0");
    QFont font = platform::font("Tahoma");
    font.setPixelSize(24);
    font.setBold(true);
    label.setFont(font);
    label.resize(35, 417);
    const QImage image = label.grab().toImage();
    const QColor background = image.pixelColor(0, 0);
    QRect ink;
    // Builds the bounding box of every pixel that differs from the top-left background pixel.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    // Ink more than four times as high as wide shows the caption runs along the control's height.
    EXPECT_GT(ink.height(), 4 * ink.width());
    EXPECT_LE(ink.width(), 35);
}

TEST(Surface, MouseMovesCountOnTheBareSurfaceOnly)
{
    Surface surface;
    surface.resize(200, 100);
    auto *child = new QWidget(&surface);
    // The child covers the right half, x 100 to 199.
    child->setGeometry(100, 0, 100, 100);
    int moves = 0;
    surface.onMouseMove.bind([&] { ++moves; });
    surface.show();
    QTest::mouseMove(&surface, QPoint(10, 10));
    QTest::mouseMove(&surface, QPoint(12, 10));
    const int bare = moves;
    EXPECT_GE(bare, 1);
    // Moves over the child add no count.
    QTest::mouseMove(&surface, QPoint(150, 10));
    QTest::mouseMove(&surface, QPoint(152, 10));
    EXPECT_EQ(moves, bare);
}

} // namespace
