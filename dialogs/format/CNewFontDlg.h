#pragma once

#include "classlib/window/CComboBox.h"
#include "controls/CColorButton.h"
#include "controls/CStaticFont.h"
#include "core/model/FontProperty.h"
#include "dialogs/format/CFormatPage.h"

/// The page for the face, style, size, effects and colour of a text.
class CNewFontDlg : public CFormatPage
{
    DECLARE_DYNAMIC(CNewFontDlg)

public:
    CNewFontDlg(CWnd* parent, const tagFONTPROPERTY& font);

    CString TabCaption() const override;

    tagFONTPROPERTY m_font; ///< The working copy. Its text, and what the page has no control for, stay as they came.

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnFaceChosen() { OnItemChosen(m_faceBox); }
    void OnStyleChosen() { OnItemChosen(m_styleBox); }
    void OnSizeChosen() { OnItemChosen(m_sizeBox); }
    void RebuildFont() { Rebuild(nullptr); }
    LRESULT OnColorSelected(WPARAM color, LPARAM source);

    DECLARE_MESSAGE_MAP()

private:
    static int CALLBACK EnumFontProc(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faceBox);

    void LoadLabels();
    void FillBoxes();
    void OnItemChosen(CComboBox& box);
    /// Takes what the boxes show into the font: from the box that the user chose in, and from those whose text differs
    /// from the font's. The focus passing through a box so changes nothing, not even a weight that the list lacks.
    void Rebuild(const CComboBox* chosen);
    CString SizeText() const;
    void UpdateSample();

    CComboBox m_faceBox;
    CComboBox m_styleBox;
    CComboBox m_sizeBox;
    CColorButton m_colorButton;
    CStaticFont m_sample;
    BOOL m_bStrikeOut;
    BOOL m_bUnderline;
    int m_nPixelsPerInch;
};
