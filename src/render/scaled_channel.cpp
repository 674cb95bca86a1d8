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

// The weights weighted() gives the pixels it averages, one by one.
std::vector<int> each_weight(int weights)
{
    const int whole = weights >> 16;
    std::vector<int> each{weights & 0xFFFF};
    int left = (1 << 14) - each.front();
    for (; left > whole; left -= whole)
        each.push_back(whole);
    each.push_back(left);
    return each;
}

// The rows that scaled row `y` averages, with their weights, as weighted()
// takes columns; a row past the last (of weight 0) reads as zeros.
std::vector<std::pair<int, int>> rows_averaged(const Averaging& down, int y)
{
    std::vector<std::pair<int, int>> rows;
    for (const int weight : each_weight(down.weights[size_t(y)]))
        rows.emplace_back(down.first[size_t(y)] + int(rows.size()), weight);
    return rows;
}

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
        std::vector<std::pair<const uint8_t*, int>> row_weights;
        for (const auto& [row, weight] : rows_averaged(down, y))
            row_weights.emplace_back(rows.row(row), weight);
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

// One-bit art averaged from its bits: a scaled column reads a few pixels of
// a row, so the weighted sum of every pattern they can show is worked out
// once, and each row's pattern is read straight from its bytes.
class OneBitColumns {
public:
    // More pixels a column than this make tables too large to pay.
    static constexpr int most_pixels = 8;

    OneBitColumns(const QImage& picture, const Averaging& across, int channel)
        : picture_(picture), lsb_first_(picture.format() == QImage::Format_MonoLSB)
    {
        std::array<int, 2> value{};
        for (int index = 0; index < std::min(2, picture.colorCount()); ++index)
            value[size_t(index)] = channel_of(picture.color(index), channel);
        const size_t count = across.first.size();
        byte_.resize(count);
        second_.resize(count);
        shift_.resize(count);
        mask_.resize(count);
        table_.resize(count);
        for (size_t x = 0; x < count; ++x) {
            const int first = across.first[x];
            const std::vector<int> weights = each_weight(across.weights[x]);
            const int pixels = int(weights.size());
            // Scaled down, no column reads past its row; one that did would
            // take the general way, which reads there as Qt does.
            if (pixels > most_pixels || first + pixels > picture.width()) {
                fits_ = false;
                return;
            }
            const int bit = first & 7;
            byte_[x] = first >> 3;
            second_[x] = bit + pixels > 8 ? 0xFF : 0;
            shift_[x] = uint8_t(lsb_first_ ? bit : 16 - bit - pixels);
            mask_[x] = uint16_t((1u << pixels) - 1);
            table_[x] = uint32_t(sums_.size());
            for (uint32_t pattern = 0; pattern <= mask_[x]; ++pattern) {
                int sum = 0;
                for (int i = 0; i < pixels; ++i)
                    sum += value[(pattern >> (lsb_first_ ? i : pixels - 1 - i)) & 1] * weights[size_t(i)];
                sums_.push_back(uint32_t(sum >> 4));
            }
        }
    }

    bool fits() const { return fits_; }

    // Each column's weighted sum of row `y` (zeros past the last row).
    void row(int y, std::vector<uint32_t>& sums) const
    {
        if (y >= picture_.height()) {
            std::fill(sums.begin(), sums.end(), 0u);
            return;
        }
        const uchar* line = picture_.constScanLine(y);
        const size_t count = byte_.size();
        for (size_t x = 0; x < count; ++x) {
            const uchar* bytes = line + byte_[x];
            // The second byte is read only when the column reaches into it,
            // so never past the row.
            const uint32_t second = bytes[second_[x] & 1] & second_[x];
            const uint32_t pair = lsb_first_ ? bytes[0] | second << 8 : uint32_t(bytes[0]) << 8 | second;
            sums[x] = sums_[table_[x] + ((pair >> shift_[x]) & mask_[x])];
        }
    }

private:
    const QImage& picture_;
    bool lsb_first_;
    bool fits_ = true;
    std::vector<int> byte_;
    std::vector<uint8_t> second_;  // 0xFF where the column reaches the next byte
    std::vector<uint8_t> shift_;
    std::vector<uint16_t> mask_;
    std::vector<uint32_t> table_;  // where the column's sums start
    std::vector<uint32_t> sums_;
};

std::vector<uint8_t> scaled_down_one_bit(const OneBitColumns& columns, const Averaging& down, QSize size)
{
    const size_t width = size_t(size.width());
    std::vector<uint8_t> scaled(width * size_t(size.height()));
    std::vector<uint32_t> totals(width);
    // A row shared by two scaled rows is summed once.
    std::vector<uint32_t> sums(width);
    int summed = -1;
    for (int y = 0; y < size.height(); ++y) {
        std::fill(totals.begin(), totals.end(), 0u);
        for (const auto& [row, weight] : rows_averaged(down, y)) {
            if (row != summed)
                columns.row(row, sums);
            summed = row;
            for (size_t x = 0; x < width; ++x)
                totals[x] += sums[x] * uint32_t(weight);
        }
        uint8_t* out = scaled.data() + size_t(y) * width;
        for (size_t x = 0; x < width; ++x)
            out[x] = uint8_t(totals[x] >> 24);
    }
    return scaled;
}

}  // namespace

std::vector<uint8_t> scaled_channel(const QImage& picture, QSize size, int channel)
{
    if (picture.colorCount() > 0 && size.width() < picture.width() && size.height() < picture.height()) {
        if (picture.depth() == 1) {
            const OneBitColumns columns(picture, averaging(picture.width(), size.width()), channel);
            if (columns.fits())
                return scaled_down_one_bit(columns, averaging(picture.height(), size.height()), size);
        }
        return scaled_down_indexed(picture, size, channel);
    }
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
