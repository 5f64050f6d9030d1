#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QMimeData;
class QWidget;

// Opens a file of one kind that is dropped on the widgets it watches, such as a credits file
// dragged from the file manager onto the main window. Any other drop goes on to the widget as
// before, so an edit box still takes dropped text.
class FileDropFilter : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const QString &fileName)>;

    // extensions with their dots, as ".rba"; any case matches.
    FileDropFilter(QStringList extensions, Handler handler, QObject *parent);
    void watch(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The first local file with one of the extensions, or an empty name.
    QString droppedFile(const QMimeData *data) const;

    QStringList m_extensions;
    Handler m_handler;
};
