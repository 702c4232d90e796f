// drag-source TITLE X Y (file PATH | text WORDS): a small window titled TITLE at X,Y that
// starts a drag as soon as the pointer presses it, of PATH as a file's address or of
// WORDS as plain text, as a file manager or another editor would; it prints how the drag
// ended ("copied" or "ignored").
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {
class Source : public QWidget {
public:
    Source(bool file, QString value) : file_(file), value_(std::move(value)) {}

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        auto *mime = new QMimeData;
        if (file_)
            mime->setUrls({QUrl::fromLocalFile(value_)});
        else
            mime->setText(value_);
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        std::printf("%s\n", done == Qt::CopyAction ? "copied" : "ignored");
        std::fflush(stdout);
    }

private:
    bool file_;
    QString value_;
};
}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6 || (args[4] != u"file" && args[4] != u"text")) {
        std::fprintf(stderr, "usage: drag-source TITLE X Y (file PATH | text WORDS)\n");
        return 2;
    }
    Source source(args[4] == u"file", args[5]);
    source.setWindowTitle(args[1]);
    source.resize(160, 100);
    source.move(args[2].toInt(), args[3].toInt());
    source.show();
    return app.exec();
}
