#pragma once

#include "calculation.h"

namespace metal {

// What the pipe pages compute: the mass of a length of pipe and the length of a mass, by size and
// wall.
Calculation waterGasPipeCalculation();
Calculation spiralSeamPipeCalculation();
Calculation straightSeamPipeCalculation();
// By kind of cast-iron pipe, too.
Calculation castIronPipeCalculation();
// The length of a mass in tonnes.
Calculation squarePipeCalculation();

// The outer diameter, in millimetres as the page shows it, of a water-gas pipe's bore and of a
// socket-jointed cast-iron pipe's bore (by table index).
QString waterGasOuterDiameter(int bore);
QString socketOuterDiameter(int bore);

} // namespace metal
