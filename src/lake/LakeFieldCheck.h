#pragma once

#include <array>

class QLineEdit;
class QTabWidget;

// The lake field check over the 25 value boxes, shared by the Environmental
// Properties and New Lake dialogs (each tests its own name first): page by
// page, each page brought to the front before its first box is tested, so a
// full pass leaves the last page in front.
namespace lake {

// The boxes in column order (14 on page 0, 5 on page 1, 6 on page 2). Tests
// every box and reports the first that fails (text cleared where due,
// highlight, message, focus; the answer in ModelState.MessageAnswer).
// True when every box passed.
bool checkLakeFields(QTabWidget *pages, const std::array<QLineEdit *, 25> &boxes);

}
