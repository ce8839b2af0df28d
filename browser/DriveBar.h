#pragma once

// The strip of drive cells left of the folder list, the current drive highlighted.
void ShowDriveBar();
// A press on a drive cell that the drive bar's list has taken.
void OnDriveBarChoice();
// The "Drive List" pop-up and what its choice does.
void ShowDriveListMenu();
void OnDriveListMenuChoice();
