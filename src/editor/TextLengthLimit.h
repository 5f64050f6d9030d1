#pragma once

#include <QLineEdit>

#include <limits>

// Qt's line edits cut their text at 32767 characters unless told otherwise. A title or node
// text loaded from a file can be longer, and an edit box must hand back whole what it was
// given, or a confirmed edit and a save would shorten it without a word.
inline void liftTextLengthLimit(QLineEdit *edit)
{
    edit->setMaxLength(std::numeric_limits<int>::max());
}
