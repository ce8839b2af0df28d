#pragma once

// Every global of this folder back to its start value; tests call it before each test function.
void ResetServicesState();
