#pragma once

// The stages of ComputeModel, each writing its members of ModelState in the
// order the calculation needs them. Private to the model library.

// Rounds an assignment's double-precision result once to the float member
// that receives it: beyond the float range it gives plus or minus infinity
// (a plain conversion would be undefined there), NaN stays NaN.
float storeFloat(double value);

void convertInputs();
void computeParticleVolumeFractions();
void computeLakeGeometry();
void computeTemperature();
void computeTransformationRateConstants();
void computePartitioning();
void computeTransport();
void solveSteadyState();
void computeConcentrationsAndAmounts();
void computeRatesAndMassBalances();
void computeResidenceTimes();
