#ifndef QV_WIDGET_QVSCROLLWIDGETSSCRIPT_H
#define QV_WIDGET_QVSCROLLWIDGETSSCRIPT_H

#include "widget/QVControlView.h"
#include "widget/QVExpandableListView.h"
#include "widget/QVGridPageView.h"
#include "widget/QVGridView.h"
#include "widget/QVListView.h"
#include "widget/QVPageView.h"
#include "widget/QVSlider.h"
#include "widget/QVWidgetScript.h"

// The script side of the layout, scrolling, progress and control classes (QVScrollWidgets.pkg, part of the widget
// module).

// Names the script type of each of these classes, so that senders and cells reach handlers under their own type.
bool registerScrollWidgetScriptTypes();

#endif
