#pragma once

// The ids of the steps that may merge with the step before them: QUndoStack offers a new step
// to the last one only when both have the same id. Steps that never merge keep Qt's -1.
enum class CommandId { FirstTitle = 1, SecondTitle };
