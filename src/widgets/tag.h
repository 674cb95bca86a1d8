#pragma once
// The free text every window and control carries for the program's own use
// (flags, numbers, translatable prompts), kept as the dynamic property "Tag"
// so language files can reach it by the control's name.
#include <QObject>
#include <QString>
#include <QVariant>

namespace tarvelo {

inline QString tag(const QObject* object)
{
    return object->property("Tag").toString();
}

inline void set_tag(QObject* object, const QString& text)
{
    object->setProperty("Tag", text);
}

}  // namespace tarvelo
