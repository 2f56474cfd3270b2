/*
 * Holds the constant tables behind the chart-type gallery and works out which row a type word
 * falls in. GalleryRows hands out a view of kRows, whose rows in turn view the cell arrays; all of
 * them live as long as the program. GetCategoryForType reads the type bits and does not search the
 * tables, so the order of the rows is written down twice, in Row and in kRows, and the two have to
 * agree.
 */
#include "dialogs/wizard/ChartGallery.h"

#include "resources/ResourceIds.h"

#include <vantrel/constants.h>

namespace
{
constexpr DWORD kStacked = CHART_TYPE_STACKED;
// Percent includes the stacked bit, so a test for stacking matches percent types too.
constexpr DWORD kPercent = CHART_TYPE_STACKED | CHART_TYPE_PERCENT;
constexpr DWORD kBar = CHART_TYPE_COLUMN | CHART_TYPE_HORIZONTAL;
constexpr DWORD kPlainLine = CHART_TYPE_LINE | CHART_TYPE_NOMARKER;
constexpr DWORD kScatter = CHART_TYPE_LINE | CHART_TYPE_MARKERONLY;

constexpr GalleryCell kColumnCells[] = {
    {CHART_TYPE_COLUMN, IDB_COLUMN, IDS_DESCRIBE_COLUMN},
    {CHART_TYPE_COLUMN | kStacked, IDB_COLUMN_STACKED, IDS_DESCRIBE_COLUMN_STACKED},
    {CHART_TYPE_COLUMN | kPercent, IDB_COLUMN_PERCENT, IDS_DESCRIBE_COLUMN_PERCENT},
};
constexpr GalleryCell kBarCells[] = {
    {kBar, IDB_BAR, IDS_DESCRIBE_BAR},
    {kBar | kStacked, IDB_BAR_STACKED, IDS_DESCRIBE_BAR_STACKED},
    {kBar | kPercent, IDB_BAR_PERCENT, IDS_DESCRIBE_BAR_PERCENT},
};
constexpr GalleryCell kLineCells[] = {
    {kPlainLine, IDB_LINE, IDS_DESCRIBE_LINE},
    {kPlainLine | kStacked, IDB_LINE_STACKED, IDS_DESCRIBE_LINE_STACKED},
    {kPlainLine | kPercent, IDB_LINE_PERCENT, IDS_DESCRIBE_LINE_PERCENT},
    {CHART_TYPE_LINE, IDB_MARKED_LINE, IDS_DESCRIBE_MARKED_LINE},
    {CHART_TYPE_LINE | kStacked, IDB_MARKED_LINE_STACKED, IDS_DESCRIBE_MARKED_LINE_STACKED},
    {CHART_TYPE_LINE | kPercent, IDB_MARKED_LINE_PERCENT, IDS_DESCRIBE_MARKED_LINE_PERCENT},
};
constexpr GalleryCell kPieCells[] = {{CHART_TYPE_PIE, IDB_PIE, IDS_DESCRIBE_PIE}};
constexpr GalleryCell kScatterCells[] = {{kScatter, IDB_SCATTER, IDS_DESCRIBE_SCATTER}};
constexpr GalleryCell kAreaCells[] = {
    {CHART_TYPE_AREA, IDB_AREA, IDS_DESCRIBE_AREA},
    {CHART_TYPE_AREA | kStacked, IDB_AREA_STACKED, IDS_DESCRIBE_AREA_STACKED},
    {CHART_TYPE_AREA | kPercent, IDB_AREA_PERCENT, IDS_DESCRIBE_AREA_PERCENT},
};

// Each value from 0 up is the index of its row in kRows, so a row added or moved there needs the
// same change here.
enum Row
{
    kNoRow = -1,
    kColumnRow,
    kBarRow,
    kLineRow,
    kPieRow,
    kScatterRow,
    kAreaRow,
};

constexpr GalleryRow kRows[] = {
    {IDS_TYPE_COLUMN, IDI_COLUMN, kColumnCells},    {IDS_TYPE_BAR, IDI_BAR, kBarCells},
    {IDS_TYPE_LINE, IDI_LINE, kLineCells},          {IDS_TYPE_PIE, IDI_PIE, kPieCells},
    {IDS_TYPE_SCATTER, IDI_SCATTER, kScatterCells}, {IDS_TYPE_AREA, IDI_AREA, kAreaCells},
};
} // namespace

std::span<const GalleryRow> GalleryRows()
{
    return kRows;
}

int GetCategoryForType(DWORD type)
{
    if (type & CHART_TYPE_COLUMN)
        return type & CHART_TYPE_HORIZONTAL ? kBarRow : kColumnRow;
    // Scatter is compared as a whole word: with one more bit set, such as kStacked, the same word
    // falls in the line row.
    if (type & CHART_TYPE_LINE)
        return type == kScatter ? kScatterRow : kLineRow;
    if (type & CHART_TYPE_PIE)
        return kPieRow;
    return type & CHART_TYPE_AREA ? kAreaRow : kNoRow;
}
