#pragma once
// Work that a library may crash or hang on, given a damaged file, run in a
// child process: only the child goes down, and the caller gets an error.
#include <QByteArray>
#include <functional>
#include <optional>

namespace tarvelo {

// The bytes `work` returns in the child; empty when the child did not
// finish them within `timeout_ms` (it crashed, hung or could not start).
// What the child prints on standard error (a library's warnings) is passed
// on only when it failed, so a reading that worked prints nothing.
std::optional<QByteArray> run_isolated(const std::function<QByteArray()>& work, int timeout_ms);

}  // namespace tarvelo
