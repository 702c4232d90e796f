// The launcher in German: its own texts and Qt's dialogs follow the desktop's language,
// English stays where there is no translation, and the German translation is complete.
#include "launcher/shell/controlbox.h"
#include "platform/ui/colorspeedbutton.h"
#include "platform/core/screen.h"
#include "platform/ui/translations.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/seamoverride.h"

#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {
// The source tree's root comes from QS_SOURCE_DIR, and both the .ts files and the scanned source
// folders are found under it.
QString sourceDir()
{
    return qEnvironmentVariable("QS_SOURCE_DIR");
}

// One entry of a .ts file. finished turns false when its translation element carries any type
// attribute, for example unfinished.
struct Message {
    QString source, translation;
    bool finished = true;
};

// Reads the XML in a single pass. Each source element opens a new Message, and the translation
// element after it fills in that last entry. If the file cannot be opened, the test fails and the
// list comes back empty.
QList<Message> readTs(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&f);
    QList<Message> out;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source") {
            // A source that gets no translation element stays finished but empty, and the
            // completeness check then reports it.
            out.append({xml.readElementText(), {}, true});
        } else if (xml.name() == u"translation" && !out.isEmpty()) {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            // Entries lupdate has marked as gone from the sources are dropped, so they are neither
            // checked nor counted as known texts.
            if (type == u"vanished" || type == u"obsolete") {
                out.removeLast();
                continue;
            }
            // Only a translation with no type attribute at all counts as done.
            out.last().finished = type.isEmpty();
            out.last().translation = xml.readElementText();
        }
    }
    return out;
}

// The texts the sources hand to tr() or translate(), as written there.
QStringList textsInSources(const QStringList &folders)
{
    // The text may be written as adjacent literals over several lines, as lupdate joins them.
    static const QRegularExpression call(QStringLiteral(
        R"re((?:\btr\(|QCoreApplication::translate\("[^"]*",\s*)((?:"(?:[^"\\]|\\.)*"\s*)+))re"));
    // Picks out each quoted literal from the run that the call pattern captured, keeping escapes
    // such as \" inside it.
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QStringList out;
    for (const QString &folder : folders) {
        QDirIterator it(sourceDir() + QLatin1Char('/') + folder, {QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            f.open(QIODevice::ReadOnly);
            const QString text = QString::fromUtf8(f.readAll());
            // For tr("a" "b"), the capture holds both literals and the inner loop joins them into
            // ab. Escaped quotes then become plain ones, to match the text as the .ts reader
            // returns it.
            for (const auto &m : call.globalMatch(text)) {
                QString joined;
                for (const auto &piece : literal.globalMatch(m.captured(1)))
                    joined += piece.captured(1);
                out << joined.replace(QStringLiteral("\\\""), QStringLiteral("\""));
            }
        }
    }
    // A text used in several places only has to be found once.
    out.removeDuplicates();
    return out;
}
}  // namespace

// For each program, every entry must be finished and non-empty and keep the same count of %1, %2
// and | marks as its source. Every text its folders hand to tr() must also be an entry; the
// platform folder belongs to both programs.
TEST(Translations, GermanIsCompleteAndKeepsThePlaceholders)
{
    const struct {
        const char *ts;
        QStringList folders;
    } programs[] = {{"quorvelstart_de.ts",
                     {QStringLiteral("launcher"), QStringLiteral("platform")}},
                    {"jotterly_de.ts", {QStringLiteral("notes"), QStringLiteral("platform")}}};
    for (const auto &p : programs) {
        SCOPED_TRACE(p.ts);
        const QList<Message> messages = readTs(sourceDir() + QStringLiteral("/translations/")
                                               + QLatin1String(p.ts));
        QStringList sources;
        for (const Message &m : messages) {
            sources << m.source;
            EXPECT_TRUE(m.finished && !m.translation.isEmpty())
                << "no German for " << m.source.toStdString();
            // A source such as "%1 of %2" counts one of each mark, so a translation that drops or
            // doubles one fails.
            for (const char *mark : {"%1", "%2", "|"})
                EXPECT_EQ(m.source.count(QLatin1String(mark)),
                          m.translation.count(QLatin1String(mark)))
                    << m.source.toStdString();
        }
        // A text added to the sources without running lupdate is caught here.
        for (const QString &text : textsInSources(p.folders))
            EXPECT_TRUE(sources.contains(text)) << "not in " << p.ts << ": " << text.toStdString();
    }
}

TEST(Translations, TheDesktopLanguageChoosesTheTexts)
{
    ScratchFolder dir;
    ScriptedDialogs boxes;
    // The box is built against a fixed 1024x768 screen from the seam, not the real one.
    SeamOverride<screeninfo::Source> screen{screeninfo::seam(), [] { return QSize(1024, 768); }};

    // Where no translation applies, installTranslations returns false and the box keeps its
    // English hint.
    EXPECT_FALSE(installTranslations(QStringLiteral("quorvelstart"),
                                     QLocale(QLocale::French, QLocale::France)));
    EXPECT_FALSE(installTranslations(QStringLiteral("quorvelstart"),
                                     QLocale(QLocale::English, QLocale::UnitedStates)));
    {
        // Each box is made inside its own scope after the language is chosen, and is destroyed
        // before the next.
        TForm1 box(dir.file(QStringLiteral("prefs.ini")));
        EXPECT_EQ(box.button(1)->hint(), QStringLiteral("Alarm"));
    }

    ASSERT_TRUE(installTranslations(QStringLiteral("quorvelstart"),
                                    QLocale(QLocale::German, QLocale::Germany)));
    {
        TForm1 box(dir.file(QStringLiteral("prefs.ini")));
        EXPECT_EQ(box.button(1)->hint(), QStringLiteral("Wecker"));
        EXPECT_EQ(box.contextMenu()->actions().last()->text(), QStringLiteral("Beenden"));
    }
    // Qt's own dialogs come along in the same language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // Removing the translations also brings Qt's own dialog texts back to English.
    removeTranslations();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}
