#pragma once
// Text in a named encoding (anything iconv knows) to UTF-8, and the start of
// a long UTF-8 text without converting all of it.
#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelo {

// Empty, with the reason in `error`, for an unknown encoding or bytes that
// are not valid in it.
std::optional<std::string> convert_to_utf8(const QByteArray& bytes, const std::string& encoding, QString& error);

// At most `max_units` UTF-16 units from the start of `text`, never half a
// character: only as much of the text is converted as they can take.
QString utf8_prefix(std::string_view text, qsizetype max_units);

}  // namespace tarvelo
