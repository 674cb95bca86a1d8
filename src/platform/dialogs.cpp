/*
 * Holds the dialogs in use behind one static pointer. Each ScopedDialogs restores the pointer it
 * found, so nested ones must end in reverse order.
 */
#include "platform/dialogs.h"

#include "platform/qt_dialogs.h"

namespace tarvelo {
namespace {

Dialogs*& installed()
{
    static QtDialogs qt_dialogs;
    static Dialogs* current = &qt_dialogs;
    return current;
}

}  // namespace

Dialogs& dialogs()
{
    return *installed();
}

ScopedDialogs::ScopedDialogs(Dialogs& replacement) : previous_(installed())
{
    installed() = &replacement;
}

ScopedDialogs::~ScopedDialogs()
{
    installed() = previous_;
}

}  // namespace tarvelo
