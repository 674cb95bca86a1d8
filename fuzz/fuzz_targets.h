#pragma once
// The fuzz targets: each takes one input as the file it stands for and runs
// it through the code that reads such files. A fault is a crash or a
// sanitizer report; a broken promise (a file written that cannot be read
// back) ends the process too.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tarvelo::fuzz {

using TargetFunction = int (*)(const uint8_t* data, size_t size);

struct Target {
    std::string_view name;  // fuzz/run NAME, and the folder of its kept inputs under tests/data/fuzz
    TargetFunction run;
};

int template_target(const uint8_t* data, size_t size);  // template loading and drawing
int store_target(const uint8_t* data, size_t size);     // store loading and the version commands
int settings_target(const uint8_t* data, size_t size);  // settings loading and saving
int picture_target(const uint8_t* data, size_t size);   // picture decoding through the image component
int sqlite_target(const uint8_t* data, size_t size);    // the SQLite picture database reader
int access_target(const uint8_t* data, size_t size);    // the Access picture database reader
int language_target(const uint8_t* data, size_t size);  // an interface language file applied to a window

const std::vector<Target>& all_targets();

}  // namespace tarvelo::fuzz
