#pragma once
// The sample store installed with the content: a first version of every
// bundled template, filled with sample words and pictures. A workspace that
// has no store yet starts from a copy of it.
#include <QString>

namespace tarvelo {

QString sample_store_path(const QString& program_folder);

// Copies the sample store to `store_path` when nothing at all is there (a
// file that exists, readable or not, is never touched) and the sample store
// exists. The copy appears whole or not at all. True when it was made.
bool seed_store_from_samples(const QString& store_path, const QString& sample_path);

}  // namespace tarvelo
