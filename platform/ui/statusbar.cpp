#include "platform/ui/statusbar.h"

#include "platform/core/clocksource.h"
#include "platform/core/secondtimer.h"
#include "platform/ui/whileshown.h"

#include <QLabel>

namespace {
QLabel *panel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The locale's long time text without a time zone, which the clock text never shows:
// each zone letter goes, with the spaces before it. (By hand: a regular expression
// would load its engine into every program at start for this one format.)
QString longTimeText(const QTime &time, const QLocale &locale)
{
    QString format;
    for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
        if (c != QLatin1Char('t'))
            format += c;
        else
            while (!format.isEmpty() && format.back().isSpace())
                format.chop(1);
    }
    return locale.toString(time, format.trimmed());
}
}  // namespace

TpsiStatusBar::TpsiStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    helpPanel_ = panel(this);
    dateTimePanel_ = panel(this);
    dateTimePanel_->setFixedWidth(126);
    addWidget(helpPanel_, 1);
    addPermanentWidget(dateTimePanel_);

    timer_ = new SecondTimer(this);
    connect(timer_, &SecondTimer::timeout, this, &TpsiStatusBar::refreshDateTime);
    runWhileShown(this, timer_, [this] { refreshDateTime(); });
    refreshDateTime();
}

void TpsiStatusBar::setHelpText(const QString &text)
{
    helpPanel_->setText(text);
}

QString TpsiStatusBar::helpText() const
{
    return helpPanel_->text();
}

QString TpsiStatusBar::dateTimePanelText() const
{
    return dateTimePanel_->text();
}

void TpsiStatusBar::refreshDateTime()
{
    dateTimePanel_->setText(dateTimeText(clocksource::now()));
}

QString TpsiStatusBar::dateTimeText(const QDateTime &when, const QLocale &locale)
{
    const QString time = longTimeText(when.time(), locale);
    const qsizetype first = time.indexOf(QLatin1Char(':'));
    const qsizetype second = first < 0 ? -1 : time.indexOf(QLatin1Char(':'), first + 1);
    const QString hoursMinutes = second < 0 ? time : time.left(second);
    return locale.toString(when.date(), QLocale::ShortFormat) + QStringLiteral("  ") + hoursMinutes
        + QLatin1Char(' ') + time.left(11).right(2).toLower();
}
