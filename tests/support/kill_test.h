#pragma once
// Kills a process while it writes files, many times over, and checks that
// every file is always one whole version of itself.
#include "model/app_state.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace tarvelo::test {

// One file that the killed process writes over and over.
struct KilledWriter {
    QString path;
    std::function<void(int variant)> write;  // writes content 0 or 1
    // A file that changes with every write is instead checked by this after
    // each kill: what is wrong with it, empty when it is sound.
    std::function<QString()> check = {};
};

struct KillTestResult {
    int kills = 0;
    int replaced = 0;        // times a file was found changed since the kill before: the child was writing
    int leftover_files = 0;  // temporary files of interrupted writes, removed after each kill
    QStringList damaged;     // what was found in a file that is neither content
};

// Writes content 0 of every file, then `kills` times forks a child that
// writes contents 1, 0, 1, ... of all files in turn and kills it with SIGKILL
// at a random moment; after each kill every file must hold exactly the bytes
// of content 0 or 1, or pass its check.
KillTestResult run_kill_test(const std::vector<KilledWriter>& writers, int kills, unsigned seed);

// Writers of app's store (textdata_path, with `versions` versions, so a save
// takes a while) and settings (in appdata_dir), saved as the program saves them.
std::vector<KilledWriter> store_and_settings_writers(AppState& app, int versions);

}  // namespace tarvelo::test
