/*
 * Reads and starts desktop entries through GIO's GDesktopAppInfo and turns each into a
 * DesktopProgram. installed lists what GIO reports, while read and launch open one file through
 * openEntry, which drops hidden entries. Ref releases each GObject reference on every return.
 * launch gives GIO a launch context of a type of its own whose two class methods pass on to the
 * StartupNotice, so the caller hears of the startup id and of a start that failed.
 */
#include "platform/core/giodesktopentries.h"

#include <QFile>

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

namespace {
QString text(const char *s)
{
    // A null from GIO, such as an absent key, becomes an empty QString.
    return s ? QString::fromUtf8(s) : QString();
}

QStringList texts(const char *const *list)
{
    QStringList out;
    // The list ends at a null entry; a null list gives an empty one.
    for (; list && *list; ++list)
        out << QString::fromUtf8(*list);
    return out;
}

// An entry that says Hidden=true counts as deleted: the desktop neither shows nor starts it.
GDesktopAppInfo *openEntry(const QString &file)
{
    GDesktopAppInfo *info =
        g_desktop_app_info_new_from_filename(QFile::encodeName(file).constData());
    // The hidden entry's reference is dropped here, so the caller sees only null.
    if (info && g_desktop_app_info_get_is_hidden(info)) {
        g_object_unref(info);
        return nullptr;
    }
    return info;
}

// Owns one GObject reference.
template <typename T>
struct Ref {
    T *p = nullptr;
    explicit Ref(T *q) : p(q) {}
    ~Ref()
    {
        if (p)
            g_object_unref(p);
    }
    Ref(const Ref &) = delete;
    Ref &operator=(const Ref &) = delete;
};

void takeIcon(GIcon *icon, DesktopProgram &program)
{
    if (!icon)
        return;
    // A themed icon carries names to look up in the icon theme, possibly several; a file icon
    // gives a path only for a local file, as g_file_get_path gives null otherwise. Other icon
    // kinds leave both fields empty.
    if (G_IS_THEMED_ICON(icon)) {
        program.iconNames = texts(g_themed_icon_get_names(G_THEMED_ICON(icon)));
    } else if (G_IS_FILE_ICON(icon)) {
        if (char *path = g_file_get_path(g_file_icon_get_file(G_FILE_ICON(icon)))) {
            program.iconFile = QFile::decodeName(path);
            g_free(path);
        }
    }
}

DesktopProgram describe(GDesktopAppInfo *info)
{
    GAppInfo *app = G_APP_INFO(info);
    DesktopProgram program;
    program.file = QFile::decodeName(g_desktop_app_info_get_filename(info));
    program.id = text(g_app_info_get_id(app));
    program.name = text(g_app_info_get_name(app));
    program.genericName = text(g_desktop_app_info_get_generic_name(info));
    program.keywords = texts(g_desktop_app_info_get_keywords(info));
    // One ';'-separated string, such as "Utility;Editor;", gives two items, the empty tail
    // skipped.
    program.categories =
        text(g_desktop_app_info_get_categories(info)).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    takeIcon(g_app_info_get_icon(app), program);
    return program;
}

// A launch context that tells the desktop of a start through a StartupNotice: GIO asks
// it for the startup id of an entry that says StartupNotify=true, puts the id in the
// program's DESKTOP_STARTUP_ID, and says when the start failed after all.
struct NoticeContext {
    GAppLaunchContext parent;
    StartupNotice *notice;
};
struct NoticeContextClass {
    GAppLaunchContextClass parent;
};
GType notice_context_get_type();
G_DEFINE_TYPE(NoticeContext, notice_context, G_TYPE_APP_LAUNCH_CONTEXT)

char *noticeBegin(GAppLaunchContext *context, GAppInfo *info, GList *)
{
    // The cast holds because only noticeContext makes contexts of this type; notice may still be
    // null.
    StartupNotice *notice = reinterpret_cast<NoticeContext *>(context)->notice;
    if (!notice || !G_IS_DESKTOP_APP_INFO(info))
        return nullptr;
    const QString id = notice->begin(describe(G_DESKTOP_APP_INFO(info)));
    // GIO frees the string it is given, hence the g_strdup copy; an empty id gives no startup id
    // at all.
    return id.isEmpty() ? nullptr : g_strdup(id.toUtf8().constData());
}

void noticeFailed(GAppLaunchContext *context, const char *id)
{
    if (StartupNotice *notice = reinterpret_cast<NoticeContext *>(context)->notice)
        notice->failed(QString::fromUtf8(id));
}

void notice_context_class_init(NoticeContextClass *type)
{
    // With these class slots set, every launch through a context of this type calls them.
    type->parent.get_startup_notify_id = noticeBegin;
    type->parent.launch_failed = noticeFailed;
}

void notice_context_init(NoticeContext *context)
{
    context->notice = nullptr;
}

GAppLaunchContext *noticeContext(StartupNotice *notice)
{
    // g_object_new runs notice_context_init, which nulls notice, before it is set here.
    auto *context = static_cast<NoticeContext *>(g_object_new(notice_context_get_type(), nullptr));
    context->notice = notice;
    return G_APP_LAUNCH_CONTEXT(context);
}
}  // namespace

QList<DesktopProgram> GioDesktopEntries::installed()
{
    QList<DesktopProgram> programs;
    GList *all = g_app_info_get_all();
    for (GList *l = all; l; l = l->next) {
        auto *app = static_cast<GAppInfo *>(l->data);
        // Only entries GIO would show and that come from a file on disk are listed, so each has a
        // file to read or launch again.
        if (G_IS_DESKTOP_APP_INFO(app) && g_app_info_should_show(app)
            && g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(app)))
            programs << describe(G_DESKTOP_APP_INFO(app));
    }
    // g_app_info_get_all hands out a new reference per item; all are dropped here after describe
    // has copied what it needs.
    g_list_free_full(all, g_object_unref);
    return programs;
}

std::optional<DesktopProgram> GioDesktopEntries::read(const QString &file)
{
    // Ref drops the reference on both returns.
    const Ref<GDesktopAppInfo> info(openEntry(file));
    if (!info.p)
        return std::nullopt;
    return describe(info.p);
}

bool GioDesktopEntries::launch(const QString &file, StartupNotice *notice)
{
    const Ref<GDesktopAppInfo> info(openEntry(file));
    if (!info.p)
        return false;
    // Ref releases the context when launch returns.
    const Ref<GAppLaunchContext> context(noticeContext(notice));
    GError *error = nullptr;
    // Without G_SPAWN_DO_NOT_REAP_CHILD GLib lets the program go on its own: nothing
    // waits for it and no child is left behind to reap.
    const bool started = g_desktop_app_info_launch_uris_as_manager(
        info.p, nullptr, context.p, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr,
        &error);
    // An error is only logged and freed; the result is started alone.
    if (error) {
        qWarning("%s: %s", qPrintable(file), error->message);
        g_error_free(error);
    }
    return started;
}

DesktopEntries *qs_createDesktopEntries()
{
    // The caller owns the reader and deletes it.
    return new GioDesktopEntries;
}
