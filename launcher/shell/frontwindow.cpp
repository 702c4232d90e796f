/*
 * Chooses the window a repeated start raises and raises it, showing it first when hidden.
 */
#include "launcher/shell/frontwindow.h"

#include "launcher/common/windowset.h"
#include "platform/ui/justone.h"

#include <QWidget>

QWidget *frontWindow(const WindowSet &set)
{
    for (QWidget *w : {set.Form4.widget(), set.Alarm1.widget(), set.Form2.widget(),
                       set.Form3.widget(), set.MainForm.widget(), set.MainFormer.widget()})
        if (w && w->isVisible())
            return w;
    return set.Form1.widget();
}

void bringFrontWindowForward(const WindowSet &set)
{
    QWidget *w = frontWindow(set);
    if (!w)
        return;
    // Only the control box, the fallback, can be hidden here.
    if (!w->isVisible())
        w->show();
    TJustOne32::bringForward(w);
}
