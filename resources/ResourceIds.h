// The numbers of everything in the language modules. The resource compiler reads this file too, hence the macros.
// A control's number is unique only within its template, so one number may have several names.
#pragma once

// ---------- Strings --------------------------------------------------------------------------------------------------

// Chart types: the description under the gallery
#define IDS_DESCRIBE_COLUMN 1108
#define IDS_DESCRIBE_COLUMN_STACKED 1109
#define IDS_DESCRIBE_COLUMN_PERCENT 1110
#define IDS_DESCRIBE_BAR 1111
#define IDS_DESCRIBE_BAR_STACKED 1112
#define IDS_DESCRIBE_BAR_PERCENT 1113
#define IDS_DESCRIBE_LINE 1118
#define IDS_DESCRIBE_LINE_STACKED 1119
#define IDS_DESCRIBE_LINE_PERCENT 1120
#define IDS_DESCRIBE_MARKED_LINE 1121
#define IDS_DESCRIBE_MARKED_LINE_STACKED 1122
#define IDS_DESCRIBE_MARKED_LINE_PERCENT 1123
#define IDS_DESCRIBE_PIE 1124
#define IDS_DESCRIBE_SCATTER 1125
#define IDS_DESCRIBE_AREA 1126
#define IDS_DESCRIBE_AREA_STACKED 1127
#define IDS_DESCRIBE_AREA_PERCENT 1128

// Chart types: the gallery page
#define IDS_CHART_SUBTYPE 1191
#define IDS_HOLD_FOR_SAMPLE 1192
#define IDS_STANDARD_TYPES 1193
#define IDS_TYPE_COLUMN 1223
#define IDS_TYPE_BAR 1224
#define IDS_TYPE_LINE 1225
#define IDS_TYPE_PIE 1226
#define IDS_TYPE_SCATTER 1227
#define IDS_TYPE_AREA 1228

// Menu items, most of them also the caption of the dialog that they open
#define IDS_FORMAT_CHART_AREA 1133
#define IDS_CHART_TYPE 1134
#define IDS_SOURCE_DATA 1135
#define IDS_CHART_OPTIONS 1136
#define IDS_DELETE_CHART 1137
#define IDS_FORMAT_AXIS 1138
#define IDS_CLEAR 1139
#define IDS_FORMAT_SERIES 1140
#define IDS_FORMAT_GRIDLINES 1141
#define IDS_FORMAT_PLOT_AREA 1142
#define IDS_FORMAT_POINT 1143
#define IDS_FORMAT_CHART_TITLE 1144
#define IDS_FORMAT_AXIS_TITLE 1145
#define IDS_FORMAT_LEGEND 1146
#define IDS_FORMAT_LEGEND_SYMBOL 1147
#define IDS_FORMAT_LEGEND_ENTRY 1148
#define IDS_FORMAT_DATA_LABEL 1150
#define IDS_FORMAT_UNIT_TITLE 1151
#define IDS_DISPLAY_UNIT 1190
#define IDS_SAVE_PICTURE 1229
// The save-as-picture dialog: its title, and its filters as name|pattern|name|pattern
#define IDS_PICTURE_DIALOG_TITLE 1310
#define IDS_PICTURE_FILTERS 1311

// Texts on the chart and in its tips
#define IDS_PLOT_AREA 1155
#define IDS_CATEGORY_AXIS 1156
#define IDS_VALUE_AXIS 1157
#define IDS_CATEGORY_AXIS_TITLE 1158
#define IDS_VALUE_AXIS_TITLE 1159
#define IDS_CATEGORY_GRIDLINES 1160
#define IDS_VALUE_GRIDLINES 1161
#define IDS_SERIES 1162
#define IDS_POINT 1163
#define IDS_VALUE 1164
#define IDS_UNIT 1189

// The face of a new chart's fonts
#define IDS_DEFAULT_FACE_NAME 1165

// Buttons
#define IDS_OK 1178
#define IDS_CANCEL 1179
#define IDS_BACK 1207
#define IDS_NEXT 1208
#define IDS_FINISH 1209

// Format dialogs: the pattern pages
#define IDS_PATTERNS 1220
#define IDS_BORDER 1167
#define IDS_AREA 1168
#define IDS_SAMPLE 1169
#define IDS_AUTOMATIC 1170
#define IDS_NONE 1171
#define IDS_CUSTOM 1172
#define IDS_STYLE 1173
#define IDS_COLOR 1174
#define IDS_WEIGHT 1175
#define IDS_TRANSPARENT 1177
#define IDS_MARKER_FILL 1180
#define IDS_MARKER_BORDER 1181
#define IDS_MARKER 1188
#define IDS_FIXED_LIMITS 1300
#define IDS_MINIMUM 1301
#define IDS_MAXIMUM 1302
#define IDS_INVALID_LIMITS 1303

