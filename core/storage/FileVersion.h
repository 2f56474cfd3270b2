#pragma once

// The version of the host's document, as given to Load. Records older than 7.4 have no trailer.
inline int g_nFileVerMajor = 0;
inline int g_nFileVerMinor = 0;

/// A word that the trailer carries and nothing interprets. Every new sheet sets it to 1.
inline int g_nFileLayoutFlag = 0;
