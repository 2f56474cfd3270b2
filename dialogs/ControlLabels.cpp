/*
 * Sets control texts from a table, joining each loaded string with its row's suffix.
 */
#include "dialogs/ControlLabels.h"

#include "classlib/base/CString.h"
#include "classlib/window/CWnd.h"

void SetControlLabels(CWnd& dialog, std::span<const ControlLabel> labels)
{
    for (const ControlLabel& label : labels)
        dialog.SetDlgItemText(label.control, LoadText(label.text) + label.suffix);
}
