#pragma once

struct Invocation;
class QIODevice;

// Runs one command of the tool; what it prints goes to out. File and content failures leave
// as AbspannwerkError.
void runCommand(const Invocation &invocation, QIODevice &out);
