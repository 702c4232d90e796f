// The calendar side of the planner window: the user node's menu, its export and import,
// the reminder and synchronisation dialogs, and where what is typed into them is kept.
#include "launcher/calendar/core/remindersettings.h"
#include "launcher/calendar/sync/passwordstore.h"
#include "launcher/calendar/sync/syncaccount.h"
#include "launcher/common/programstate.h"
#include "launcher/planner/ui/plannerwindow.h"
#include "launcher/planner/ui/planning.h"
#include "launcher/planner/ui/reminderdialog.h"
#include "launcher/planner/ui/syncdialog.h"
#include "platform/ui/calendar.h"
#include "plannerfixture.h"
#include "tests/launcher/linkedcalendar.h"
#include "tests/launcher/programstatescope.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMutex>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeView>
#include "tests/support/qtest.h"
#include <functional>
#include <memory>

namespace {

// The secret store as a map, recording every password it was given.
class KeptSecrets : public passwordstore::SecretStore {
public:
    bool store(const QString &key, const QString &password, QString *) override
    {
        const QMutexLocker lock(&mutex_);
        kept_.insert(key, password);
        return true;
    }
    std::optional<QString> fetch(const QString &key, QString *problem) override
    {
        const QMutexLocker lock(&mutex_);
        if (const auto it = kept_.constFind(key); it != kept_.cend())
            return *it;
        *problem = QStringLiteral("not kept");
        return std::nullopt;
    }
    bool forget(const QString &key, QString *) override
    {
        const QMutexLocker lock(&mutex_);
        return kept_.remove(key) > 0;
    }
    QMap<QString, QString> kept() const
    {
        const QMutexLocker lock(&mutex_);
        return kept_;
    }

private:
    mutable QMutex mutex_;
    QMap<QString, QString> kept_;
};

// Runs `act` on the first shown top-level widget of type T once the code about to run
// opens it (a menu's or a dialog's own event loop). A dialog or menu that `act` left
// open is a failure, and is closed so the test goes on. Looks while the timer lives.
template <typename T>
[[nodiscard]] std::unique_ptr<QTimer> whenShown(std::function<void(T *)> act)
{
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(10);
    QTimer *timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        T *found = qobject_cast<T *>(QApplication::activePopupWidget());
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!found && w->isVisible())
                found = qobject_cast<T *>(w);
        if (!found || !found->isVisible())
            return;
        timer->stop();
        act(found);
        if (found->isVisible()) {
            ADD_FAILURE() << "left open: " << found->metaObject()->className();
            found->close();
        }
    });
    poll->start();
    return poll;
}

class CalendarMenuTest : public PlannerFixture {
protected:
    void SetUp() override
    {
        PlannerFixture::SetUp();
        windowSet().Form1.setStandIn(&controlBox);
        w = std::make_unique<TMainFormer>();
        w->show();
    }
    void TearDown() override
    {
        w.reset();
        PlannerFixture::TearDown();
    }
    void login(const QString &user)
    {
        w->Edit1->setText(user);
        w->Edit2->setText(QStringLiteral("pw"));
        w->EnterBtn->click();
    }
    QString base() const { return folder.path() + QLatin1Char('/'); }
    // Right-clicks the tree's node in this row of the top level (0: the user node) and
    // gives back the texts of the menu that opens, choosing the one named `choose`.
    QStringList rightClick(const QModelIndex &node, const QString &choose = {})
    {
        QStringList texts;
        const auto menu = whenShown<QMenu>([&texts, choose](QMenu *m) {
            QAction *chosen = nullptr;
            for (QAction *a : m->actions()) {
                if (!a->isSeparator())
                    texts.append(a->text());
                if (!a->isSeparator() && a->text() == choose)
                    chosen = a;
            }
            if (!chosen) {
                QTest::keyClick(m, Qt::Key_Escape);
                return;
            }
            m->setActiveAction(chosen);
            QTest::keyClick(m, Qt::Key_Return);
        });
        // The menu, and whatever its command opens, run their loops inside this call.
        Q_EMIT w->TreeView1->customContextMenuRequested(w->TreeView1->visualRect(node).center());
        return texts;
    }
    QModelIndex userNode() const { return w->TreeView1->model()->index(0, 0); }
    QString cell(int column, int row) const { return w->Planning1->item(row, column)->text(); }

    ProgramStateScope state;
    QWidget controlBox;
    LinkedCalendar calendar;
    KeptSecrets secrets;
    SeamOverride<passwordstore::SecretStore *> secretSeam{passwordstore::seam(), &secrets};
    std::unique_ptr<TMainFormer> w;
};

TEST_F(CalendarMenuTest, OnlyTheLoggedInUsersNodeOpensTheCalendarMenu)
{
    EXPECT_TRUE(rightClick(userNode()).isEmpty());  // nobody logged in
    login("Bob");
    w->Planning1->item(3, 2)->setText(QStringLiteral("Report"));
    w->Cald->setDate(QDate(2024, 12, 15));  // saves, so the tree has a year node
    const QStringList expected{"&Export to iCalendar...", "&Import from iCalendar...",
                               "&Reminders...", "&Calendar synchronisation..."};
    EXPECT_EQ(rightClick(userNode()), expected);
    ASSERT_EQ(w->TreeView1->model()->rowCount(userNode()), 1);
    EXPECT_TRUE(rightClick(w->TreeView1->model()->index(0, 0, userNode())).isEmpty());
}

