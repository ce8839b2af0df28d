#pragma once

#include <functional>

// Names that the data folder is derived from; set before the first path query.
void SetApplicationNames();
// Style, font substitutes and decoder limits that every run, tests included, relies on.
void ConfigureApplication();
// Runs onTerminate on the event loop when SIGTERM, SIGINT or SIGHUP arrives. A signal that comes
// while a long loop or a modal dialog runs cannot wait for them to end: onTerminateMidway runs
// instead and the program ends at once.
void InstallTerminationHandler(std::function<void()> onTerminate, std::function<void()> onTerminateMidway);
// True once an end signal came: a long loop that lets no events run ends early on it.
bool TerminationRequested();
