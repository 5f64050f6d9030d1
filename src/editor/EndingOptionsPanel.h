#pragma once

#include "export/ScrollOptions.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QSpinBox;

// The choices of how the ending runs in the game, rows of the install dialog's form: speed,
// picture numbers (with the game's own use of them beneath), background, music, the stop of the
// last block, what follows and the picture format. Its defaults give the plain scroll.
class EndingOptionsPanel : public QObject {
    Q_OBJECT

public:
    // Adds the rows to form; the widgets belong to parent.
    EndingOptionsPanel(QFormLayout *form, QWidget *parent);

    ScrollOptions options() const;
    // Offers the pictures and music of the game read; empty lists where no game is read. A
    // choice still in the new lists stays.
    void setGameFiles(const QStringList &pictures, const QStringList &music);
    // Shown beneath the picture numbers: the game's use of them, or why they cannot be used.
    QLabel *numbersLabel() const { return m_numbersLabel; }

signals:
    void changed();

private:
    static void offer(QComboBox *choice, int fixedEntries, const QStringList &names);
    // The speed also as the runtime's scroll in pixels a second.
    void showPixelSpeed();

    QDoubleSpinBox *m_speed = nullptr;
    QLabel *m_pixelSpeedLabel = nullptr;
    QSpinBox *m_first = nullptr;
    QSpinBox *m_second = nullptr;
    QSpinBox *m_background = nullptr;
    QLabel *m_numbersLabel = nullptr;
    QComboBox *m_backgroundChoice = nullptr;
    QComboBox *m_musicChoice = nullptr;
    QDoubleSpinBox *m_hold = nullptr;
    QComboBox *m_lastBlockChoice = nullptr;
    QComboBox *m_endChoice = nullptr;
    QComboBox *m_formatChoice = nullptr;
};