TEST_F(CalendarMenuTest, ExportAndImportRunFromTheMenuAndSayWhatHappened)
{
    login("Bob");
    w->Planning1->item(3, 2)->setText(QStringLiteral("Report"));
    w->Planning1->item(1, 1)->setText(QStringLiteral("Standup"));

    boxes->answer(folder.file("out/Bob.ics"));  // a folder that is not there
    rightClick(userNode(), "&Export to iCalendar...");
    ASSERT_EQ(boxes->messages().size(), 1);
    EXPECT_TRUE(boxes->messages().constLast().contains("out/Bob.ics"));
    EXPECT_EQ(boxes->asked().constLast().icon, BoxIcon::Stop);

    // What is on show goes too, without being saved first by hand.
    boxes->answer(folder.file("Bob.ics"));
    rightClick(userNode(), "&Export to iCalendar...");
    EXPECT_EQ(boxes->messages().constLast(),
              QStringLiteral("Entries written to %1: 2.").arg(folder.file("Bob.ics")));
    const QByteArray ics = file("Bob.ics");
    EXPECT_TRUE(ics.contains("SUMMARY:Report")) << ics.constData();
    EXPECT_TRUE(ics.contains("SUMMARY:Standup")) << ics.constData();

    folder.write("broken.ics", "BEGIN:VCALENDAR\r\nno end");
    const QByteArray before = file("Bob.tpl");
    boxes->answer(folder.file("broken.ics"));
    rightClick(userNode(), "&Import from iCalendar...");
    EXPECT_EQ(boxes->asked().constLast().icon, BoxIcon::Stop);
    EXPECT_EQ(file("Bob.tpl"), before);

    folder.write("dentist.ics",
                 "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Here//Test//EN\r\nBEGIN:VEVENT\r\n"
                 "UID:dentist@here\r\nDTSTAMP:20241201T000000Z\r\nDTSTART:20241214T140000\r\n"
                 "SUMMARY:Dentist\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    boxes->answer(folder.file("dentist.ics"));
    rightClick(userNode(), "&Import from iCalendar...");
    EXPECT_TRUE(boxes->messages().constLast().contains("Entries added: 1"))
        << boxes->messages().constLast().toStdString();
    EXPECT_EQ(cell(1, 7), QStringLiteral("Dentist"));  // 14h-15h, shown at once
    EXPECT_EQ(cell(2, 3), QStringLiteral("Report"));
}

// A large calendar is read while the window goes on drawing: events are handled while
// it is read.
TEST_F(CalendarMenuTest, ALargeImportLeavesTheWindowResponsive)
{
    login("Bob");
    QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Here//Test//EN\r\n";
    for (int i = 0; i < 5000; ++i) {
        const QDateTime start(QDate(2024, 1, 1).addDays(i / 12), QTime(8 + i % 12, 0));
        ics += "BEGIN:VEVENT\r\nUID:n" + QByteArray::number(i)
            + "@here\r\nDTSTAMP:20241201T000000Z\r\nDTSTART:"
            + start.toString("yyyyMMdd'T'HHmmss").toLatin1() + "\r\nSUMMARY:Item "
            + QByteArray::number(i) + "\r\nEND:VEVENT\r\n";
    }
    folder.write("big.ics", ics + "END:VCALENDAR\r\n");
    // Ticks handled while the import holds the window, which takes no input meanwhile.
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ticks += w->isEnabled() ? 0 : 1; });
    tick.start(1);
    boxes->answer(folder.file("big.ics"));
    rightClick(userNode(), "&Import from iCalendar...");
    EXPECT_GT(ticks, 0);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(boxes->messages().constLast().contains("Entries added: 5000"))
        << boxes->messages().constLast().toStdString();
}

TEST_F(CalendarMenuTest, ReminderDialogShowsTheSettingAndStoresWhatWasChosen)
{
    login("Bob");
    remindersettings::write(base(), "Bob", {true, 5});
    auto dialog = whenShown<ReminderDialog>([](ReminderDialog *d) {
        EXPECT_TRUE(d->ringBox->isChecked());
        EXPECT_EQ(d->leadBox->value(), 5);
        // Typed minutes beyond the hour are not taken.
        d->leadBox->selectAll();
        QTest::keyClicks(d->leadBox, "75");
        d->leadBox->interpretText();
        EXPECT_LE(d->leadBox->value(), remindersettings::kMaxLead);
        d->leadBox->selectAll();
        QTest::keyClicks(d->leadBox, "15");
        d->ringBox->setChecked(false);
        EXPECT_FALSE(d->leadBox->isEnabled());
        d->ringBox->setChecked(true);
        d->accept();
    });
    rightClick(userNode(), "&Reminders...");
    EXPECT_EQ(remindersettings::read(base(), "Bob").leadMinutes, 15);
    EXPECT_TRUE(remindersettings::read(base(), "Bob").on);

    dialog = whenShown<ReminderDialog>([](ReminderDialog *d) {
        d->ringBox->setChecked(false);
        d->reject();
    });
    rightClick(userNode(), "&Reminders...");
    EXPECT_TRUE(remindersettings::read(base(), "BOB").on);  // Cancel keeps it
}

