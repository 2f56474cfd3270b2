/*
 * Shows the base page's line controls for gridlines and adds only the label of the preview group.
 */
#include "dialogs/format/CTabGridPattern.h"

#include "resources/ResourceIds.h"

IMPLEMENT_DYNAMIC(CTabGridPattern, CPatternPage)

CTabGridPattern::CTabGridPattern(CWnd* parent) : CPatternPage(IDD_GRID_PATTERN, parent) {}

void CTabGridPattern::LoadLabels()
{
    CPatternPage::LoadLabels();
    SetDlgItemText(IDC_LINE_PREVIEW_GROUP, LoadText(IDS_SAMPLE));
}
