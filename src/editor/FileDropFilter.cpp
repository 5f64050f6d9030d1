/*
 * Event filter that takes drags carrying a file with one of the configured extensions and passes
 * that file's name to the handler once the drop is over. Drags without such a file reach the
 * widget unchanged.
 */
#include "editor/FileDropFilter.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>

FileDropFilter::FileDropFilter(QStringList extensions, Handler handler, QObject *parent)
    : QObject(parent), m_extensions(std::move(extensions)), m_handler(std::move(handler))
{
}

void FileDropFilter::watch(QWidget *widget)
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

bool FileDropFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto *drop = static_cast<QDropEvent *>(event);
    const QString fileName = droppedFile(drop->mimeData());
    if (fileName.isEmpty())
        return QObject::eventFilter(watched, event);
    // Accepting on enter and move as well lets the drop be delivered. Returning true keeps the
    // widget from handling the event itself.
    drop->acceptProposedAction();
    // Opened once the drop is over: a question about unsaved changes must not hold the
    // program the file came from.
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, [this, fileName] { m_handler(fileName); });
    return true;
}

QString FileDropFilter::droppedFile(const QMimeData *data) const
{
    // Only the first URL whose local path ends in one of the extensions counts; later ones are
    // ignored.
    for (const QUrl &url : data->urls()) {
        const QString fileName = url.toLocalFile();
        const auto matches = [&fileName](const QString &extension) {
            return fileName.endsWith(extension, Qt::CaseInsensitive);
        };
        if (std::any_of(m_extensions.cbegin(), m_extensions.cend(), matches))
            return fileName;
    }
    return {};
}
