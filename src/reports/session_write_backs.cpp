/*
 * Copies the recipe, the session, the water-needed results and the working simple mash when
 * constructed, and the destructor writes those copies back through the sources' references unless
 * the last Keep call passed true.
 */
#include "reports/session_write_backs.h"

namespace kettrel {

SessionWriteBacks::SessionWriteBacks(const SessionReportSources& sources)
    : sources_(sources),
      recipe_(sources.recipe),
      session_(sources.session),
      waterNeeded_(sources.waterNeeded),
      workingSimpleMash_(sources.workingSimpleMash)
{
}

SessionWriteBacks::~SessionWriteBacks()
{
    if (kept_)
        return;
    sources_.recipe = recipe_;
    sources_.session = session_;
    sources_.waterNeeded = waterNeeded_;
    sources_.workingSimpleMash = workingSimpleMash_;
}

bool SessionWriteBacks::Keep(bool written)
{
    kept_ = written;
    return written;
}

}  // namespace kettrel
