#pragma once

#include "classlib/window/CPropertySheet.h"
#include "dialogs/options/CChartPropPage.h"

#include <memory>
#include <vector>

/// A property sheet over a chart's working copy. It owns its pages and has no Apply button.
class CChartSheetBase : public CPropertySheet
{
public:
    template <class... Pages>
    void AddChartPages()
    {
        (AddPage(m_chartPages.emplace_back(std::make_unique<Pages>(m_chart)).get()), ...);
    }

protected:
    CChartSheetBase(LPCTSTR caption, CChart& chart, CWnd* parent) : CPropertySheet(caption, parent), m_chart(chart)
    {
        m_psh.dwFlags |= PSH_NOAPPLYNOW;
    }

    CChart& m_chart;

private:
    std::vector<std::unique_ptr<CChartPropPage>> m_chartPages;
};
