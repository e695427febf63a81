#pragma once
// Presentation spaces and drawing (GPI).

#include "platform/pmtypes.h"

#define GPI_ERROR 0L
#define GPI_OK 1L
#define GPI_ALTERROR (-1L)

// Presentation space creation.
#define PU_ARBITRARY 0x0004UL
#define PU_PELS 0x0008UL
#define GPIT_NORMAL 0x0000UL
#define GPIT_MICRO 0x1000UL
#define GPIA_NOASSOC 0x0000UL
#define GPIA_ASSOC 0x4000UL

// Colours.
#define CLR_ERROR (-255L)
#define CLR_FALSE (-5L)
#define CLR_TRUE (-4L)
#define CLR_DEFAULT (-3L)
#define CLR_WHITE (-2L)
#define CLR_BLACK (-1L)
#define CLR_BACKGROUND 0L
#define CLR_BLUE 1L
#define CLR_RED 2L
#define CLR_PINK 3L
#define CLR_GREEN 4L
#define CLR_CYAN 5L
#define CLR_YELLOW 6L
#define CLR_NEUTRAL 7L
#define CLR_DARKGRAY 8L
#define CLR_DARKBLUE 9L
#define CLR_DARKRED 10L
#define CLR_DARKPINK 11L
#define CLR_DARKGREEN 12L
#define CLR_DARKCYAN 13L
#define CLR_BROWN 14L
#define CLR_PALEGRAY 15L

// Line types.
#define LINETYPE_DEFAULT 0L
#define LINETYPE_DOT 1L
#define LINETYPE_SHORTDASH 2L
#define LINETYPE_DASHDOT 3L
#define LINETYPE_DOUBLEDOT 4L
#define LINETYPE_LONGDASH 5L
#define LINETYPE_DASHDOUBLEDOT 6L
#define LINETYPE_SOLID 7L
#define LINETYPE_INVISIBLE 8L
#define LINETYPE_ALTERNATE 9L

// Outline and fill control.
#define DRO_FILL 1L
#define DRO_OUTLINE 2L
#define DRO_OUTLINEFILL 3L

// Text boxes.
#define TXTBOX_TOPLEFT 0L
#define TXTBOX_BOTTOMLEFT 1L
#define TXTBOX_TOPRIGHT 2L
#define TXTBOX_BOTTOMRIGHT 3L
#define TXTBOX_CONCAT 4L
#define TXTBOX_COUNT 5L

// Transforms.
#define TRANSFORM_REPLACE 0L
#define TRANSFORM_ADD 1L
#define TRANSFORM_PREEMPT 2L

// Drawing controls.
#define DCTL_OFF 0L
#define DCTL_ON 1L
#define DCTL_DISPLAY 2L
#define DCTL_BOUNDARY 3L

// Coordinate spaces for GpiConvert.
#define CVTC_WORLD 1L
#define CVTC_PAGE 4L
#define CVTC_DEVICE 5L

// Device capabilities.
#define CAPS_WIDTH 3L
#define CAPS_HEIGHT 4L
#define CAPS_HORIZONTAL_RESOLUTION 8L
#define CAPS_VERTICAL_RESOLUTION 9L

// Fonts.
#define LCID_DEFAULT 0L
#define FACESIZE 32
#define FATTR_SEL_ITALIC 0x0001
#define FATTR_SEL_UNDERSCORE 0x0002
#define FATTR_SEL_BOLD 0x0020
#define FATTR_FONTUSE_OUTLINE 0x0010
#define FATTR_FONTUSE_TRANSFORMABLE 0x0020
#define FONT_DEFAULT 1L
#define FONT_MATCH 2L

struct FATTRS {
    USHORT usRecordLength;
    USHORT fsSelection;
    LONG lMatch;
    CHAR szFacename[FACESIZE];
    USHORT idRegistry;
    USHORT usCodePage;
    LONG lMaxBaselineExt;
    LONG lAveCharWidth;
    USHORT fsType;
    USHORT fsFontUse;
};

// The metrics the program reads; the rest of a real font's metrics are not offered.
struct FONTMETRICS {
    CHAR szFamilyname[FACESIZE];
    CHAR szFacename[FACESIZE];
    LONG lEmHeight;
    LONG lXHeight;
    LONG lMaxAscender;
    LONG lMaxDescender;
    LONG lInternalLeading;
    LONG lExternalLeading;
    LONG lAveCharWidth;
    LONG lMaxCharInc;
    LONG lEmInc;
    LONG lMaxBaselineExt;
};

struct MATRIXLF {
    FIXED fxM11;
    FIXED fxM12;
    LONG lM13;
    FIXED fxM21;
    FIXED fxM22;
    LONG lM23;
    LONG lM31;
    LONG lM32;
    LONG lM33;
};

// Presentation spaces.
HPS GpiCreatePS(HAB hab, HDC hdc, SIZEL* psizlSize, ULONG flOptions);
BOOL GpiDestroyPS(HPS hps);
HDC GpiQueryDevice(HPS hps);
LONG DevQueryCaps(HDC hdc, LONG lStart, LONG lCount, LONG* alArray);
BOOL GpiConvert(HPS hps, LONG lSrc, LONG lTarg, LONG lCount, POINTL* aptlPoints);

