#include "engine/engine.h"

// Composes the rotation with the current model transform, so a figure can be
// turned inside an already turned one; the opposite angle undoes it.
void RotateAbout(HPS hps, LONG angle, POINTL point)
{
    if (angle < 0)
        angle += 360;
    MATRIXLF rotation = {};
    GpiRotate(hps, &rotation, TRANSFORM_REPLACE, MAKEFIXED(angle, 0), &point);
    GpiSetModelTransformMatrix(hps, 9, &rotation, TRANSFORM_ADD);
}
