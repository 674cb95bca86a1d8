// The artwork of the picture databases is drawn for paper, at 300 dpi of the
// size it covers on the screen; the screen shows it scaled down, as it showed
// the artwork drawn at screen size.
#include "bundled_content.h"
#include "export/bundled_cover.h"
#include "imaging/artwork_size.h"
#include "model/conversions.h"
#include "model/paths.h"
#include "render/picture_database.h"
#include "support/tool_run.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

using namespace tarvelo;
using tarvelo::test::BundledCover;
using tarvelo::test::bundled_templates;
using tarvelo::test::program_folder;
using tarvelo::test::template_objects;

namespace {

QString trvdb()
{
    return QDir(program_folder()).filePath("trvdb.sqlite");
}

int colour_distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The SVG drawn at screen size as the database artwork used to be: keyed for
// a tinted picture, over white (as the image component shows it) otherwise.
QImage art_at_screen_size(const QString& folder, const QString& title, bool keyed, const QTemporaryDir& scratch)
{
    const QString svg = QStringLiteral(TARVELO_ART_DIR "/%1/%2.svg").arg(folder, title);
    const QString png = scratch.filePath(folder + '-' + title + ".png");
    QStringList arguments{svg, png};
    if (keyed)
        arguments.prepend("--keyed");
    const test::ToolRun run = test::run_program(QStringLiteral(TARVELO_ART_TOOL), arguments);
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    QImage art(QImage(png).size(), QImage::Format_RGB32);
    art.fill(Qt::white);
    QPainter(&art).drawImage(0, 0, QImage(png));
    return art;
}

}  // namespace

// Pictures that templates stretch are drawn finer still.
TEST(BundledArtwork, EveryDatabasePictureHasAtLeast300DotsPerInchOfItsScreenSize)
{
    for (const std::string_view table : {logobank_table, fixpic_table}) {
        const DbPictureRows listed = list_db_pictures(trvdb(), table);
        ASSERT_TRUE(listed.rows) << listed.error.toStdString();
        ASSERT_FALSE(listed.rows->isEmpty());
        for (const DbPictureRow& row : *listed.rows) {
            SCOPED_TRACE(row.title.toStdString());
            const DbImageBytes found = read_db_image_bytes(trvdb(), table, row.title);
            ASSERT_TRUE(found.bytes);
            const QImage picture = QImage::fromData(*found.bytes);
            const QSize screen = artwork_screen_size(picture);
            const double dots_per_inch = picture.dotsPerMeterX() * 0.0254;
            EXPECT_GE(dots_per_inch, 299.5);
            EXPECT_NEAR(picture.width(), screen.width() * dots_per_inch / 96, 1);
            EXPECT_NEAR(picture.height(), screen.height() * dots_per_inch / 96, 1);
        }
    }
}

// Every masthead and every fixed picture drawn at its own size, on every
// bundled cover on the screen, covers what its SVG drawn at screen size
// covers, with the same colours: the screen cover is what it was when the
// databases held artwork of screen pixels. Only pixels along the art's edges,
// which the finer artwork rounds otherwise, may turn, each to the colour of
// a pixel next to it.
TEST(BundledArtwork, ScreenCoversShowTheArtworkAsDrawnAtScreenSize)
{
    QTemporaryDir scratch;
    for (const auto& bundled : bundled_templates()) {
        BundledCover cover(bundled.name);
        const QImage& screen = cover.surface.image();
        for (pugi::xml_node object : template_objects(*bundled.doc)) {
            const std::string type = object.attribute("objtype").value();
            const int32_t colour = to_int32(object.child_value("kotarcolor")).value_or(0);
            const QString title = QString::fromUtf8(object.child_value("picname"));
            if ((type != "koteret" && (type != "fixpicture" || colour == 0)) || title.contains('.'))
                continue;  // stretched over their box, or files of temppic
            SCOPED_TRACE(bundled.name.toStdString() + ": " + title.toStdString());
            const bool masthead = type == "koteret";
            const QImage art = art_at_screen_size(masthead ? "logobank" : "fixpic", title, colour != 0, scratch);
            ASSERT_FALSE(art.isNull());
            // A tinted masthead takes the colour its version chose.
            const QRgb tint = colour_from_value(masthead ? cover.host.coll_back_colour : colour).rgb();
            const auto expected_at = [&](QPoint at) {
                const QRgb pixel = art.pixel(at);
                return colour != 0 ? pixel & tint : pixel;
            };
            const pugi::xml_node box = object.child("objdim");
            const QPoint corner(cover.surface.to_pixels(box.attribute("left").as_double()),
                                cover.surface.to_pixels(box.attribute("top").as_double()));
            int compared = 0, edges = 0, turned = 0, unexplained = 0;
            for (int y = 1; y + 1 < art.height(); ++y)
                for (int x = 1; x + 1 < art.width(); ++x) {
                    const QPoint at(x, y);
                    if (!screen.rect().contains(corner + at) || (colour != 0 && art.pixel(at) == qRgb(0, 0, 255)))
                        continue;  // off the paper, or see-through
                    ++compared;
                    bool edge = false, near = false;
                    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                        edge = edge || colour_distance(art.pixel(at + step), art.pixel(at)) > 96;
                        near = near || colour_distance(screen.pixel(corner + at + step), expected_at(at)) <= 96;
                    }
                    edges += edge;
                    if (colour_distance(screen.pixel(corner + at), expected_at(at)) > 96) {
                        ++turned;
                        unexplained += !near;
                    }
                }
            EXPECT_GT(compared, 0);
            EXPECT_LE(turned, edges / 4) << turned << " of " << edges << " edge pixels";
            EXPECT_LE(unexplained, compared / 200) << unexplained << " of " << compared;
        }
    }
}

// A masthead drawn as text is laid out in the box its artwork covers on the
// screen, not in the artwork's finer pixels.
TEST(BundledArtwork, MastheadsAsTextTakeTheBoxTheirArtworkCoversOnTheScreen)
{
    QTemporaryDir scratch;
    for (const auto& bundled : bundled_templates()) {
        const pugi::xml_node masthead = bundled.doc->select_node("//object[@objtype='koteret'][shura]").node();
        if (!masthead)
            continue;
        SCOPED_TRACE(bundled.name.toStdString());
        BundledCover cover(bundled.name);
        cover.host.text_hit_areas.clear();
        cover.host.hit_area_flag_is_empty = true;
        cover.host.kotxt_is_ticked = true;
        cover.draw();
        const QString title = QString::fromUtf8(masthead.child_value("picname"));
        const QSize screen_size = art_at_screen_size("logobank", title, false, scratch).size();
        const auto area = cover.host.text_hit_areas.find(masthead.attribute("num").as_int());
        ASSERT_NE(area, cover.host.text_hit_areas.end());
        EXPECT_EQ(area->second.size(), QSizeF(screen_size) * 15);
    }
}
