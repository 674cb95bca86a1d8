#include "render/scaled_channel.h"

#include "imaging/opacity.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tarvelo {
namespace {

int channel_of(QRgb pixel, int channel)
{
    return channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel);
}

// Where Qt's area averaging from `from` to `to` (fewer) pixels starts each
// one, and its weights: the first source pixel's share in the low 16 bits,
// each further whole pixel's above them, out of 1 << 14.
struct Averaging {
    std::vector<int> first;
    std::vector<int> weights;
};

Averaging averaging(int from, int to)
{
    Averaging result{std::vector<int>(size_t(to)), std::vector<int>(size_t(to))};
    const int64_t step = (int64_t(from) << 16) / to;
    const int whole = int(((int64_t(to) << 14) + from - 1) / from);
    int64_t at = 0;
    for (int i = 0; i < to; ++i, at += step) {
        result.first[size_t(i)] = int(at >> 16);
        result.weights[size_t(i)] = int(((0x10000 - (at & 0xFFFF)) * whole) >> 16) | (whole << 16);
    }
    return result;
}

// Sum of the values from `values`, one after another, weighted as `weights`
// says (out of 1 << 14).
int weighted(const uint8_t* values, int weights)
{
    const int whole = weights >> 16;
    const int first = weights & 0xFFFF;
    int sum = *values * first;
    int left = (1 << 14) - first;
    for (; left > whole; left -= whole)
        sum += *++values * whole;
    return sum + *++values * left;
}

// The channel's value of each index, row by row, unpacked on demand into a
// few rows that are reused as the scaling moves down the picture. Each row
// carries the first pixels of the next after its end (`reach` of them),
// which the averaging of the last column may read, as it does in the
// 32-bit pixels.
class ChannelRows {
public:
    ChannelRows(const QImage& picture, int channel, int rows_kept, int reach)
        : picture_(picture), reach_(std::min(reach, picture.width())), rows_(size_t(rows_kept)),
          row_of_(size_t(rows_kept), -1)
    {
        for (int index = 0; index < picture.colorCount(); ++index)
            value_[size_t(index)] = uint8_t(channel_of(picture.color(index), channel));
        // Eight pixels of one bit each a byte, most significant first or last.
        const bool last = picture.format() == QImage::Format_MonoLSB;
        for (int byte = 0; byte < 256; ++byte)
            for (int bit = 0; bit < 8; ++bit)
                byte_values_[size_t(byte)][size_t(bit)] = value_[size_t((byte >> (last ? bit : 7 - bit)) & 1)];
    }

    const uint8_t* row(int y)
    {
        const size_t slot = size_t(y) % rows_.size();
        if (row_of_[slot] != y) {
            std::vector<uint8_t>& values = rows_[slot];
            const int width = picture_.width();
            values.assign(size_t(width + reach_ + 8), 0);
            unpack(y, values.data(), width);
            unpack(y + 1, values.data() + width, reach_);
            row_of_[slot] = y;
        }
        return rows_[slot].data();
    }

private:
    void unpack(int y, uint8_t* values, int count) const
    {
        if (y >= picture_.height())
            return;
        const uchar* line = picture_.constScanLine(y);
        if (picture_.depth() == 1) {
            // Whole bytes; the row has room for the last byte's spare bits.
            for (int x = 0; x < count; x += 8)
                std::memcpy(values + x, byte_values_[line[x >> 3]].data(), 8);
        } else {
            for (int x = 0; x < count; ++x)
                values[x] = value_[line[x]];
        }
    }

    const QImage& picture_;
    int reach_;
    std::array<uint8_t, 256> value_{};
    std::array<std::array<uint8_t, 8>, 256> byte_values_{};
    std::vector<std::vector<uint8_t>> rows_;
    std::vector<int> row_of_;
};

std::vector<uint8_t> scaled_down_indexed(const QImage& picture, QSize size, int channel)
{
    const int width = size.width();
    const Averaging across = averaging(picture.width(), width);
    const Averaging down = averaging(picture.height(), size.height());
    // A scaled pixel reaches over fewer than this many rows.
    // A scaled pixel reaches over fewer than this many columns.
    ChannelRows rows(picture, channel, picture.height() / size.height() + 3, picture.width() / width + 3);
    std::vector<uint8_t> scaled(size_t(width) * size.height());
    for (int y = 0; y < size.height(); ++y) {
        const int top = down.first[size_t(y)];
        const int whole = down.weights[size_t(y)] >> 16;
        const int first = down.weights[size_t(y)] & 0xFFFF;
        // Which rows and with what weight, as weighted() takes columns.
        std::vector<std::pair<const uint8_t*, int>> row_weights{{rows.row(top), first}};
        int left = (1 << 14) - first;
        int next = top + 1;
        for (; left > whole; left -= whole)
            row_weights.emplace_back(rows.row(next++), whole);
        row_weights.emplace_back(rows.row(next), left);
        uint8_t* out = scaled.data() + size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            const int column = across.first[size_t(x)];
            const int weights = across.weights[size_t(x)];
            // Up to 255 << 24 by the weights' design: beyond an int, within 32 bits.
            uint32_t sum = 0;
            for (const auto& [values, weight] : row_weights)
                sum += uint32_t(weighted(values + column, weights) >> 4) * uint32_t(weight);
            out[x] = uint8_t(sum >> 24);
        }
    }
    return scaled;
}

}  // namespace

std::vector<uint8_t> scaled_channel(const QImage& picture, QSize size, int channel)
{
    if (picture.colorCount() > 0 && size.width() < picture.width() && size.height() < picture.height())
        return scaled_down_indexed(picture, size, channel);
    const QImage scaled =
        with_32_bit_pixels(picture).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::vector<uint8_t> values;
    values.reserve(size_t(size.width()) * size.height());
    for (int y = 0; y < scaled.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
        for (int x = 0; x < scaled.width(); ++x)
            values.push_back(uint8_t(channel_of(line[x], channel)));
    }
    return values;
}

}  // namespace tarvelo
