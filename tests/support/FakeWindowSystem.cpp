/*
 * Registers through SetWindowSystem when built, and clears it with null when destroyed.
 */
#include "tests/support/FakeWindowSystem.h"

FakeWindowSystem::FakeWindowSystem()
{
    SetWindowSystem(this);
}

FakeWindowSystem::~FakeWindowSystem()
{
    SetWindowSystem(nullptr);
}
