#pragma once
// Work that a library may crash or hang on, given a damaged file, run in a
// child process: only the child goes down, and the caller gets an error.
#include <QByteArray>
#include <functional>
#include <optional>

namespace tarvelo {

// The bytes `work` returns in the child; empty when the child did not
// finish them within `timeout_ms` (it crashed, hung or could not start).
std::optional<QByteArray> run_isolated(const std::function<QByteArray()>& work, int timeout_ms);

}  // namespace tarvelo
