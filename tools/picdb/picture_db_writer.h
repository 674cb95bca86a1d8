#pragma once
// Writing side of the SQLite picture databases: the tables the program
// reads (`logobank`, `fixpic`, each with `Title` and `image`).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Each returns an error text, empty on success.
std::optional<QString> create_picture_db(const QString& path);
std::optional<QString> add_picture(const QString& path, const QString& table, const QString& title,
                                   const QByteArray& image);

bool is_picture_table(const QString& table);