// Format dialogs: the font page
#define IDS_FONT 1182
#define IDS_FONT_STYLE 1221
#define IDS_FONT_SIZE 1183
#define IDS_EFFECTS 1184
#define IDS_STRIKEOUT 1185
#define IDS_UNDERLINE 1186
#define IDS_PREVIEW 1187
#define IDS_FONT_SAMPLE 1222
// The four font styles, in the order of the style list
#define IDS_STYLE_REGULAR 1320
#define IDS_STYLE_BOLD 1321
#define IDS_STYLE_ITALIC 1322
#define IDS_STYLE_BOLD_ITALIC 1323

// The wizard's captions, and its preview of a chart without series
#define IDS_WIZARD_STEP_TYPE 1130
#define IDS_WIZARD_STEP_SOURCE 1131
#define IDS_WIZARD_STEP_OPTIONS 1132
#define IDS_NO_DATA 1166

// Source data pages
#define IDS_RANGE_TOO_COMPLEX 1104
#define IDS_DATA_RANGE 1203
#define IDS_SERIES_IN 1204
#define IDS_ROWS 1205
#define IDS_COLUMNS 1206
#define IDS_SERIES_PAGE 1210
#define IDS_ADD 1211
#define IDS_REMOVE 1212
#define IDS_SERIES_NAME 1213
#define IDS_SERIES_VALUES 1214
#define IDS_CATEGORY_LABELS 1215
// Why a range or an orientation is refused
#define IDS_NOT_A_REFERENCE 1330
#define IDS_NO_VALUES 1331
#define IDS_NO_SERIES_NAME 1332
#define IDS_SERIES_NOT_TURNED 1333

// Chart option pages
#define IDS_TITLES 1219
#define IDS_AXES 1216
#define IDS_GRIDLINES 1217
#define IDS_DATA_LABELS 1199
#define IDS_LEGEND 1218
#define IDS_CHART_TITLE 1153
#define IDS_CATEGORY_AXIS_LABEL 1194
#define IDS_VALUE_AXIS_LABEL 1195
#define IDS_SHOW_AXES 1196
#define IDS_SHOW_GRIDLINES 1197
#define IDS_SHOW_LEGEND 1198
#define IDS_SHOW_VALUE 1200
#define IDS_SHOW_PERCENT 1201
#define IDS_SHOW_LABEL 1202

// ---------- Templates and controls of the format dialogs -------------------------------------------------------------

// Dialogs
#define IDD_FORMAT 1022
#define IDD_FORMAT_SYMBOL 1024
#define IDD_FORMAT_LEGEND_ENTRY 1242
#define IDD_FORMAT_PLOT_AREA 1248
#define IDD_UNIT 1115

// Pages
#define IDD_AREA_PATTERN 1000
#define IDD_FONT 1237
#define IDD_POINT_PATTERN 1238
#define IDD_AXIS_PATTERN 1244
#define IDD_GRID_PATTERN 1246

// The tabbed dialogs
#define IDC_PAGE_FRAME 1011
#define IDC_FORMAT_TAB 1012

// The unit dialog
#define IDC_UNIT_LABEL 1068
#define IDC_UNIT 1055

// Every pattern page
#define IDC_LINE_GROUP 1030
#define IDC_LINE_AUTOMATIC 1003
#define IDC_LINE_NONE 1004
#define IDC_LINE_CUSTOM 1005
#define IDC_LINE_STYLE_LABEL 1068
#define IDC_LINE_COLOR_LABEL 1070
#define IDC_LINE_WIDTH_LABEL 1072
#define IDC_PATTERN_PREVIEW 1018

// The area, axis and gridline pages
#define IDC_BORDER_STYLE 1006
#define IDC_BORDER_COLOR 1019
#define IDC_BORDER_WIDTH 1009

// The area page
#define IDC_FILL_GROUP 1074
#define IDC_FILL_AUTOMATIC 1014
#define IDC_FILL_NONE 1015
#define IDC_FILL_COLOR_LABEL 1129
#define IDC_FILL_PALETTE 1010
#define IDC_AREA_PREVIEW_GROUP 1149

// The axis and gridline pages
#define IDC_LINE_PREVIEW_GROUP 1074
#define IDC_LIMITS_GROUP 1076
#define IDC_FIXED_MINIMUM 1040
#define IDC_MINIMUM 1055
#define IDC_FIXED_MAXIMUM 1041
#define IDC_MAXIMUM 1080

// The line-and-marker page
#define IDC_LINE_STYLE 1028
#define IDC_LINE_COLOR 1025
#define IDC_LINE_WIDTH 1026
#define IDC_MARKER_GROUP 1078
#define IDC_MARKER_AUTOMATIC 1014
#define IDC_MARKER_NONE 1015
#define IDC_MARKER_CUSTOM 1017
#define IDC_MARKER_TYPE_LABEL 1074
#define IDC_MARKER_TYPE 1013
#define IDC_MARKER_FILL_LABEL 1129
#define IDC_MARKER_FILL 1021
#define IDC_MARKER_BORDER_LABEL 1149
#define IDC_MARKER_BORDER 1023
#define IDC_POINT_PREVIEW_GROUP 1076

