// The chart types that the user can choose, in the rows in which the chart-type page offers them.
#pragma once

#include <windows.h>

#include <span>

/// One chart type.
struct GalleryCell
{
    DWORD type;
    UINT picture;
    UINT description;
};

/// One category of chart types.
struct GalleryRow
{
    UINT name;
    UINT icon;
    std::span<const GalleryCell> cells;
};

std::span<const GalleryRow> GalleryRows();

/// The row that a type word belongs to, whether or not the row offers it; -1 for a word without a family.
int GetCategoryForType(DWORD type);