// Each unusable input is refused with a box naming what is wrong, and the dialog stays.
TEST_F(CalendarMenuTest, SyncDialogRefusesUnusableInputWithAClearMessage)
{
    const struct {
        const char *address, *account, *password;
        const char *says;
    } cases[] = {
        {"", "bob", "pw", "Enter the address"},
        {"cal.example.org/dav", "bob", "pw", "must begin with https://"},
        {"ftp://cal.example.org/dav", "bob", "pw", "must begin with https://"},
        {"https://", "bob", "pw", "must begin with https://"},
        {"https://cal.example.org/dav/", " ", "pw", "account name"},
        {"https://cal.example.org/dav/", "bob", "", "password of this account"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        boxes->clear();
        SyncDialog d("Bob", SyncAccount{});
        d.onBox->setChecked(true);
        d.calendarEdit->setText(c.address);
        d.accountEdit->setText(c.account);
        d.passwordEdit->setText(c.password);
        d.accept();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        ASSERT_EQ(boxes->messages().size(), 1);
        EXPECT_TRUE(boxes->messages()[0].contains(c.says)) << boxes->messages()[0].toStdString();
        EXPECT_EQ(boxes->asked()[0].icon, BoxIcon::Warning);
    }
    // Off, nothing is checked; an account already kept needs no password again.
    SyncDialog off("Bob", SyncAccount{});
    off.accept();
    EXPECT_EQ(off.result(), QDialog::Accepted);
    SyncDialog kept("Bob", {true, QUrl("https://cal.example.org/dav/"), "bob", false});
    kept.accept();
    EXPECT_EQ(kept.result(), QDialog::Accepted);
    kept.accountEdit->setText("robert");
    kept.setResult(QDialog::Rejected);
    kept.accept();
    EXPECT_EQ(kept.result(), QDialog::Rejected);  // another account, another password
}

TEST_F(CalendarMenuTest, SyncSettingsAreStoredAndThePasswordOnlyInTheSecretStore)
{
    login("Bob");
    const QString secret = QStringLiteral("pw-%1-sesame").arg(QCoreApplication::applicationPid());
    // A port where nothing answers: the synchronisation the dialog starts fails at once.
    auto dialog = whenShown<SyncDialog>([secret](SyncDialog *d) {
        EXPECT_FALSE(d->onBox->isChecked());
        d->onBox->setChecked(true);
        d->calendarEdit->setText("https://127.0.0.1:1/dav/bob/planner/");
        d->accountEdit->setText("bob");
        d->passwordEdit->setText(secret);
        d->accept();
    });
    rightClick(userNode(), "&Calendar synchronisation...");
    const SyncAccount stored = syncaccount::read(base(), "Bob");
    EXPECT_TRUE(stored.on);
    EXPECT_EQ(stored.calendar, QUrl("https://127.0.0.1:1/dav/bob/planner/"));
    EXPECT_EQ(stored.account, QStringLiteral("bob"));
    EXPECT_EQ(secrets.kept(), (QMap<QString, QString>{{stored.passwordKey("Bob"), secret}}));
    // The synchronisation it started says why it could not run, once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !boxes->messages().isEmpty(); }, 20000));
    EXPECT_TRUE(boxes->messages().constLast().contains("could not be synchronised"));
    QDirIterator files(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString f = files.next();
        EXPECT_FALSE(folder.read(QDir(folder.path()).relativeFilePath(f)).contains(secret.toUtf8()))
            << f.toStdString();
    }

    // An unencrypted address to another machine is kept only once the user agrees.
    const auto clearAddress = [](SyncDialog *d) {
        d->calendarEdit->setText("http://cal.example.org/dav/bob/planner/");
        d->passwordEdit->setText("other");  // another server, another password
        d->accept();
    };
    dialog = whenShown<SyncDialog>(clearAddress);
    boxes->answer(BoxButton::No);
    EXPECT_FALSE(syncdialog::edit(base(), "Bob", w.get()));
    EXPECT_EQ(syncaccount::read(base(), "Bob").calendar, stored.calendar);
    EXPECT_TRUE(boxes->asked().constLast().text.contains("not encrypted"));
    dialog = whenShown<SyncDialog>(clearAddress);
    boxes->answer(BoxButton::Yes);
    EXPECT_TRUE(syncdialog::edit(base(), "Bob", w.get()));
    EXPECT_TRUE(syncaccount::read(base(), "Bob").clearAgreed);
    EXPECT_EQ(syncaccount::read(base(), "Bob").calendar.host(), QStringLiteral("cal.example.org"));
}

}  // namespace
