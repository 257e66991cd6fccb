#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// Steel water-gas pipes by nominal bore and wall; the page shows the bore's outer
// diameter, and a check box keeps the choice and the input through a change of the mode.
PageDescription waterGasPipePage(const UnitWords &units);
// Electric-welded pipes with a spiral seam; a check box keeps the input through a change
// of the wall.
PageDescription spiralSeamPipePage(const UnitWords &units);
// Straight-seam electric-welded pipes.
PageDescription straightSeamPipePage(const UnitWords &units);
// Cast-iron pipes of three kinds; the kind group refills the bore list and names the
// kind in the status line.
PageDescription castIronPipePage(const UnitWords &units);
// Square steel pipes; the reverse mode takes a mass in tonnes.
PageDescription squarePipePage(const UnitWords &units);

} // namespace metal
