#pragma once

#include <windows.h>

#include <array>

/// One of the component's languages, with the host's own menu texts in it.
struct Language
{
    LANGID id;
    const wchar_t* name;
    const wchar_t* file;
    const wchar_t* open;
    const wchar_t* saveAs;
    const wchar_t* exit;
    const wchar_t* insert;
    const wchar_t* chart;
    const wchar_t* language;
};

inline constexpr std::array<Language, 3> kLanguages = {{
    {1033, L"English", L"&File", L"&Open...", L"Save &As...", L"E&xit", L"&Insert", L"&Chart...", L"&Language"},
    {2052, L"简体中文", L"文件(&F)", L"打开(&O)...", L"另存为(&A)...", L"退出(&X)", L"插入(&I)", L"图表(&C)...",
     L"语言(&L)"},
    {1028, L"繁體中文", L"檔案(&F)", L"開啟(&O)...", L"另存新檔(&A)...", L"結束(&X)", L"插入(&I)", L"圖表(&C)...",
     L"語言(&L)"},
}};

/// The language with that id, or else English: the component itself has no fallback.
constexpr const Language& LanguageOrEnglish(LANGID id)
{
    for (const Language& language : kLanguages)
    {
        if (language.id == id)
            return language;
    }
    return kLanguages.front();
}