// Attributes.
BOOL GpiSetColor(HPS hps, LONG lColor);
LONG GpiQueryColor(HPS hps);
// The red, green and blue (0xRRGGBB) behind a colour index; GPI_ALTERROR for
// an index that is no colour. No options are known.
LONG GpiQueryRGBColor(HPS hps, ULONG flOptions, LONG lColorIndex);
BOOL GpiSetLineType(HPS hps, LONG lLineType);
BOOL GpiSetLineWidthGeom(HPS hps, LONG lLineWidth);
// The width of lines, boxes and arcs drawn outside a path, as a multiple of
// one pixel (before the default view scales it).
#define LINEWIDTH_NORMAL 0x00010000L
#define LINEWIDTH_THICK 0x00020000L
BOOL GpiSetLineWidth(HPS hps, FIXED fxLineWidth);

// Lines, boxes and arcs.
BOOL GpiMove(HPS hps, const POINTL* pptlPoint);
LONG GpiLine(HPS hps, const POINTL* pptlEndPoint);
LONG GpiBox(HPS hps, LONG lControl, const POINTL* pptlPoint, LONG lHRound, LONG lVRound);
LONG GpiFullArc(HPS hps, LONG lControl, FIXED fxMultiplier);
LONG GpiPartialArc(HPS hps, const POINTL* pptlCenter, FIXED fxMultiplier, FIXED fxStartAngle, FIXED fxSweepAngle);
BOOL GpiQueryCurrentPosition(HPS hps, POINTL* pptlPoint);

// Paths.
BOOL GpiBeginPath(HPS hps, LONG idPath);
BOOL GpiEndPath(HPS hps);
LONG GpiStrokePath(HPS hps, LONG idPath, ULONG flOptions);

// Text and fonts.
LONG GpiCharStringAt(HPS hps, const POINTL* pptlPoint, LONG lCount, PCSZ pchString);
LONG GpiCharString(HPS hps, LONG lCount, PCSZ pchString);
BOOL GpiQueryTextBox(HPS hps, LONG lCount1, PCSZ pchString, LONG lCount2, POINTL* aptlPoints);
LONG GpiCreateLogFont(HPS hps, const char* pName, LONG lLcid, const FATTRS* pfat);
BOOL GpiSetCharSet(HPS hps, LONG llcid);
BOOL GpiSetCharBox(HPS hps, const SIZEF* psizfxBox);
BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, FONTMETRICS* pfmMetrics);
ULONG GpiQueryCp(HPS hps);
// Our own: how a screen reader reads the question drawn on the space's
// window, in place of the words of its black texts, until
// the window is next blanked. FALSE for a space without a window.
BOOL GpiSetQuestionWords(HPS hps, PCSZ words);
// Likewise: what the drawn figure shows, read after the question in place of
// its one-word labels, each call adding a part; and the answer and the
// explanation in words, in place of the red and blue texts.
BOOL GpiAddFigureWords(HPS hps, PCSZ words);
BOOL GpiSetAnswerWords(HPS hps, PCSZ words);
BOOL GpiSetExplanationWords(HPS hps, PCSZ words);

// Model transform.
BOOL GpiRotate(HPS hps, MATRIXLF* pmatlfArray, LONG lOptions, FIXED fxAngle, const POINTL* pptlCenter);
BOOL GpiSetModelTransformMatrix(HPS hps, LONG lCount, const MATRIXLF* pmatlfArray, LONG lOptions);
BOOL GpiQueryModelTransformMatrix(HPS hps, LONG lCount, MATRIXLF* pmatlfArray);
BOOL GpiScale(HPS hps, MATRIXLF* pmatlfArray, LONG lOptions, const FIXED* afxScale, const POINTL* pptlCenter);
BOOL GpiTranslate(HPS hps, MATRIXLF* pmatlfArray, LONG lOptions, const POINTL* pptlTranslation);
// The default view applies after the model transform, to everything drawn
// but filled window rectangles. A count of 0 makes it the identity.
BOOL GpiSetDefaultViewMatrix(HPS hps, LONG lCount, const MATRIXLF* pmatlfArray, LONG lOptions);

// Drawing controls, boundary data and saved attributes. Boundary data is the
// box, in device coordinates, of everything drawn since it was reset, before
// clipping; FALSE when nothing was drawn. GpiSavePS keeps the position,
// colour, line type and width, font, character box and both transforms;
// GpiRestorePS with -1 takes back the newest.
BOOL GpiSetDrawControl(HPS hps, LONG lControl, LONG lValue);
BOOL GpiQueryBoundaryData(HPS hps, RECTL* prclBoundary);
BOOL GpiResetBoundaryData(HPS hps);
// Our own: the boundary data of each drawing call since the reset that left
// a mark (an invisible line leaves none), one box per call in drawing order,
// so that the parts of a drawing can be told apart. Fills at most lCount
// boxes and gives the number of such calls; GPI_ALTERROR when there were
// more than the space keeps (4096).
LONG GpiQueryBoundaryBoxes(HPS hps, LONG lCount, RECTL* arclBoxes);
LONG GpiSavePS(HPS hps);
BOOL GpiRestorePS(HPS hps, LONG lPSid);
