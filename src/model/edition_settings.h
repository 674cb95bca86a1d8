#pragma once
// Settings that differ between editions (web addresses, the encoded picture
// database passwords), read from edition.xml beside the program.
#include <QString>
#include <map>

namespace tarvelo {

inline constexpr const char* hebrew_edition_title = "Lumiset";

class EditionSettings {
public:
    static constexpr const char* file_name = "edition.xml";

    // Missing or unreadable file: every setting is empty.
    static EditionSettings load(const QString& program_folder);

    // The text of the element `name` under the root; empty when absent.
    QString value(const QString& name) const;
    void set_value(const QString& name, const QString& value);

private:
    std::map<QString, QString> values_;
};

}  // namespace tarvelo
