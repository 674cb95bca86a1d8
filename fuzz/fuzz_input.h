#pragma once
// Fuzz inputs reach the code under test as files, as the real inputs do.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace tarvelo::fuzz {

// A scratch folder for this process; each input overwrites the one before.
QString scratch_folder();

// Writes the input to `name` in the scratch folder and returns its path.
QString input_file(const QString& name, const uint8_t* data, size_t size);

// Ends the process when a promise of the code under test is broken.
void require(bool kept, const char* promise);

// The program folder with the bundled fonts, pictures and databases.
QString program_folder();

}  // namespace tarvelo::fuzz
