/*
 * Adds the two fixed limits of the value axis to the line controls of the base page.
 * SyncScaleControls moves the limits between the CLimitField members and their controls.
 * CXAxisFormatDlg calls it as well, to read the limits before it checks them.
 */
#include "dialogs/format/CTabAxisPattern.h"

#include "dialogs/ControlLabels.h"
#include "resources/ResourceIds.h"

namespace
{
constexpr ControlLabel kLabels[] = {
    {IDC_LIMITS_GROUP, IDS_FIXED_LIMITS},
    {IDC_FIXED_MINIMUM, IDS_MINIMUM, L"(&M)"},
    {IDC_FIXED_MAXIMUM, IDS_MAXIMUM, L"(&X)"},
    {IDC_LINE_PREVIEW_GROUP, IDS_SAMPLE},
};
} // namespace

IMPLEMENT_DYNAMIC(CTabAxisPattern, CPatternPage)

BEGIN_MESSAGE_MAP(CTabAxisPattern, CPatternPage)
    ON_BN_CLICKED(IDC_FIXED_MINIMUM, &CTabAxisPattern::OnFixedMinimum)
    ON_BN_CLICKED(IDC_FIXED_MAXIMUM, &CTabAxisPattern::OnFixedMaximum)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CTabAxisPattern::CTabAxisPattern(CWnd* parent)
    : CPatternPage(IDD_AXIS_PATTERN, parent), m_minimum(*this, IDC_FIXED_MINIMUM, IDC_MINIMUM),
      m_maximum(*this, IDC_FIXED_MAXIMUM, IDC_MAXIMUM)
{
}

BOOL CTabAxisPattern::OnInitDialog()
{
    CPatternPage::OnInitDialog();
    SyncScaleControls(true);
    return FALSE;
}

void CTabAxisPattern::LoadLabels()
{
    CPatternPage::LoadLabels();
    SetControlLabels(*this, kLabels);
}

void CTabAxisPattern::SyncScaleControls(bool show)
{
    for (CLimitField* limit : {&m_maximum, &m_minimum})
    {
        if (show)
            limit->Show();
        else
            limit->Read();
    }
}

void CTabAxisPattern::OnShowWindow(BOOL shown, UINT)
{
    Default();
    // Switching to another tab hides this page, which reads the limits from the controls; coming
    // back writes the stored limits out again.
    SyncScaleControls(shown);
}
