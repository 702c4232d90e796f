#include "platform/ui/deferredform.h"

void TDeferredForm::ensureControls()
{
    if (made_)
        return;
    made_ = true;
    createControls();
}

void TDeferredForm::setVisible(bool visible)
{
    // Made before the window is shown, so that it shows them and its show handler finds them.
    if (visible)
        ensureControls();
    QWidget::setVisible(visible);
}
