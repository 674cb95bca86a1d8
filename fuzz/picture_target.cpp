// Picture bytes as a picture database holds them, decoded by the image
// component with the limit of cover pictures, then framed as a turned
// picture frame frames it.
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_targets.h"
#include "imaging/image_component.h"
#include "render/picture_database.h"
#include "render/pictures.h"

namespace tarvelo::fuzz {

int picture_target(const uint8_t* data, size_t size)
{
    const QByteArray bytes = embedded_picture(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    ImageComponent image(max_cover_picture_pixels);
    if (image.LoadBytes(bytes))
        return 0;
    require(image.ImageWidth() * int64_t(image.ImageHeight()) <= max_cover_picture_pixels,
            "no picture beyond the limit is decoded");
    (void)image.GetPicture();
    (void)image.Rotate(-30, key_colour);
    (void)image.Resize(37, 23);
    (void)image.ReplaceColour(0xFD0001, key_colour, 10);
    (void)image.GetPicture();
    return 0;
}

}  // namespace tarvelo::fuzz
