// What every export does on its way in: switch to the library's module state, and find its sheet and chart.
//
// Each function runs an action and gives its result. With a null document or a sheet that does not exist the action is
// not run, and the result is the neutral one: 0, null or nothing, unless kNeutral says otherwise.
#pragma once

#include "classlib/base/ModuleState.h"
#include "core/chart/CChart.h"
#include "core/chart/CSheetChartArray.h"
#include "core/model/Rectangles.h"

#include <vantrel/vantrel.h>

#include <functional>
#include <type_traits>

template <class Action>
auto InLibrary(Action action)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return AfxAllocate(action);
}

/// Runs the action on an object, if there is one.
template <int kNeutral = 0, class Object, class Action>
auto With(Object* object, Action action)
{
    using Result = std::remove_cvref_t<std::invoke_result_t<Action, Object&>>;
    if (object)
        return InLibrary([&]() -> Result { return std::invoke(action, *object); });
    if constexpr (kNeutral == 0)
        return Result();
    else
        return static_cast<Result>(kNeutral);
}

template <int kNeutral = 0, class Action>
auto WithSheet(CSheetChartArray* doc, int sheet, Action action)
{
    return With<kNeutral>(doc ? doc->FindSheet(sheet) : nullptr, action);
}

/// Raises for a chart that does not exist.
template <int kNeutral = 0, class Action>
auto WithChart(CSheetChartArray* doc, int sheet, int chart, Action action)
{
    return WithSheet<kNeutral>(doc, sheet, [&](CSheetChart& s) { return std::invoke(action, s.ChartAt(chart)); });
}

/// Raises for a chart that does not exist or has no data.
template <int kNeutral = 0, class Action>
auto WithData(CSheetChartArray* doc, int sheet, int chart, Action action)
{
    return WithChart<kNeutral>(doc, sheet, chart, [&](CChart& c) { return std::invoke(action, c.Data()); });
}

/// Ignores a chart that does not exist.
template <class Action>
auto IfChart(CSheetChartArray* doc, int sheet, int chart, Action action)
{
    return WithSheet(doc, sheet, [&](CSheetChart& s) { return With(s.FindChart(chart), action); });
}

/// Ignores a chart that does not exist, and raises for one without data.
template <class Action>
auto IfData(CSheetChartArray* doc, int sheet, int chart, Action action)
{
    return IfChart(doc, sheet, chart, [&](CChart& c) { return std::invoke(action, c.Data()); });
}

/// The host's coordinates are bounded once, here, so that no later sum overflows.
inline CPoint HostPoint(int x, int y)
{
    return LimitPoint({x, y});
}

inline CRect HostRect(int left, int top, int right, int bottom)
{
    return LimitRect({left, top, right, bottom});
}

/// Raises for a null pointer of the host: the exports take null only where their lines say so.
template <class... T>
void Require(const T*... pointers)
{
    if (((pointers == nullptr) || ...))
        AfxThrowInvalidArgException();
}

/// Fills a buffer of the host, who vouches for its size.
inline void CopyOut(LPWSTR buffer, std::wstring_view text)
{
    buffer[text.copy(buffer, text.size())] = L'\0';
}
