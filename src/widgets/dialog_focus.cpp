/*
 * Watches the events of the whole application for dialogs being hidden, and then activates the
 * window that owns the dialog. One FocusReturn, owned by qApp, does this for all dialogs.
 */
#include "widgets/dialog_focus.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace tarvelo {
namespace {

class FocusReturn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Hide)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || !dialog->parentWidget())
            return false;
        // After the dialog's own closing has run, which may open another.
        QPointer<QWidget> owner = dialog->parentWidget()->window();
        // With the owner as context, the call is dropped if that window goes first. Another modal
        // dialog open by then keeps the activation.
        QTimer::singleShot(0, owner, [owner] {
            const QWidget* modal = QApplication::activeModalWidget();
            if (owner && owner->isVisible() && (!modal || modal == owner))
                owner->activateWindow();
        });
        return false;
    }
};

}  // namespace

void return_focus_after_dialogs()
{
    // The initializer runs on the first call only; qApp must exist by then.
    static FocusReturn* const installed = [] {
        auto* filter = new FocusReturn(qApp);
        qApp->installEventFilter(filter);
        return filter;
    }();
    (void)installed;
}

}  // namespace tarvelo
