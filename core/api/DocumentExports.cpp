// The document, its file and the language.

#include "core/api/CVantrelApp.h"
#include "core/api/Entry.h"
#include "core/storage/FileVersion.h"

CSheetChartArray* CreateChartDoc()
{
    // Releases the document to the host as a raw pointer. The host owns it from then on and must
    // hand it to DestroyChartDoc.
    return InLibrary([] { return std::make_unique<CSheetChartArray>().release(); });
}

void InsertChartDoc(int index, int count, int total, CSheetChartArray* doc)
{
    With(doc, [&](CSheetChartArray& d) { d.InsertSheets(index, count, total); });
}

void DeleteChartDoc(int start, int count, int total, CSheetChartArray* doc)
{
    With(doc, [&](CSheetChartArray& d) { d.DeleteSheets(start, count, total); });
}

void DestroyChartDoc(CSheetChartArray* doc)
{
    // The unique_ptr takes the document back and deletes it as the lambda ends, so the destructors
    // run inside InLibrary. A null document deletes nothing.
    InLibrary([&] { const std::unique_ptr<CSheetChartArray> owned(doc); });
}

void AdjustDataPageLabel(LPCWSTR oldName, LPCWSTR newName, CSheetChartArray* doc)
{
    With(doc, [&](CSheetChartArray& d) { d.RenameSheet(oldName, newName); });
}

BOOL Save(CFile* file, int sheet, CSheetChartArray* doc)
{
    return WithSheet(doc, sheet, [&](CSheetChart& s) {
        Require(file);
        return s.Save(file);
    });
}

BOOL Load(CFile* file, int sheet, CSheetChartArray* doc, BOOL legacy, int versionMajor, int versionMinor)
{
    // The version travels in globals because Load is not given it as an argument, so both must be
    // set first. They are set even for a null document and keep their values after the call.
    g_nFileVerMajor = versionMajor;
    g_nFileVerMinor = versionMinor;
    return With(doc, [&](CSheetChartArray& d) {
        Require(file);
        return d.GrowToSheet(sheet).Load(file, legacy);
    });
}

void Localize(LANGID language)
{
    InLibrary([&] { theApp.SetLanguage(language); });
}

void SetCellFileVersion(...) {}
