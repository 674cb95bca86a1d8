#pragma once
// `tarvelo-picdb add` as a writer of the kill test: every write adds a
// picture, and after every kill the program must still read the database.
#include "support/kill_test.h"

namespace tarvelo::test {

KilledWriter picture_db_writer(const QString& path);

}  // namespace tarvelo::test
