#pragma once

class QWidget;

namespace platform {

// A window without a minimise button refuses to be minimised, and one without
// a maximise button to be maximised: some window managers offer both to every
// window whatever its hints ask, and a minimised modal dialog would leave the
// program dead to every click. A refused minimise brings the window back at
// once with the windows it belongs to beneath it.
void keepOnScreen(QWidget &window);

}
