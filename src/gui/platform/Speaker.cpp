/*
 * Defines Speaker's virtual destructor here, so deleting any voice through a Speaker pointer runs
 * its own destructor.
 */
#include "gui/platform/Speaker.h"

Speaker::~Speaker() = default;
