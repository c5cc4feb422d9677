#include "platform/printing/StandInPrinters.h"

namespace platform {

const std::vector<Printer *> &standInPrinters()
{
    static const std::vector<Printer *> none;
    return none;
}

}
