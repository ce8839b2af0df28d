#pragma once

// Fills the two dispatch tables, names letter for letter and in the order of comparison. A row
// gets its procedure when the screen behind it is built.
void RegisterFormProcedures();
