#pragma once

// Every global of the dialogs back to its start value.
void ResetDialogsState();
