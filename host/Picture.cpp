/*
 * Paints part of a drawing into a bitmap in memory, encodes it with GDI+ and writes the result to
 * a file. SavePicture runs the steps in order: EncoderFor picks the encoder by the file's
 * extension, Paint makes the bitmap, and Encode turns it into bytes. The file is written only once
 * all bytes exist, so a failure before that leaves an existing file as it was.
 */
#include "host/Picture.h"

#include "classlib/gdi/CClientDC.h"
#include "classlib/gdi/CSelectGuard.h"
#include "host/Files.h"
#include "host/HostError.h"

#include <objidl.h>
#include <shlwapi.h>

#include <gdiplus.h>

#include <memory>
#include <span>
#include <vector>

namespace
{
/// Keeps GDI+ running until the end of the scope.
class GdiplusGuard
{
public:
    GdiplusGuard()
    {
        const Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&m_token, &input, nullptr);
    }
    // A copy would shut down the same token twice.
    GdiplusGuard(const GdiplusGuard&) = delete;
    GdiplusGuard& operator=(const GdiplusGuard&) = delete;
    ~GdiplusGuard() { Gdiplus::GdiplusShutdown(m_token); }

private:
    ULONG_PTR m_token = 0;
};

CLSID EncoderFor(const std::wstring& path)
{
    UINT count = 0;
    UINT size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    // The encoders' texts follow them in the same buffer.
    std::vector<Gdiplus::ImageCodecInfo> encoders(size / sizeof(Gdiplus::ImageCodecInfo) + 1);
    Gdiplus::GetImageEncoders(count, size, encoders.data());

    for (const Gdiplus::ImageCodecInfo& encoder : std::span(encoders).first(count))
    {
        // Both the path and the encoder must match: the first list keeps out other formats that
        // GDI+ can write, such as GIF. FilenameExtension is itself a list of patterns separated by
        // ';', and the match ignores case.
        if (PathMatchSpecW(path.c_str(), L"*.png;*.bmp;*.jpg;*.jpeg") &&
            PathMatchSpecW(path.c_str(), encoder.FilenameExtension))
            return encoder.Clsid;
    }
    throw HostError(path + L" does not end in .png, .bmp or .jpg");
}

CBitmap Paint(const CRect& area, const std::function<void(CDC&)>& draw)
{
    // The bitmap is made to match the screen, because one made to match a fresh memory DC would be
    // monochrome.
    CClientDC screen(nullptr);
    CBitmap bitmap;
    CDC dc;
    if (!bitmap.CreateCompatibleBitmap(screen, area.Width(), area.Height()) || !dc.CreateCompatibleDC(&screen))
        throw HostError(L"the picture is too large");

    const CSelectGuard selected(dc, bitmap);
    // Moves the area's corner to pixel (0, 0): with an area from (60, 130) to (510, 430), the
    // bitmap is 450 by 300 and (60, 130) lands on its first pixel. PatBlt and `draw` then both use
    // the area's own coordinates.
    dc.SetViewportOrg(-area.left, -area.top);
    dc.PatBlt(area, WHITENESS);
    draw(dc);
    return bitmap;
}

/// No bytes on failure.
std::string Encode(const CBitmap& bitmap, const CLSID& encoder)
{
    const auto release = [](IStream* stream) { stream->Release(); };
    const std::unique_ptr<IStream, decltype(release)> stream(SHCreateMemStream(nullptr, 0));
    STATSTG written{};
    if (!stream || Gdiplus::Bitmap(bitmap, nullptr).Save(stream.get(), &encoder, nullptr) != Gdiplus::Ok ||
        FAILED(stream->Stat(&written, STATFLAG_NONAME)))
        return {};

    std::string bytes(written.cbSize.LowPart, '\0');
    // Saving leaves the position behind the last byte, where Read would find nothing.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    stream->Read(bytes.data(), written.cbSize.LowPart, nullptr);
    return bytes;
}
} // namespace

void SavePicture(const std::wstring& path, const CRect& area, const std::function<void(CDC&)>& draw)
{
    // Comes first so that it is destroyed last, after every GDI+ object.
    const GdiplusGuard gdiplus;
    const CLSID encoder = EncoderFor(path);
    const std::string bytes = Encode(Paint(area, draw), encoder);
    if (bytes.empty())
        throw HostError(L"cannot encode " + path);
    WriteWholeFile(path, bytes);
}
