// Permissions stop nobody who runs as root, so a test of a refused permission shows nothing
// there, and CI runs as root. Such a test, run as root, hands itself to a child process: the
// same test program running only that test, as the unprivileged user "nobody" (group
// "nogroup"), in a temporary folder of its own that the user may write, with a copy of the
// shipped data. Its outcome becomes the test's own.
#pragma once

// True when this process runs as root, where permissions stop nothing.
bool RunningAsRoot();

// Runs the current test again in a child process as the user nobody and waits for it. A
// failure, a crash or a skip there fails this test; its output goes to this test's output.
// When the system refuses the change of user (a container that maps no such user), the test
// is skipped, saying why. Call only when RunningAsRoot(), and return right after it.
void RunThisTestAsAnOrdinaryUser();
