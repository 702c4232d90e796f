#include "launcher/shell/frontwindow.h"

#include "launcher/common/windowset.h"
#include "platform/ui/justone.h"

#include <QWidget>

QWidget *frontWindow(const WindowSet &set)
{
    for (QWidget *w : {set.Form4, set.Alarm1, set.Form2, set.Form3, set.MainForm, set.MainFormer})
        if (w && w->isVisible())
            return w;
    return set.Form1;
}

void bringFrontWindowForward(const WindowSet &set)
{
    QWidget *w = frontWindow(set);
    if (!w)
        return;
    if (!w->isVisible())
        w->show();
    TJustOne32::bringForward(w);
}
