#pragma once

#include "core/Errors.h"
#include "editor/UserDialogs.h"

#include <exception>
#include <utility>

// Runs one event handler. An error ends the handler and is shown once in the error box; the
// program then goes on with the state the handler left. Qt must never see the exception, so
// every handler that can fail is entered through here. Returns whether the handler ran to its
// end.
template <typename Handler>
bool runHandler(UserDialogs &dialogs, QWidget *parent, Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception &error) {
        dialogs.showError(parent, userMessage(error));
        return false;
    }
}
