#pragma once

#include <functional>

// Names that the data folder is derived from; set before the first path query.
void SetApplicationNames();
// Style, font substitutes and decoder limits that every run, tests included, relies on.
void ConfigureApplication();
// Runs onTerminate on the event loop when SIGTERM, SIGINT or SIGHUP arrives.
void InstallTerminationHandler(std::function<void()> onTerminate);
