#pragma once

// Turns the inputs in ModelState into every derived quantity and result.
void ComputeModel();
// The response times of the water and the sediment; called by ComputeModel.
void ComputeResponseTimes();
