#pragma once
#include <QString>

namespace tarvelo {

// The caption's version suffix: major "." minor followed by the revision, each
// without leading zeros, so "2.00.0007" gives "2.07" and "1.0.1" gives "1.01".
QString caption_version(const QString& version);

}  // namespace tarvelo
