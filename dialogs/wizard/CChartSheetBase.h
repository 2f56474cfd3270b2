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

    /// Has the pages that are open show the working copy again, which the chart has changed under them.
    void ShowWorkDataAgain()
    {
        for (const auto& page : m_chartPages)
        {
            if (page->m_hWnd)
                page->ShowWorkDataAgain();
        }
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
