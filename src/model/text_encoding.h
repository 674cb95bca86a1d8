#pragma once
// Text in a named encoding (anything iconv knows) to UTF-8.
#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

namespace tarvelo {

// Empty, with the reason in `error`, for an unknown encoding or bytes that
// are not valid in it.
std::optional<std::string> convert_to_utf8(const QByteArray& bytes, const std::string& encoding, QString& error);

}  // namespace tarvelo
