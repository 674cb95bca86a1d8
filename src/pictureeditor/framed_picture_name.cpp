#include "pictureeditor/framed_picture_name.h"

#include <QFileInfo>

namespace tarvelo {

QString framed_picture_name(const QString& source_path, const std::function<bool(const QString&)>& taken)
{
    QString base = QFileInfo(source_path).fileName();
    base.truncate(base.indexOf('.') < 0 ? base.size() : base.indexOf('.'));
    // A stored name with a backslash is read back as a path, not as a file of temppic.
    base.replace('\\', '_');
    const QString first = base + ".jpg";
    if (!taken(first))
        return first;
    constexpr int last_try = 10000;
    for (int n = 1; n <= last_try; ++n) {
        const QString name = base + "_new" + (n == 1 ? QString() : QString::number(n)) + ".jpg";
        if (!taken(name))
            return name;
    }
    return {};
}

}  // namespace tarvelo
