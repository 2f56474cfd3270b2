/*
 * Gives the tests their resource numbers; IDD_MISSING must stay without a template.
 */
#pragma once

#define IDS_GREETING 1

#define IDD_FORM 101
#define IDD_PAGE 102
#define IDD_LARGE_FONT_PAGE 103
#define IDD_MISSING 199

#define IDC_NAME 1001
#define IDC_CHECK 1002
#define IDC_PAGE_FIRST 1006
#define IDC_PAGE_LAST 1007