// The font page
#define IDC_FONT_FACE_LABEL 1068
#define IDC_FONT_FACE 1230
#define IDC_FONT_STYLE_LABEL 1070
#define IDC_FONT_STYLE 1231
#define IDC_FONT_SIZE_LABEL 1072
#define IDC_FONT_SIZE 1232
#define IDC_FONT_EFFECTS_GROUP 1129
#define IDC_FONT_STRIKEOUT 1233
#define IDC_FONT_UNDERLINE 1234
#define IDC_FONT_COLOR_LABEL 1149
#define IDC_FONT_COLOR 1002
#define IDC_FONT_SAMPLE_GROUP 1074
#define IDC_FONT_SAMPLE 1235

// ---------- Templates and controls of the property sheets and the wizard ---------------------------------------------

// Templates
#define IDD_WIZBAR 100
#define IDD_WIZBAR_OKCANCEL 1256
#define IDD_CHART_TYPE 102
#define IDD_DATA_AREA 1253
#define IDD_DATA_SERIES 1255
#define IDD_OPTIONS_TITLES 1027
#define IDD_OPTIONS_AXES 1249
#define IDD_OPTIONS_GRIDLINES 1250
#define IDD_OPTIONS_LEGEND 1251
#define IDD_OPTIONS_DATA_LABELS 1252

// The wizard's button bar
#define IDC_WIZ_CANCEL 1033
#define IDC_WIZ_BACK 1036
#define IDC_WIZ_NEXT 1038
#define IDC_WIZ_FINISH 1042

// The chart-type page
#define IDC_TYPE_LIST_LABEL 1068
#define IDC_TYPE_LIST 1029
#define IDC_GALLERY_LABEL 1070
#define IDC_GALLERY 1045
#define IDC_TYPE_DESCRIPTION 1066
#define IDC_SHOW_SAMPLE 1032

// The source-data pages. Their picker buttons are numbered from IDC_PICKER_FIRST as they are created.
#define IDC_PICKER_FIRST 900
#define IDC_DATA_RANGE_LABEL 1068
#define IDC_DATA_RANGE 1055
#define IDC_DATA_RANGE_NOTE 1064
#define IDC_ORIENTATION_LABEL 1070
#define IDC_SERIES_IN_ROWS 1003
#define IDC_SERIES_IN_COLUMNS 1004
#define IDC_DATA_AREA_PREVIEW 1072
#define IDC_SERIES_LIST_LABEL 1068
#define IDC_SERIES_LIST 1057
#define IDC_ADD_SERIES 1034
#define IDC_REMOVE_SERIES 1043
#define IDC_SERIES_NAME_LABEL 1070
#define IDC_SERIES_NAME 1060
#define IDC_SERIES_VALUES_LABEL 1072
#define IDC_SERIES_VALUES 1058
#define IDC_CATEGORY_RANGE_LABEL 1074
#define IDC_CATEGORY_RANGE 1063
#define IDC_DATA_SERIES_PREVIEW 1129

// The option pages
#define IDC_OPTIONS_PREVIEW 1052
#define IDC_OPTIONS_GROUP 1068
#define IDC_CHART_TITLE_LABEL 1068
#define IDC_CHART_TITLE 1037
#define IDC_CATEGORY_TITLE_LABEL 1070
#define IDC_CATEGORY_TITLE 1039
#define IDC_VALUE_TITLE_LABEL 1072
#define IDC_VALUE_TITLE 1047
#define IDC_SHOW_CATEGORY_AXIS 1040
#define IDC_SHOW_VALUE_AXIS 1044
#define IDC_CATEGORY_GRID_GROUP 1068
#define IDC_SHOW_CATEGORY_GRID 1040
#define IDC_VALUE_GRID_GROUP 1070
#define IDC_SHOW_VALUE_GRID 1044
#define IDC_SHOW_LEGEND 1040
#define IDC_DATA_LABELS_NONE 1003
#define IDC_DATA_LABELS_VALUE 1004
#define IDC_DATA_LABELS_PERCENT 1005
#define IDC_DATA_LABELS_NUMBER 1014

// ---------- Pictures -------------------------------------------------------------------------------------------------

// The gallery
#define IDB_COLUMN 1073
#define IDB_COLUMN_STACKED 1075
#define IDB_COLUMN_PERCENT 1077
#define IDB_BAR 1079
#define IDB_BAR_STACKED 1082
#define IDB_BAR_PERCENT 1085
#define IDB_LINE 1093
#define IDB_LINE_STACKED 1094
#define IDB_LINE_PERCENT 1095
#define IDB_MARKED_LINE 1096
#define IDB_MARKED_LINE_STACKED 1097
#define IDB_MARKED_LINE_PERCENT 1098
#define IDB_AREA 1067
#define IDB_AREA_STACKED 1069
#define IDB_AREA_PERCENT 1071
#define IDB_PIE 1088
#define IDB_SCATTER 1099

// Icons
#define IDI_COLUMN 1053
#define IDI_BAR 1054
#define IDI_LINE 1056
#define IDI_PIE 1059
#define IDI_SCATTER 1061
#define IDI_AREA 1065
#define IDI_RANGE_PICKER 1106
