#include "model/text_encoding.h"

#include <algorithm>
#include <iconv.h>

namespace tarvelo {
namespace {

// ISO-8859-8-I and -E (logical and explicit Hebrew), and the Arabic
// ISO-8859-6 pair, only say how the text is ordered; their bytes are the
// plain set's, which is the name iconv knows.
std::string iconv_name(std::string encoding)
{
    std::string upper = encoding;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    for (const char* plain : {"ISO-8859-8", "ISO-8859-6"})
        if (upper == std::string(plain) + "-I" || upper == std::string(plain) + "-E")
            return plain;
    return encoding;
}

}  // namespace

std::optional<std::string> convert_to_utf8(const QByteArray& bytes, const std::string& encoding, QString& error)
{
    iconv_t converter = iconv_open("UTF-8", iconv_name(encoding).c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        error = QStringLiteral("unknown encoding %1").arg(QString::fromStdString(encoding));
        return std::nullopt;
    }
    std::string out(static_cast<size_t>(bytes.size()) * 4 + 16, '\0');
    char* in_ptr = const_cast<char*>(bytes.constData());
    size_t in_left = static_cast<size_t>(bytes.size());
    char* out_ptr = out.data();
    size_t out_left = out.size();
    size_t result = iconv(converter, &in_ptr, &in_left, &out_ptr, &out_left);
    // Converters that combine characters (windows-1255's points) hold the
    // last one back until told the text has ended.
    if (result != static_cast<size_t>(-1))
        result = iconv(converter, nullptr, nullptr, &out_ptr, &out_left);
    iconv_close(converter);
    if (result == static_cast<size_t>(-1)) {
        error = QStringLiteral("text is not valid %1").arg(QString::fromStdString(encoding));
        return std::nullopt;
    }
    out.resize(out.size() - out_left);
    return out;
}

QString utf8_prefix(std::string_view text, qsizetype max_units)
{
    // A UTF-16 unit takes at most three bytes of UTF-8.
    const auto bytes = std::min<std::size_t>(text.size(), static_cast<std::size_t>(max_units) * 3);
    QString prefix = QString::fromUtf8(text.data(), static_cast<qsizetype>(bytes));
    if (prefix.size() > max_units) {
        prefix.truncate(max_units);
        if (prefix.back().isHighSurrogate())
            prefix.chop(1);
    }
    return prefix;
}

}  // namespace tarvelo
