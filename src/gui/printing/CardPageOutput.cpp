/*
 * Defines the destructor here, so deleting any output through a CardPageOutput pointer runs the
 * output's own destructor.
 */
#include "gui/printing/CardPageOutput.h"

CardPageOutput::~CardPageOutput() = default;
